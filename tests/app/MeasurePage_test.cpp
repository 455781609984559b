/*
 * Moves the tube's controls and checks the Measure page's readouts, both as a screen reader hears
 * them and as the labels show them, in English and in German. A test sets a control by name, then
 * polls the readouts until the expected line appears, because the page refreshes in its own time.
 * Settings carry over within a test, so each expected value depends on the controls moved before
 * it.
 */
#include "PanelFixture.h"

#include "BraunForm.h"
#include "Language.h"
#include "PageControl.h"
#include "PanelControls.h"
#include "RadioGroup.h"

#include <QAccessible>
#include <QCheckBox>
#include <QLabel>
#include <QSlider>
#include <QSpinBox>
#include <QtTest/QTest>

namespace {

// What assistive technology hears of the Measure page's lines, and what it shows.
struct Heard {
    // Both lists are filled from the same label in one pass, so equal positions belong together.
    QStringList spoken;
    QStringList shown;
};

// Takes a snapshot of every label below the page, however deeply nested. It has to be taken again
// after a change.
Heard ReadoutsOf(const TSettingsForm &form)
{
    Heard heard;
    for (QLabel *label : form.MeasureTab->findChildren<QLabel *>()) {
        QAccessibleInterface *readout = QAccessible::queryAccessibleInterface(label);
        heard.spoken << readout->text(QAccessible::Name);
        heard.shown << label->text();
    }
    return heard;
}

class MeasurePageTest : public PanelTest {
protected:
    void SetUp() override
    {
        PanelTest::SetUp();
        Click(form->SpeedButton1);
        form->PageControl1->SetActivePage(form->MeasureTab);
        Settle();
    }

    // The value is in the control's own terms: 1 ticks a check box, 50 puts a deflection track at
    // 50 %.
    void Set(const char *name, int value)
    {
        SetPanelControl(PanelControl(*form, DisplayKind::Tube, name), value);
    }

    // Waits for the page's next refresh to bring the line.
    void ExpectSpoken(const QString &line)
    {
        // Polls about every 20 ms and gives up after 2 seconds. A line already there passes at
        // once. A missing one fails without ending the test, so the remaining lines are still
        // checked, and the message lists what was heard instead.
        QElapsedTimer timer;
        timer.start();
        while (!ReadoutsOf(*form).spoken.contains(line) && timer.elapsed() < 2000)
            Settle(20);
        EXPECT_TRUE(ReadoutsOf(*form).spoken.contains(line))
            << line.toStdString() << " not in: " << ReadoutsOf(*form).spoken.join(QStringLiteral(" | ")).toStdString();
    }
};

} // namespace

TEST_F(MeasurePageTest, ReadoutsFollowTheControlsWithTheirUnitsInWords)
{
    struct Step {
        const char *control;
        int value;
        std::vector<const char *> spoken;
    };
    // The order matters, as each step keeps the settings of those before it. At 500 V the
    // horizontal track still stands at 50 % with the coils on: 40 mm·0.5·√(2000/500) = 40 mm. In
    // the first step the classical speed is √(2eU/m); the electron speed is slightly lower because
    // it is relativistic.
    const Step steps[] = {
        {"horizontalTrack", 0,
         {"Anode voltage: 2000 volts", "Horizontal plate voltage: 0.0 volts", "Electron speed: 26447 kilometres per second",
          "Classical speed: 26524 kilometres per second", "Time of flight to the screen: 8.32 nanoseconds",
          "Horizontal deflection: 0.0 millimetres", "The beam lands on the screen."}},
        // 50 % of 240 V, at 4000 V: y = 120·25·160 / (2·6·4000) = 10 mm.
        {"AnodeVoltage", 4000, {"Anode voltage: 4000 volts", "Electron speed: 37292 kilometres per second"}},
        {"horizontalTrack", 50, {"Horizontal plate voltage: 120.0 volts", "Horizontal deflection: 10.0 millimetres"}},
        {"verticalTrack", -25, {"Vertical plate voltage: -60.0 volts", "Vertical deflection: -5.0 millimetres"}},
        // Coils: half of 0.943 A, 40 mm·0.5·√(2000/4000).
        {"AblenkungRBs", 1, {"Horizontal coil current: 0.471 amperes", "Horizontal deflection: 14.1 millimetres"}},
        {"AnodeVoltage", 500, {"Anode voltage: 500 volts", "Horizontal deflection: 40.0 millimetres"}},
        {"verticalTrack", -100, {"The beam misses the screen: it hits the glass of the neck."}},
    };
    for (const Step &step : steps) {
        Set(step.control, step.value);
        for (const char *line : step.spoken)
            ExpectSpoken(QString::fromUtf8(line));
    }
    // Shown with the units' symbols.
    EXPECT_TRUE(ReadoutsOf(*form).shown.contains(QStringLiteral("Horizontal deflection: 40.0 mm")));
    // The 500 V were set in the last step but one. Reading once is enough here, since the loop has
    // already waited for the refresh.
    EXPECT_TRUE(ReadoutsOf(*form).shown.contains(QStringLiteral("Anode voltage: 500 V")));
}

TEST_F(MeasurePageTest, GraticuleAndAnodeVoltageAreNamedControlsOfTheTube)
{
    // The starting values are checked first, so that the changes below are known to come from the
    // controls.
    EXPECT_FALSE(form->CurrentTubeOptions().graticule);
    EXPECT_EQ(form->CurrentTubeOptions().anodeVoltage, 2000);
    Set("GraticuleCheck", 1);
    Set("AnodeVoltage", 3500);
    EXPECT_TRUE(form->GraticuleCheck->isChecked());
    EXPECT_EQ(form->AnodeVoltage->text(), QStringLiteral("3500 V"));
    EXPECT_TRUE(form->CurrentTubeOptions().graticule);
    EXPECT_EQ(form->CurrentTubeOptions().anodeVoltage, 3500);
    // The field keeps to its range, as the command line and lessons do.
    Set("AnodeVoltage", 9000);
    // 9000 ends at 5000, the top of the range; it is neither taken as it is nor dropped in favour
    // of the earlier 3500.
    EXPECT_EQ(form->CurrentTubeOptions().anodeVoltage, 5000);
}

class GermanMeasurePage : public MeasurePageTest {
protected:
    void SetUp() override
    {
        // Installed before the base set-up, so the form is built in German from the start.
        InstallLanguage(*qApp, QStringLiteral("de"));
        MeasurePageTest::SetUp();
    }
    void TearDown() override
    {
        // The reverse order of the set-up: the form goes first, then the language, which was
        // installed on the application and would outlast this test.
        MeasurePageTest::TearDown();
        RemoveTranslations();
    }
};

TEST_F(GermanMeasurePage, ReadoutsSpeakGermanWithADecimalComma)
{
    EXPECT_EQ(form->PageControl1->TabOf(form->MeasureTab)->text(), QStringLiteral("Messen"));
    // 25 % of 240 V is 60 V, and at the starting 2000 V that gives 60·25·160 / (2·6·2000) = 10 mm.
    Set("horizontalTrack", 25);
    ExpectSpoken(QStringLiteral("Horizontale Ablenkung: 10,0 Millimeter"));
    ExpectSpoken(QStringLiteral("Horizontale Plattenspannung: 60,0 Volt"));
    ExpectSpoken(QStringLiteral("Flugzeit bis zum Schirm: 8,32 Nanosekunden"));
    EXPECT_TRUE(ReadoutsOf(*form).shown.contains(QStringLiteral("Horizontale Ablenkung: 10,0 mm")));
}
