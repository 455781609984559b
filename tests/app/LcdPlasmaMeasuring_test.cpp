/*
 * Takes measuring points on the LCD's and the plasma's pages and compares the table, the plot and
 * the plot's description with the expected physics. A step follows a fixed order: set a control,
 * wait until the plot's current point has moved there, then record, since recording earlier could
 * take the old value. The fixture's panel and plot pointers decide which experiment the helpers
 * read, so a change of experiment or channel needs a new AwaitPanel first.
 */
#include "PanelFixture.h"

#include "ColourBlobs.h"
#include "LcdExperiments.h"
#include "LcdMeasuring.h"
#include "MeasuringPanel.h"
#include "PageControl.h"
#include "PanelControls.h"
#include "PlasmaMeasurePage.h"
#include "PlasmaMeasuring.h"
#include "PlotColours.h"
#include "PlotDrawing.h"
#include "PlotView.h"
#include "RadioGroup.h"
#include "VoltageField.h"

#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineF>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <QtTest/QTest>
#include <algorithm>

namespace {

// Points recorded on the LCD's and the plasma's Measure pages as a student takes them, read back
// as assistive technology hears the table and as the screen shows the plot.
class ModelMeasuringTest : public PanelTest {
protected:
    // Waits for the stack's panel at index to show.
    void AwaitPanel(MeasuringPanels *panels, int index)
    {
        QElapsedTimer timer;
        timer.start();
        // A panel may not exist yet when its experiment is first chosen, hence the check for null
        // before asking whether it is visible.
        while (!(panels->Panel(index) && panels->Panel(index)->isVisible()) && timer.elapsed() < 2000)
            Settle(20);
        panel = panels->Panel(index);
        ASSERT_TRUE(panel && panel->isVisible());
        plot = panel->findChild<PlotView *>();
        ASSERT_TRUE(plot);
    }

    // Waits until the plot's point now has that x.
    void AwaitNow(double x)
    {
        QElapsedTimer timer;
        timer.start();
        // The current point may be unset, as it is without a light meter, so that is tested first.
        // The x is compared with a tolerance because it can be a calculated value: cos² of 90
        // degrees comes out as a tiny number and not as 0.
        const auto there = [&] { return plot->Data().current && std::fabs(plot->Data().current->x() - x) < 1e-6; };
        while (!there() && timer.elapsed() < 2000)
            Settle(20);
        ASSERT_TRUE(there()) << x;
    }

    void RecordWithKey()
    {
        // The shortcut is sent to the panel's window, which the tests therefore make active before
        // they record.
        QTest::keyClick(form.get(), Qt::Key_R, Qt::ControlModifier);
        Settle();
    }

    QString Cell(int row, int column) const
    {
        QAccessibleTableInterface *table = QAccessible::queryAccessibleInterface(panel->findChild<QTableView *>())->tableInterface();
        // A missing row gives a text that fails the comparison legibly, where cellAt would have no
        // cell to return.
        if (row >= table->rowCount())
            return QStringLiteral("(no row %1)").arg(row);
        return table->cellAt(row, column)->text(QAccessible::Name);
    }
    int RowsHeard() const
    {
        return QAccessible::queryAccessibleInterface(panel->findChild<QTableView *>())->tableInterface()->rowCount();
    }

    QString Description() const { return QAccessible::queryAccessibleInterface(plot)->text(QAccessible::Description); }

    bool DotAt(QPointF value) const
    {
        const QImage shown = plot->grab().toImage();
        // The expected place is calculated in logical pixels from the plot's size and font. The
        // grabbed picture is in device pixels, so the blobs found in it are divided by its pixel
        // ratio; a dot counts when it is less than one logical pixel away.
        const QPointF expected = PlotFrameFor(plot->Data(), QSizeF(plot->size()), plot->font()).At(value);
        std::vector<QPointF> dots = ColourBlobs(shown, ToQColor(PlotColours().point.normal).rgb());
        return std::any_of(dots.begin(), dots.end(),
                           [&](QPointF dot) { return QLineF(dot / shown.devicePixelRatio(), expected).length() < 1.0; });
    }

