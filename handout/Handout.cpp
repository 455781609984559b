/*
 * Lays a lesson out as a PDF in memory and saves it in one go at the end. All steps are first
 * resolved to model states, and neighbours that look alike are grouped under one picture. Each
 * group's picture and words then go to the PageFlow, which paints through the one painter.
 * Recorded points gather across groups until the experiment changes, and then become a worksheet.
 * The questions' answers come last.
 */
#include "Handout.h"

#include "DataFolder.h"
#include "HandoutText.h"
#include "ModelControls.h"
#include "PageFlow.h"
#include "Primitives.h"
#include "SamePicture.h"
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

// Both the writer's resolution and the size of the pictures, so that one picture pixel is one
// device pixel.
constexpr int Dpi = 300;
constexpr double MarginMillimetres = 15;
constexpr double PictureMillimetres = 100;
// Beside its text the picture is narrower, which leaves the text a column of a readable width.
constexpr double PictureBesideMillimetres = 60;
constexpr double ColumnGapMillimetres = 6;
// A4 leaves 180 mm between the margins, so the column beside a picture is 180 - 60 - 6 = 114 mm
// and passes this limit.
constexpr double NarrowestColumnMillimetres = 70;
constexpr double PlotMillimetres = 140;
constexpr double MillimetresPerInch = 25.4;
// The smallest caption that reads in print.
constexpr double SmallestCaptionPoints = 7;
constexpr double PointsPerInch = 72;

int DevicePixels(double millimetres)
{
    return static_cast<int>(std::lround(millimetres / MillimetresPerInch * Dpi));
}

// The model window's shape at the picture's printed width.
QSize PictureSize(DisplayKind model, double millimetres)
{
    const DisplayKindTraits &window = TraitsOf(model);
    const int width = DevicePixels(millimetres);
    // A window of 800 by 600 at 60 mm becomes 709 by 532 pixels.
    return QSize(width, static_cast<int>(std::lround(double(width) * window.clientHeight / window.clientWidth)));
}

// A worksheet's plot, in the shape it has on the page.
QSize PlotSize()
{
    const int width = DevicePixels(PlotMillimetres);
    // 1654 by 1240 pixels at 300 dpi; the division rounds down.
    return QSize(width, width * 3 / 4);
}

} // namespace

