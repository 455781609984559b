#include "Handout.h"

#include "DataFolder.h"
#include "HandoutText.h"
#include "ModelControls.h"
#include "PageFlow.h"
#include "SavedFile.h"
#include "StatePicture.h"
#include "Worksheet.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QTextDocument>
#include <algorithm>
#include <cmath>

namespace {

constexpr int Dpi = 300;
constexpr double MarginMillimetres = 15;
constexpr double PictureMillimetres = 100;
constexpr double PlotMillimetres = 140;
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

// A worksheet's plot, in the shape it has on the page.
QSize PlotSize()
{
    const int width = DevicePixels(PlotMillimetres);
    return QSize(width, width * 3 / 4);
}

} // namespace

QString WriteHandout(const Lesson &lesson, const HandoutOptions &options, const QString &path,
                     const HandoutProgress &progress)
{
    // A name that cannot be written fails before any picture is drawn.
    if (const QString reason = WhyNotWritable(path); !reason.isEmpty())
        return reason;
    // Made in memory: QPdfWriter does not see a write that the disk cuts short.
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&pdf);
        writer.setResolution(Dpi);
        writer.setPageLayout(QPageLayout(PageSizeOf(options.paper), QPageLayout::Portrait,
                                         QMarginsF(MarginMillimetres, MarginMillimetres, MarginMillimetres, MarginMillimetres),
                                         QPageLayout::Millimeter));
        writer.setTitle(lesson.title.in(options.language));
        writer.setCreator(QStringLiteral("Veloran"));
        QPainter painter;
        if (!painter.begin(&writer))
            return QStringLiteral("the PDF could not be started");

        const int questions = static_cast<int>(std::count_if(lesson.steps.begin(), lesson.steps.end(),
                                                             [](const LessonStep &step) { return step.question.has_value(); }));
        const int total = static_cast<int>(lesson.steps.size()) + questions;
        int done = 0;
        const auto goOn = [&] { return !progress || progress(++done, total); };
        const QString stopped = QStringLiteral("the handout was stopped before it was finished");

        const HandoutText texts(writer, writer.width(), options.language);
        const double gap = DevicePixels(4);
        PageFlow flow(painter, writer);
        const std::unique_ptr<QTextDocument> title = texts.LessonTitle(lesson);
        flow.Place({{title.get(), {}, 2 * gap}});
        const std::string dataFolder = ProgramDataFolder();
        std::optional<ShownExperiment> run;
        std::vector<MeasuredRow> runPoints;
        const auto placeWorksheet = [&](const ShownExperiment &experiment) {
            const Worksheet worksheet = WorksheetOf(experiment.model, experiment.index, runPoints, options, PlotSize());
            const std::unique_ptr<QTextDocument> table = texts.MeasurementTable(worksheet.columns, worksheet.rows);
            flow.Place({{table.get(), {}, 2 * gap}, {nullptr, worksheet.plot, 3 * gap}});
            runPoints.clear();
        };
        for (std::size_t i = 0; i < lesson.steps.size(); ++i) {
            const LessonStep &step = lesson.steps[i];
            StepResolution resolved = ResolveStep(step);
            if (!resolved.error.isEmpty())
                return resolved.error;
            SetColourScheme(resolved.state.controls, options.colours);
            const StatePicture picture = DrawStatePicture(resolved.state, PictureSize(step.model), dataFolder);
            if (!picture.error.isEmpty())
                return picture.error;
            const std::unique_ptr<QTextDocument> heading = texts.StepHeading(static_cast<int>(i + 1), step);
            const std::unique_ptr<QTextDocument> body = texts.StepBody(step);
            // Steps that show one experiment share one worksheet, after the last of them.
            const std::optional<ShownExperiment> shown = ExperimentShownBy(step, resolved.state);
            if (run && !(shown && shown->SameAs(*run))) {
                placeWorksheet(*run);
                run.reset();
            }
            if (shown && !run)
                run = ShownExperiment{shown->model, shown->index, {}};
            if (shown && !shown->point.empty())
                runPoints.push_back(shown->point);
            flow.Place({{heading.get(), {}, gap}, {nullptr, picture.picture, gap}, {body.get(), {}, 3 * gap}});
            if (!goOn())
                return stopped;
        }
        if (run)
            placeWorksheet(*run);
        if (questions > 0) {
            flow.StartPage();
            const std::unique_ptr<QTextDocument> heading = texts.AnswersHeading();
            flow.Place({{heading.get(), {}, 0}});
            for (std::size_t i = 0; i < lesson.steps.size(); ++i) {
                if (!lesson.steps[i].question)
                    continue;
                const std::unique_ptr<QTextDocument> answers = texts.AnswersOf(static_cast<int>(i + 1), *lesson.steps[i].question);
                flow.Place({{answers.get(), {}, 0}});
                if (!goOn())
                    return stopped;
            }
        }
        if (!painter.end())
            return QStringLiteral("the PDF could not be finished");
    }
    return SaveFileAtomically(pdf.data(), path);
}
