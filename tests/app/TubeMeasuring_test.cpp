#include "PanelFixture.h"

#include "BraunForm.h"
#include "DisplaySurface.h"
#include "MeasuringPanel.h"
#include "PageControl.h"
#include "PanelControls.h"
#include "PlotColours.h"
#include "PlotDrawing.h"
#include "PlotView.h"
#include "TubeMeasuring.h"

#include <QAccessible>
#include <QComboBox>
#include <QTableView>
#include <QtTest/QTest>
#include <cmath>

namespace {

// Five points of deflection against plate voltage at an anode voltage, each recorded with
// Ctrl+R in the model window, as a student takes them.
class TubeMeasuringTest : public PanelTest {
protected:
    void SetUp() override
    {
        PanelTest::SetUp();
        Click(form->SpeedButton1);
        ASSERT_TRUE(form->BraunForm);
        form->PageControl1->SetActivePage(form->MeasureTab);
        // The key is the window's: it works while the window is the active one.
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        QElapsedTimer timer;
        timer.start();
        while (!form->RecordedPoints->Panel(Deflector::Plates) && timer.elapsed() < 2000)
            Settle(20);
        plates = form->RecordedPoints->Panel(Deflector::Plates);
        ASSERT_TRUE(plates);
        plot = plates->findChild<PlotView *>();
        ASSERT_TRUE(plates->isVisible() && plot);
    }

    void Set(const char *name, int value) { SetPanelControl(PanelControl(*form, DisplayKind::Tube, name), value); }

    // Waits for the page's next reading of the beam to reach the plot.
    void AwaitNow(double x)
    {
        QElapsedTimer timer;
        timer.start();
        const auto there = [&] { return plot->Data().current && std::fabs(plot->Data().current->x() - x) < 1e-9; };
        while (!there() && timer.elapsed() < 2000)
            Settle(20);
        ASSERT_TRUE(there()) << x;
    }

    void RecordWithKey()
    {
        QWidget *surface = form->BraunForm->Surface();
        surface->setFocus();
        QTest::keyClick(surface, Qt::Key_R, Qt::ControlModifier);
        Settle();
    }

    void RecordFivePlateVoltages()
    {
        for (const int percent : {10, 20, 30, 40, 50}) {
            Set("verticalTrack", percent);
            AwaitNow(240.0 * percent / 100);
            RecordWithKey();
        }
    }

    QString Description() const { return QAccessible::queryAccessibleInterface(plot)->text(QAccessible::Description); }

    MeasuringPanel *plates = nullptr;
    PlotView *plot = nullptr;
};

} // namespace

TEST_F(TubeMeasuringTest, FivePointsOnThePredictedLineAndTheSlopeHalvesWithTwiceTheAnodeVoltage)
{
    RecordFivePlateVoltages();
    QAccessibleTableInterface *table =
        QAccessible::queryAccessibleInterface(plates->findChild<QTableView *>())->tableInterface();
    ASSERT_EQ(table->rowCount(), 5);
    // y = U_y·l·L / (2·d·U_A) = 48 V · 25 mm · 160 mm / (2 · 6 mm · 2000 V) = 8 mm.
    EXPECT_EQ(table->columnDescription(0), "U_A (V)");
    EXPECT_EQ(table->cellAt(0, 0)->text(QAccessible::Name), "2000");
    EXPECT_EQ(table->cellAt(1, 1)->text(QAccessible::Name), "48.0");
    EXPECT_EQ(table->cellAt(1, 2)->text(QAccessible::Name), "8.00");
    for (const MeasuredRow &row : plates->Table().Rows())
        EXPECT_NEAR(row[2], plot->Data().series.back().predicted(row[1]), 1e-9) << "off the predicted line at " << row[1] << " V";
    EXPECT_TRUE(Description().contains("points: 5; U_A = 2000 V, points: 5, fitted line through the origin with slope 0.167 mm/V"))
        << Description().toStdString();

    // Twice the anode voltage, the points kept: a second series at half the slope.
    Set("AnodeVoltage", 4000);
    RecordFivePlateVoltages();
    ASSERT_EQ(table->rowCount(), 10);
    EXPECT_EQ(table->cellAt(5, 0)->text(QAccessible::Name), "4000");
    EXPECT_TRUE(Description().contains("points: 10; U_A = 2000 V, points: 5, fitted line through the origin with slope 0.167 mm/V; "
                                       "U_A = 4000 V, points: 5, fitted line through the origin with slope 0.0833 mm/V"))
        << Description().toStdString();
    const PlotData &data = plot->Data();
    ASSERT_EQ(data.series.size(), 2u);
    EXPECT_NEAR(data.series[1].predicted(48), 4.0, 1e-9);

    // On the screen: each voltage's points in its own colour, where its line runs (from 48 V on,
    // where the two voltages' marks lie apart).
    Settle();
    const QImage image = plot->grab().toImage();
    const double scale = image.devicePixelRatio();
    const PlotFrame frame = PlotFrameFor(data, QSizeF(plot->size()), plot->font());
    for (size_t index = 0; index < data.series.size(); ++index) {
        const QRgb colour = ToQColor(SeriesColour(index).In(ColourScheme::Normal)).rgb() & 0xFFFFFF;
        for (const QPointF &point : data.series[index].points) {
            if (point.x() < 48)
                continue;
            const QPoint at = (frame.At(point) * scale).toPoint();
            EXPECT_EQ(image.pixel(at) & 0xFFFFFF, colour) << "series " << index << " at " << point.x() << " V";
        }
    }
}

TEST_F(TubeMeasuringTest, AgainstTheInverseAnodeVoltagePlatesGiveALineAndCoilsTheirOwnTable)
{
    Set("verticalTrack", 50);
    for (const int volts : {1000, 2000, 4000, 5000}) {
        Set("AnodeVoltage", volts);
        AwaitNow(120);
        RecordWithKey();
    }
    plates->findChild<QComboBox *>()->setCurrentIndex(1);
    // y = 120 V · 25 mm · 160 mm / (2 · 6 mm) / U_A = 40 mm·kV / U_A.
    // Grouped by the plate voltage, which was the same for all.
    EXPECT_TRUE(Description().startsWith("Plot of y (mm) against 1/U_A (1/kV), points: 4; U_y = 120.0 V, points: 4, fitted line "
                                         "through the origin with slope 40.0 mm·kV"))
        << Description().toStdString();

    // The coils: a table of their own, in amperes, and the plates' points kept.
    Set("AblenkungRBs", 1);
    MeasuringPanel *coils = form->RecordedPoints->Panel(Deflector::Coils);
    QElapsedTimer timer;
    timer.start();
    while (!coils->isVisible() && timer.elapsed() < 2000)
        Settle(20);
    ASSERT_TRUE(coils->isVisible());
    EXPECT_FALSE(plates->isVisible());
    EXPECT_TRUE(coils->Table().Rows().empty());
    EXPECT_EQ(coils->Table().Columns()[1], (Quantity{"I_y", "A", 3}));
    EXPECT_EQ(plates->Table().Rows().size(), 4u);
}

TEST_F(TubeMeasuringTest, ABeamTheGlassStopsCannotBeRecorded)
{
    Set("verticalTrack", -100);
    Set("AnodeVoltage", 500);
    QElapsedTimer timer;
    timer.start();
    while (plot->Data().current && timer.elapsed() < 2000)
        Settle(20);
    EXPECT_FALSE(plot->Data().current);
    RecordWithKey();
    EXPECT_TRUE(plates->Table().Rows().empty());
}