// Each early return comes before the save at the end, so a failed or stopped handout does not
// replace a file already at the path.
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
        // The block ends the writer's life before the buffer is read, so the PDF is complete by
        // then.
        QPdfWriter writer(&pdf);
        // Resolution and page layout must be set before the painter begins: the first page takes
        // them, and writer.width() below depends on them.
        writer.setResolution(Dpi);
        writer.setPageLayout(QPageLayout(PageSizeOf(options.paper), QPageLayout::Portrait,
                                         QMarginsF(MarginMillimetres, MarginMillimetres, MarginMillimetres, MarginMillimetres),
                                         QPageLayout::Millimeter));
        writer.setTitle(lesson.title.in(options.language));
        writer.setCreator(QStringLiteral("Veloran"));
        // Declared after the writer, so that an early return destroys the painter while its device
        // still exists.
        QPainter painter;
        if (!painter.begin(&writer))
            return QStringLiteral("the PDF could not be started");

        const int questions = static_cast<int>(std::count_if(lesson.steps.begin(), lesson.steps.end(),
                                                             [](const LessonStep &step) { return step.question.has_value(); }));
        // Five steps with two questions make 7 pieces, and the last call reports 7 of 7.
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
        // The experiment whose worksheet is still owed, while runPoints gathers the points of its
        // steps.
        std::optional<ShownExperiment> run;
        std::vector<MeasuredRow> runPoints;
        // Table and plot go into one Place call. The points are cleared for the next experiment,
        // but resetting run is left to the caller.
        const auto placeWorksheet = [&](const ShownExperiment &experiment) {
            const Worksheet worksheet = WorksheetOf(experiment.model, experiment.index, runPoints, options, PlotSize());
            const std::unique_ptr<QTextDocument> table = texts.MeasurementTable(worksheet.columns, worksheet.rows);
            flow.Place({{table.get(), {}, 2 * gap}, {nullptr, worksheet.plot, 3 * gap}});
            runPoints.clear();
        };
        std::vector<StepState> states;
        for (const LessonStep &step : lesson.steps) {
            // Every step is resolved before anything is drawn: the grouping needs all the states,
            // and an error in the last step shows before time is spent on pictures.
            StepResolution resolved = ResolveStep(step);
            if (!resolved.error.isEmpty())
                return resolved.error;
            SetColourScheme(resolved.state.controls, options.colours);
            states.push_back(std::move(resolved.state));
        }
        const double column = writer.width() - DevicePixels(PictureBesideMillimetres + ColumnGapMillimetres);
        const bool beside = column >= DevicePixels(NarrowestColumnMillimetres);
        const HandoutText columnTexts(writer, beside ? column : writer.width(), options.language);
        const std::vector<std::size_t> groups = PictureGroupStarts(states);
        // The entries are boundaries: 0, 2, 3, 5 means steps 0 to 1, step 2 and steps 3 to 4. The
        // last entry must be the number of steps, or the final steps would not be printed.
        for (std::size_t group = 0; group + 1 < groups.size(); ++group) {
            const std::size_t first = groups[group];
            const std::size_t end = groups[group + 1];
            const LessonStep &step = lesson.steps[first];
            // Seven points are about 29 pixels at 300 dpi. Dividing by the glyph's share of its
            // cell turns that height into the cell's.
            const StatePicture picture = DrawStatePicture(
                GroupState(states, first, end), PictureSize(step.model, beside ? PictureBesideMillimetres : PictureMillimetres), dataFolder,
                static_cast<float>(SmallestCaptionPoints / PointsPerInch * Dpi / GlyphShareOfCell));
            if (!picture.error.isEmpty())
                return picture.error;
            // Steps that show one experiment share one worksheet, after the last of them; the
            // steps of a group show the same.
            const std::optional<ShownExperiment> shown = ExperimentShownBy(step, states[first]);
            // An experiment ends when a group shows another one or none. Its worksheet goes out
            // before this group's words and picture.
            if (run && !(shown && shown->SameAs(*run))) {
                placeWorksheet(*run);
                run.reset();
            }
            if (shown && !run)
                run = ShownExperiment{shown->model, shown->index, {}};
            // Beside the picture where a step's words fit there, the first step's always; the
            // rest below across the page.
            std::vector<std::unique_ptr<QTextDocument>> documents;
            // This column hides the width of the same name above.
            std::vector<FlowPart> column, below;
            double columnHeight = 0;
            for (std::size_t i = first; i < end; ++i) {
                if (shown && !shown->point.empty())
                    runPoints.push_back(shown->point);
                // Only a step of the same group counts as the one before, so each group's first
                // heading keeps its title.
                const LessonStep *before = i > first ? &lesson.steps[i - 1] : nullptr;
                std::unique_ptr<QTextDocument> heading = columnTexts.StepHeading(static_cast<int>(i + 1), lesson.steps[i], before);
                std::unique_ptr<QTextDocument> body = columnTexts.StepBody(lesson.steps[i]);
                // The 3 gaps are the one below the heading and the two below the body that the
                // parts get further down.
                const double height = heading->size().height() + body->size().height() + 3 * gap;
                const bool inColumn = beside && (i == first || columnHeight + height <= picture.picture.height());
                if (inColumn) {
                    columnHeight += height;
                } else {
                    // Built again because a document keeps the width it was made for, and these
                    // words run across the whole page.
                    heading = texts.StepHeading(static_cast<int>(i + 1), lesson.steps[i], before);
                    body = texts.StepBody(lesson.steps[i]);
                }
                std::vector<FlowPart> &parts = inColumn ? column : below;
                parts.push_back({heading.get(), {}, gap});
                parts.push_back({body.get(), {}, 2 * gap});
                // The parts hold bare pointers, so the documents are kept here until the flow has
                // placed them. Moving a unique_ptr does not move the document it owns.
                documents.push_back(std::move(heading));
                documents.push_back(std::move(body));
            }
            if (beside) {
                (below.empty() ? column : below).back().spaceAfter = 0;
                flow.PlaceBeside(picture.picture, column, below, 1.5 * gap);
            } else {
                // Puts the picture between the first heading and its body. Without a column every
                // step lands in below, so it has at least those two parts.
                below.insert(below.begin() + 1, {nullptr, picture.picture, gap});
                below.back().spaceAfter = 3 * gap;
                flow.Place(below);
            }
            for (std::size_t i = first; i < end; ++i)
                if (!goOn())
                    return stopped;
        }
        // No later group ends the last experiment, so its worksheet is placed here.
        if (run)
            placeWorksheet(*run);
        // The answers follow the steps, their heading kept with the first question's.
        const std::unique_ptr<QTextDocument> answersHeading = texts.AnswersHeading();
        bool first = true;
        for (std::size_t i = 0; i < lesson.steps.size(); ++i) {
            if (!lesson.steps[i].question)
                continue;
            const std::unique_ptr<QTextDocument> answers = texts.AnswersOf(static_cast<int>(i + 1), *lesson.steps[i].question);
            // The heading is placed only along with a question, so a lesson without questions
            // prints none.
            if (first)
                flow.Place({{answersHeading.get(), {}, 0}, {answers.get(), {}, 0}});
            else
                flow.Place({{answers.get(), {}, 0}});
            first = false;
            if (!goOn())
                return stopped;
        }
        if (!painter.end())
            return QStringLiteral("the PDF could not be finished");
    }
    // An empty result from the save is the handout's own success.
    return SaveFileAtomically(pdf.data(), path);
}