    MeasuringPanel *panel = nullptr;
    PlotView *plot = nullptr;
};

class LcdMeasuringTest : public ModelMeasuringTest {
protected:
    void SetUp() override
    {
        PanelTest::SetUp();
        Click(form->SpeedButton2);
        form->PageControl1->SetActivePage(form->MeasureLcdTab);
        // The backlight must be on, or the meter would read 0 whatever the voltage.
        Click(form->LCDTurnedOn);
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        AwaitPanel(form->LcdRecordedPoints, TnCurveExperiment);
    }
};

} // namespace

// Without a meter there is no current point, so both ways of recording are closed: the button is
// disabled and the shortcut adds no row. Placing the meter behind green gives the point for the
// 1.5 V set before, with 90 % of the light.
TEST_F(LcdMeasuringTest, WithoutTheMeterNoPointIsTakenAndThePageSaysWhy)
{
    SetPanelControl(form->CellVoltageG, 1500);
    Settle();
    EXPECT_FALSE(plot->Data().current);
    auto *record = panel->findChild<QPushButton *>();
    EXPECT_TRUE(QAccessible::queryAccessibleInterface(record)->state().disabled);
    const auto reasonShown = [&] {
        for (QLabel *label : panel->findChildren<QLabel *>())
            if (label->isVisible() && QAccessible::queryAccessibleInterface(label)->text(QAccessible::Name).contains("light meter"))
                return true;
        return false;
    };
    EXPECT_TRUE(reasonShown());
    RecordWithKey();
    EXPECT_EQ(RowsHeard(), 0);

    SetPanelControl(form->LightMeter, 2);
    AwaitNow(1.5);
    EXPECT_FALSE(reasonShown());
    RecordWithKey();
    ASSERT_EQ(RowsHeard(), 1);
    EXPECT_EQ(Cell(0, 0), "1.50");
    EXPECT_EQ(Cell(0, 1), "90.0");
}

// The threshold marked at 1.5 V is where the light has fallen to 90 %. The points must lie on the
// curve held in the last of the plot's series and be visible as dots. No line is fitted, because
// the light is not proportional to the voltage.
TEST_F(LcdMeasuringTest, TheMeteredCellsCurveFallsAtTheThresholdWithNoLineThroughTheOrigin)
{
    SetPanelControl(form->LightMeter, 2);
    struct Case {
        int millivolts;
        const char *volts, *reading;
    };
    const Case cases[] = {{0, "0.00", "100.0"}, {1500, "1.50", "90.0"}, {2700, "2.70", "10.0"}, {4000, "4.00", "0.1"}};
    for (const Case &c : cases) {
        SetPanelControl(form->CellVoltageG, c.millivolts);
        AwaitNow(c.millivolts / 1000.0);
        RecordWithKey();
    }
    ASSERT_EQ(RowsHeard(), 4);
    for (int row = 0; row < 4; ++row) {
        EXPECT_EQ(Cell(row, 0), cases[row].volts);
        EXPECT_EQ(Cell(row, 1), cases[row].reading);
    }
    for (const MeasuredRow &row : panel->Table().Rows()) {
        EXPECT_NEAR(row[1], plot->Data().series.back().predicted(row[0]), 1e-6) << "off the curve at " << row[0] << " V";
        EXPECT_TRUE(DotAt({row[0], row[1]})) << row[0] << " V";
    }
    EXPECT_EQ(plot->Data().markedX, 1.5);
    EXPECT_FALSE(Description().contains("fitted line")) << Description().toStdString();
    EXPECT_TRUE(Description().contains("points: 4, U_th marked at U 1.50 V, now at U 4.00 V")) << Description().toStdString();
}

