/*
 * Keeps one offscreen target and a scene slot for each display kind, and draws shots with them.
 * The scenes read the shared m_shown, so Draw sets it before rendering. Prepare must have
 * succeeded for a kind before Draw; loading scenes and releasing them both need the target's
 * context current.
 */
#include "ShotRenderer.h"

#include "ControlledScene.h"
#include "LcdScene.h"
#include "ModelScene.h"
#include "PictureRender.h"
#include "PictureTarget.h"

#include <stdexcept>

ShotRenderer::ShotRenderer(QSize size, std::string dataFolder)
    : m_size(size), m_dataFolder(std::move(dataFolder)), m_target(MakeStandalonePictureTarget(size))
{
}

ShotRenderer::~ShotRenderer()
{
    try {
        m_target->MakeCurrent();
    } catch (const std::runtime_error &) {
        // What the scenes hold lives in the target's own context, which goes with the target.
        return;
    }
    for (Model &model : m_models)
        if (model.scene)
            model.scene->ReleaseSceneResources();
}

QString ShotRenderer::Prepare(DisplayKind kind)
{
    // The kind's value is the array index, so the kinds must count up from 0 without gaps.
    Model &model = m_models[static_cast<std::size_t>(kind)];
    if (model.scene)
        return {};
    m_target->MakeCurrent();
    std::unique_ptr<ModelScene> scene = MakeControlledScene(kind, m_shown);
    // On failure the scene has freed what it loaded.
    if (QString problem = PrepareOffscreenScene(*scene, m_dataFolder); !problem.isEmpty())
        return problem;
    // Stored only after success, so a failed kind's slot stays empty and Prepare can be called for
    // it again.
    model.scene = std::move(scene);
    return {};
}

QImage ShotRenderer::Draw(const Shot &shot)
{
    Model &model = m_models[static_cast<std::size_t>(shot.kind)];
    if (!model.scene)
        throw std::logic_error("a model is drawn before its scene was prepared");
    m_shown = shot.controls;
    // The size last set is remembered with the scene, so SetFullSize runs only on a change, with
    // the context made current first.
    if (shot.kind == DisplayKind::Lcd && shot.controls.lcdFullSize != model.lcdFullSize) {
        m_target->MakeCurrent();
        static_cast<LcdScene &>(*model.scene).SetFullSize(shot.controls.lcdFullSize);
        model.lcdFullSize = shot.controls.lcdFullSize;
    }
    PictureRequest picture;
    picture.kind = shot.kind;
    picture.pose = shot.pose;
    picture.orthographic = shot.orthographic;
    picture.size = m_size;
    picture.pixelScale = shot.pixelScale;
    picture.colours = ColourSchemeOf(shot.controls);
    picture.highlighted = shot.highlighted;
    picture.smallestLabelPixels = shot.smallestLabelPixels;
    return RenderPicture(*m_target, *model.scene, picture);
}
