#include "Handout.h"

#include "DataFolder.h"
#include "HandoutText.h"
#include "ModelControls.h"
#include "PageFlow.h"
#include "StatePicture.h"

#include <QFileInfo>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTextDocument>
#include <cmath>

namespace {

constexpr int Dpi = 300;
constexpr double MarginMillimetres = 15;
constexpr double PictureMillimetres = 100;
constexpr double MillimetresPerInch = 25.4;

int DevicePixels(double millimetres)
{
    return static_cast<int>(std::lround(millimetres / MillimetresPerInch * Dpi));
}

// The model window's shape at the picture's printed width.
QSize PictureSize(DisplayKind model)
{
    const DisplayKindTraits &window = TraitsOf(model);
    const int width = DevicePixels(PictureMillimetres);
    return QSize(width, static_cast<int>(std::lround(double(width) * window.clientHeight / window.clientWidth)));
}

} // namespace

QString WriteHandout(const Lesson &lesson, const HandoutOptions &options, const QString &path)
{
    if (QFileInfo(path).isDir())
        return QStringLiteral("%1 is a folder.").arg(path);
    // Opened first, so that a path that cannot be written fails before any picture is drawn.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();

    QPdfWriter writer(&file);
    writer.setResolution(Dpi);
    writer.setPageLayout(QPageLayout(PageSizeOf(options.paper), QPageLayout::Portrait,
                                     QMarginsF(MarginMillimetres, MarginMillimetres, MarginMillimetres, MarginMillimetres),
                                     QPageLayout::Millimeter));
    writer.setTitle(lesson.title.in(options.language));
    writer.setCreator(QStringLiteral("Veloran"));
    QPainter painter;
    if (!painter.begin(&writer)) {
        file.cancelWriting();
        return QStringLiteral("the PDF could not be started");
    }
    const auto fail = [&](const QString &reason) {
        painter.end();
        file.cancelWriting();
        return reason;
    };

    const HandoutText texts(writer, writer.width(), options.language);
    const double gap = DevicePixels(4);
    PageFlow flow(painter, writer);
    const std::unique_ptr<QTextDocument> title = texts.LessonTitle(lesson);
    flow.Place({{title.get(), {}, 2 * gap}});
    bool asksQuestions = false;
    const std::string dataFolder = ProgramDataFolder();
    for (std::size_t i = 0; i < lesson.steps.size(); ++i) {
        const LessonStep &step = lesson.steps[i];
        StepResolution resolved = ResolveStep(step);
        if (!resolved.error.isEmpty())
            return fail(resolved.error);
        SetColourScheme(resolved.state.controls, options.colours);
        const StatePicture picture = DrawStatePicture(resolved.state, PictureSize(step.model), dataFolder);
        if (!picture.error.isEmpty())
            return fail(picture.error);
        const std::unique_ptr<QTextDocument> heading = texts.StepHeading(static_cast<int>(i + 1), step);
        const std::unique_ptr<QTextDocument> body = texts.StepBody(step);
        flow.Place({{heading.get(), {}, gap}, {nullptr, picture.picture, gap}, {body.get(), {}, 3 * gap}});
        asksQuestions = asksQuestions || step.question.has_value();
    }
    if (asksQuestions) {
        flow.StartPage();
        const std::unique_ptr<QTextDocument> answers = texts.Answers(lesson);
        flow.Place({{answers.get(), {}, 0}});
    }
    if (!painter.end()) {
        file.cancelWriting();
        return QStringLiteral("the PDF could not be finished");
    }
    if (!file.commit())
        return file.errorString();
    return {};
}
