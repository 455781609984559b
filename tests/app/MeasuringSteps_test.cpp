// Lesson steps that bring a model's measuring page to the front and choose what its plot draws,
// as a student and a screen reader meet them: the page in front, the plot there and what its
// description says it plots.
#include "LessonFixture.h"

#include "LessonPlayer.h"
#include "PageControl.h"
#include "PlotView.h"

#include <QAccessible>
#include <QElapsedTimer>

namespace {

const QByteArray PlotLesson = R"({"format": "veloran-lesson", "version": 2, "title": "Plots", "steps": [
  {"model": "tube", "set": {"EinschaltenBtn": 1}, "seconds": 0, "page": "measure", "plot": "anode"},
  {"model": "lcd", "set": {"LightMeter": 2}, "seconds": 0, "page": "measure"},
  {"model": "lcd", "set": {"LightMeter": 2, "MalusCheck": 1}, "seconds": 0, "page": "measure", "plot": "phi"},
  {"model": "lcd", "set": {"LightMeter": 2, "MalusCheck": 1}, "seconds": 0, "plot": "cos2phi"},
  {"model": "plasma", "seconds": 0, "page": "measure", "plot": "grey-level"},
  {"model": "tube", "set": {"EinschaltenBtn": 1, "AblenkungRBs": 1}, "seconds": 0, "page": "measure", "plot": "drive"},
  {"model": "tube", "set": {"EinschaltenBtn": 1}, "seconds": 0, "plot": "anode"}]})";

} // namespace

class MeasuringStepsTest : public LessonTest {
protected:
    // What a screen reader hears of the plot the page shows, once it begins so; the page follows
    // the model within a few frames. Empty while no plot shows there.
    QString HeardPlotOn(QWidget *page, const QString &beginning)
    {
        QString heard;
        QElapsedTimer timer;
        timer.start();
        do {
            Settle(20);
            for (PlotView *plot : page->findChildren<PlotView *>())
                if (plot->isVisible())
                    heard = QAccessible::queryAccessibleInterface(plot)->text(QAccessible::Description);
        } while (!heard.startsWith(beginning) && timer.elapsed() < 2000);
        return heard;
    }
};

TEST_F(MeasuringStepsTest, AStepShowsItsModelsMeasurePageWithThePlotItChose)
{
    // The panel starts elsewhere, so that only the steps bring the measuring pages to the front.
    Click(form->SpeedButton1);
    form->PageControl1->SetActivePage(form->OptionsTube);
    ASSERT_TRUE(lessons().OpenLessonFile(WriteLesson(PlotLesson))) << refusals.join('\n').toStdString();
    const struct {
        QWidget *TSettingsForm::*page;
        const char *plotted;  // the start of what a screen reader hears of the plot
    } cases[] = {
        {&TSettingsForm::MeasureTab, "Plot of y (mm) against 1/U_A (1/kV), "},
        {&TSettingsForm::MeasureLcdTab, "Plot of I/I_0 (%) against U (V), "},
        {&TSettingsForm::MeasureLcdTab, "Plot of I/I_0 (%) against φ (°), "},
        // Without "page" the page stays in front; the plot still follows the step.
        {&TSettingsForm::MeasureLcdTab, "Plot of I/I_0 (%) against cos²φ, "},
        {&TSettingsForm::MeasurePlasmaTab, "Plot of B_R/B_max (%) against n_R, "},
        {&TSettingsForm::MeasureTab, "Plot of y (mm) against I_y (A), "},
        // The plates' plot again, after the step before chose the drive for both deflectors.
        {&TSettingsForm::MeasureTab, "Plot of y (mm) against 1/U_A (1/kV), "},
    };
    for (int step = 0; step < static_cast<int>(std::size(cases)); ++step) {
        SCOPED_TRACE("step " + std::to_string(step + 1));
        ASSERT_EQ(CurrentStep(), step);
        QWidget *page = (*form).*cases[step].page;
        const QString plotted = QString::fromUtf8(cases[step].plotted);
        const QString heard = HeardPlotOn(page, plotted);
        EXPECT_EQ(form->PageControl1->ActivePage(), page);
        EXPECT_TRUE(heard.startsWith(plotted)) << heard.toStdString();
        lessons().Next();
    }
}