TEST_F(LcdMeasuringTest, MalusPointsFallOnALineThroughTheOriginAgainstTheSquaredCosine)
{
    SetPanelControl(form->LightMeter, 2);
    SetPanelControl(form->CellVoltageG, 0);
    Click(form->MalusCheck);
    AwaitPanel(form->LcdRecordedPoints, MalusExperiment);
    for (const int turn : {0, 30, 45, 90}) {
        SetPanelControl(form->AnalyserAngle, turn);
        // The x axis is cos²φ with φ = 90 - turn, so after a turn of 30 this waits for 0.25.
        AwaitNow(std::pow(std::cos((90 - turn) * M_PI / 180), 2));
        QTest::mouseClick(panel->findChild<QPushButton *>(), Qt::LeftButton);
        Settle();
    }
    ASSERT_EQ(RowsHeard(), 4);
    EXPECT_EQ(Cell(1, 0), "60");
    EXPECT_EQ(Cell(1, 1), "0.250");
    EXPECT_EQ(Cell(1, 2), "25.0");
    for (const MeasuredRow &row : panel->Table().Rows())
        EXPECT_TRUE(DotAt({row[1], row[2]})) << row[0] << "°";
    // 25 % at a cos²φ of 0.25 is a slope of 100, the percentage reached at cos²φ = 1.
    EXPECT_TRUE(Description().contains("points: 4, fitted line through the origin with slope 100")) << Description().toStdString();
    // Against phi itself: the cos² curve, no line.
    panel->findChild<QComboBox *>()->setCurrentIndex(1);
    EXPECT_FALSE(Description().contains("fitted line")) << Description().toStdString();
    EXPECT_TRUE(DotAt({45, 50}));
}

// The brightness in per cent is level * 100 / 255: 5 gives 1.96, shown as 2.0, and 64 gives 25.1.
// The slope is therefore 100 / 255, or 0.392.
TEST_F(ModelMeasuringTest, ThePlasmaCellsBrightnessRisesInProportionToItsGreyLevel)
{
    Click(form->SpeedButton3);
    form->PageControl1->SetActivePage(form->MeasurePlasmaTab);
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    AwaitPanel(form->PlasmaRecordedPoints, 0);
    QWidget *red = PanelControl(*form, DisplayKind::Plasma, "GreyLevelR");
    ASSERT_TRUE(red);
    for (const int level : {5, 64, 128, 255}) {
        SetPanelControl(red, level);
        AwaitNow(level);
        RecordWithKey();
    }
    // The ring of the point now away from the dots.
    SetPanelControl(red, 200);
    AwaitNow(200);
    ASSERT_EQ(RowsHeard(), 4);
    EXPECT_EQ(Cell(0, 0), "5");
    EXPECT_EQ(Cell(0, 1), "2.0");
    EXPECT_EQ(Cell(1, 1), "25.1");
    EXPECT_EQ(Cell(2, 1), "50.2");
    EXPECT_EQ(Cell(3, 1), "100.0");
    for (const MeasuredRow &row : panel->Table().Rows()) {
        EXPECT_NEAR(row[1], plot->Data().series.back().predicted(row[0]), 1e-9);
        EXPECT_TRUE(DotAt({row[0], row[1]})) << row[0];
    }
    EXPECT_TRUE(Description().contains("points: 4, fitted line through the origin with slope 0.392")) << Description().toStdString();

    // Green: a table of its own, the red points kept.
    MeasuringPanel *redPanel = panel;
    QTest::keyClick(form->PlottedChannel, Qt::Key_Down);
    // Moves panel on to green's table, while redPanel, taken before, still points to the red one
    // for the last check.
    AwaitPanel(form->PlasmaRecordedPoints, 1);
    SetPanelControl(PanelControl(*form, DisplayKind::Plasma, "GreyLevelG"), 64);
    AwaitNow(64);
    RecordWithKey();
    ASSERT_EQ(RowsHeard(), 1);
    EXPECT_EQ(Cell(0, 1), "25.1");
    EXPECT_EQ(panel->Table().Columns()[0].symbol, "n_G");
    EXPECT_EQ(redPanel->Table().Rows().size(), 4u);
}
