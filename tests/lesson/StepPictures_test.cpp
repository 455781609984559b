// A built-in step's picture shows what its text names, where a pixel count can tell.
#include "ControlledScene.h"
#include "FrameSetup.h"
#include "LessonFile.h"
#include "ModelScene.h"
#include "PartPick.h"
#include "PictureRender.h"
#include "PictureTarget.h"

#include <QFileInfo>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace {

const LessonStep &BuiltInStep(const QString &name, int number)
{
    static std::map<QString, Lesson> lessons;
    if (!lessons.count(name))
        for (const QString &file : BuiltInLessonFiles())
            if (QFileInfo(file).fileName() == name)
                lessons[name] = LoadLessonFile(file).lesson;
    return lessons.at(name).steps.at(static_cast<std::size_t>(number - 1));
}

// The step's picture at the model window's size, and which part each of its pixels shows.
struct StepPicture {
    QImage picture;
    std::vector<int> ids;  // bottom row first
    PartTable parts;

    int PixelsOf(const char *part) const
    {
        const int mark = parts.ById(part)->mark;
        return static_cast<int>(std::count(ids.begin(), ids.end(), mark));
    }
};

StepPicture PictureOf(const LessonStep &step)
{
    const StepState state = ResolveStep(step).state;
    const std::unique_ptr<ModelScene> scene = MakeControlledScene(state.model, state.controls);
    PictureRequest request;
    request.kind = state.model;
    request.pose = state.pose;
    request.orthographic = state.orthographic;
    request.size = QSize(TraitsOf(state.model).clientWidth, TraitsOf(state.model).clientHeight);
    request.highlighted = state.highlighted;
    const std::unique_ptr<PictureTarget> target = MakeStandalonePictureTarget(request.size);
    EXPECT_EQ(PrepareOffscreenScene(*scene, VELORAN_SOURCE_DATA_DIR "/"), QString());
    StepPicture result;
    result.picture = RenderPicture(*target, *scene, request);
    PrepareFrame(request.kind, request.pose, request.size.width(), request.size.height(), request.orthographic);
    result.ids = DrawPartIds(*scene, request.kind, request.pose, QRect(QPoint(0, 0), request.size));
    result.parts = scene->Parts();
    target->MakeCurrent();
    scene->ReleaseSceneResources();
    return result;
}

} // namespace

// "The second polarizing filter ... is turned by 90 degrees against the first": both filters'
// faces, and so their slits, are seen, not one of them edge-on.
TEST(StepPictures, TheLcdStepsOnCrossedFiltersShowBothFiltersFaces)
{
    for (const int number : {5, 7}) {
        SCOPED_TRACE("step " + std::to_string(number));
        const StepPicture step = PictureOf(BuiltInStep(QStringLiteral("03-lcd-pixel.veloran"), number));
        const int picture = static_cast<int>(step.ids.size());
        EXPECT_GT(step.PixelsOf("polarizer-front"), picture / 100) << "not edge-on";
        EXPECT_GT(step.PixelsOf("polarizer-rear"), picture / 400);
    }
}
