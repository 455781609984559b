#include "RenderCommand.h"

#include "DataFolder.h"
#include "FrameSetup.h"
#include "Language.h"
#include "LcdScene.h"
#include "PictureFile.h"
#include "PictureRender.h"
#include "PictureTarget.h"
#include "PlasmaScene.h"
#include "Preferences.h"
#include "RenderRequest.h"
#include "SurfaceFormat.h"
#include "TextureFiles.h"
#include "TubeScene.h"

#include <QDir>
#include <QGuiApplication>
#include <QSettings>
#include <QStringList>
#include <cstdio>
#include <cstring>
#include <memory>
#include <stdexcept>

namespace {

void PrintError(const QString &text)
{
    std::fprintf(stderr, "veloran: %s\n", qPrintable(text));
}

// Qt's own warnings (no runtime folder, platform notes) are kept back and shown only when the
// command fails, so that a successful run prints nothing.
QStringList &HeldBackMessages()
{
    static QStringList messages;
    return messages;
}

void HoldBackMessage(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    // A fatal message has to be printed at once, because the process ends before Failed could show
    // it.
    if (type == QtFatalMsg)
        std::fprintf(stderr, "veloran: %s\n", qPrintable(message));  // Qt aborts next
    HeldBackMessages() << message;
}

// Returns the exit status 1, so that callers can report and leave in one statement.
int Failed(const QString &text)
{
    PrintError(text);
    for (const QString &message : HeldBackMessages())
        std::fprintf(stderr, "  (Qt: %s)\n", qPrintable(message));
    return 1;
}

template <typename Options>
Options InScheme(Options options, ColourScheme scheme)
{
    options.colours = scheme;
    return options;
}

std::unique_ptr<ModelScene> SceneFor(const RenderRequest &request, ColourScheme scheme)
{
    switch (request.kind) {
    case DisplayKind::Tube:
        return std::make_unique<TubeScene>([options = InScheme(request.tube, scheme)] { return options; });
    case DisplayKind::Lcd:
        return std::make_unique<LcdScene>([options = InScheme(request.lcd, scheme)] { return options; });
    case DisplayKind::Plasma:
        // Bounded as in the window: the same picture, and no grid or zoom can take hours.
        return std::make_unique<PlasmaScene>([options = InScheme(request.plasma, scheme)] { return options; },
                                             PlasmaScene::Culling::BoundFrameCost);
    }
    return nullptr;
}

// Outlines keep the look they have in a window of the model's normal size: a taller picture
// shows the model larger, so its lines widen alike.
float PixelScaleFor(const RenderRequest &request)
{
    const float ratio = static_cast<float>(request.size.height()) / TraitsOf(request.kind).clientHeight;
    return ratio > 1 ? ratio : 1;
}

} // namespace

int RunRenderCommand(const RenderRequest &request)
{
    QImage picture;
    const ColourScheme scheme = request.colours.value_or(ColourScheme::Normal);
    try {
        const std::unique_ptr<PictureTarget> target = MakeStandalonePictureTarget(request.size);
        const std::unique_ptr<ModelScene> scene = SceneFor(request, scheme);
        QStringList textureProblems;
        TextureEnvironment textures{
            ProgramDataFolder(),
            [&textureProblems](const std::string &caption, const std::string &text) {
                textureProblems << QString::fromStdString(caption + ": " + text);
            },
            [&textureProblems](const std::string &text) { textureProblems << QString::fromStdString(text); }};
        // As a model window's creation does: base state, then the scene's resources.
        SetBaseGlState(scheme);
        scene->LoadSceneResources(textures);
        if (!textureProblems.isEmpty()) {
            scene->ReleaseSceneResources();
            return Failed(QStringLiteral("the model's images could not be loaded: ") + textureProblems.join(QStringLiteral("; ")));
        }
        if (request.kind == DisplayKind::Lcd && request.lcdFullSize)
            static_cast<LcdScene &>(*scene).SetFullSize(true);
        PictureRequest pictureRequest;
        pictureRequest.kind = request.kind;
        pictureRequest.pose = request.pose;
        pictureRequest.orthographic = request.orthographic;
        pictureRequest.size = request.size;
        pictureRequest.pixelScale = PixelScaleFor(request);
        pictureRequest.colours = scheme;
        picture = RenderPicture(*target, *scene, pictureRequest);
        target->MakeCurrent();
        scene->ReleaseSceneResources();
    } catch (const std::runtime_error &error) {
        return Failed(QStringLiteral("the picture could not be drawn: ") + QString::fromLocal8Bit(error.what()));
    }
    if (const QString failure = WritePictureFile(picture, request.output); !failure.isEmpty())
        return Failed(QStringLiteral("cannot write %1: %2").arg(request.output, failure));
    return 0;
}

int RenderCommandMain(int argc, char **argv, const PictureCommand &command, const QString &language)
{
    // No window ever shows, and this platform starts with or without a display; GL comes from
    // the display when there is one, otherwise from Mesa's surfaceless EGL.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(HoldBackMessage);
    UseVeloranSurfaceFormat();
    QGuiApplication application(argc, argv);
    // What the program remembers applies to its pictures too, unless the command line says otherwise.
    const Preferences remembered = ReadPreferences(QSettings());
    InstallLanguage(application, StartLanguage(language, remembered.language, QLocale::system()));
    if (!command.outputFolder.isEmpty() && !QDir().mkpath(command.outputFolder))
        return Failed(QStringLiteral("cannot make the folder %1").arg(command.outputFolder));
    for (RenderRequest picture : command.requests) {
        picture.colours = picture.colours.value_or(remembered.colours);
        if (const int status = RunRenderCommand(picture); status != 0)
            return status;
    }
    return 0;
}
