// A handout exported while points are recorded carries them on the measuring steps' worksheet.
#include "LessonFixture.h"

#include "MeasuringPanel.h"
#include "PanelControls.h"
#include "PlotView.h"
#include "ProgramRun.h"
#include "SettingsForm.h"
#include "TubeMeasuring.h"

#include <QPushButton>
#include <QtTest/QTest>

namespace {

// The step opens the measure page, where the points are recorded.
const QByteArray MeasuringStep = R"({"format": "veloran-lesson", "version": 2, "title": "Measured",
 "steps": [{"title": "Plates", "text": "Record the deflection.", "model": "tube", "page": "measure", "seconds": 0}]})";

} // namespace

TEST_F(LessonTest, AHandoutTakesThePointsRecordedOnTheMeasurePageIntoItsWorksheet)
{
    ASSERT_TRUE(lessons().OpenLessonFile(WriteLesson(MeasuringStep)));
    QElapsedTimer timer;
    timer.start();
    // The panel is null until the page has made it, so this waits up to 3 seconds; the assertion
    // after it catches a timeout.
    while (!form->RecordedPoints->Panel(Deflector::Plates) && timer.elapsed() < 3000)
        Settle(20);
    MeasuringPanel *plates = form->RecordedPoints->Panel(Deflector::Plates);
    ASSERT_TRUE(plates);
    QPushButton *record = nullptr;
    // The button is found by its caption, without the & that marks its shortcut letter.
    for (QPushButton *button : plates->findChildren<QPushButton *>())
        if (button->text().remove('&') == QLatin1String("Record point"))
            record = button;
    ASSERT_TRUE(record);
    PlotView *plot = plates->findChild<PlotView *>();
    for (const int percent : {20, 40}) {
        SetPanelControl(PanelControl(*form, DisplayKind::Tube, "verticalTrack"), percent);
        // Full deflection is 240 V, so 20 % is 48 V and 40 % is 96 V. Clicking before the plot has
        // caught up would record the previous voltage. The timer is still the one started above,
        // so 6 seconds cover both points and the wait for the panel.
        while (!(plot->Data().current && std::fabs(plot->Data().current->x() - 2.4 * percent) < 1e-9) && timer.elapsed() < 6000)
            Settle(20);
        QTest::mouseClick(record, Qt::LeftButton);
    }
    ASSERT_EQ(plates->Table().Rows().size(), 2u);

    // Set before the export is triggered, which asks for its file name.
    chosenFile = folder.filePath("handout.pdf");
    bar().HandoutAction->trigger();
    EXPECT_EQ(refusals.join('\n').toStdString(), "");
    // The dash sends the text to standard output. Its white space is collapsed before comparing,
    // so the table's layout does not matter.
    const CommandRun text = RunProgram("pdftotext", {chosenFile, "-"});
    ASSERT_EQ(text.status, 0) << text.err.toStdString();
    // 48 V at 2000 V lands 8 mm up, 96 V 16 mm: the rows as the table shows them.
    EXPECT_TRUE(text.out.simplified().contains("Measurements U_A (V) U_y (V) y (mm) 2000 48.0 8.00 2000 96.0 16.00"))
        << text.out.toStdString();
}
