/*
 * Drives the LCD's Measure page and checks it largely by what assistive technology would hear:
 * control values, control names and the lines of readout text. A cell's voltage and its brightness
 * track are two views of one setting, so the tests change either and read the other. The readout
 * lines may follow a change with a delay, so they are polled for up to two seconds. The LCD window
 * is opened and the page chosen before a test starts; the last test repeats the page in German.
 */
#include "PanelFixture.h"

#include "ColorTrackBar.h"
#include "Language.h"
#include "PageControl.h"
#include "PanelControls.h"
#include "RadioGroup.h"
#include "SubpixelValues.h"
#include "VoltageField.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QtTest/QTest>

namespace {

QString Heard(QWidget *control, QAccessible::Text text = QAccessible::Value)
{
    return QAccessible::queryAccessibleInterface(control)->text(text);
}

int TrackValueHeard(ColorTrackBar *track)
{
    return QAccessible::queryAccessibleInterface(track)->valueInterface()->currentValue().toInt();
}

// What assistive technology hears of the page's lines that show.
QStringList SpokenLines(const TSettingsForm &form)
{
    QStringList spoken;
    // Readout lines are the labels that can be reached with Tab; labels without that focus policy
    // are skipped. isVisibleTo asks whether a label would show if its page did, so the lines can
    // be read while another page is in front.
    for (QLabel *label : form.MeasureLcdTab->findChildren<QLabel *>())
        if (label->isVisibleTo(form.MeasureLcdTab) && label->focusPolicy() == Qt::TabFocus)
            spoken << Heard(label, QAccessible::Name);
    return spoken;
}

class LcdMeasurePageTest : public PanelTest {
protected:
    void SetUp() override
    {
        PanelTest::SetUp();
        Click(form->SpeedButton2);
        form->PageControl1->SetActivePage(form->MeasureLcdTab);
        Settle();
    }

    // Types the volts into the field and presses Enter, as a user would.
    void Type(VoltageField *field, const QString &volts)
    {
        auto *edit = field->findChild<QLineEdit *>();
        field->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, volts);
        QTest::keyClick(edit, Qt::Key_Return);
        Settle();
    }

    void ExpectSpoken(const QString &line)
    {
        QElapsedTimer timer;
        timer.start();
        while (!SpokenLines(*form).contains(line) && timer.elapsed() < 2000)
            Settle(20);
        EXPECT_TRUE(SpokenLines(*form).contains(line))
            << line.toStdString() << " not in: " << SpokenLines(*form).join(QStringLiteral(" | ")).toStdString();
    }
};

} // namespace

// The voltage drives the track in reverse: 5 V is position 0 and 0 V is position 100. Between them
// the track holds the light passed as a whole percentage, so 1.5 V gives 90 and 3.5 V only 1.
TEST_F(LcdMeasurePageTest, TypingAVoltageMovesTheTrackAndMovingTheTrackSetsTheVoltage)
{
    EXPECT_EQ(Heard(form->CellVoltageG), QStringLiteral("5.000 V"));
    // The number assistive technology reads is the millivolts its name says.
    EXPECT_EQ(Heard(form->CellVoltageG, QAccessible::Name), QStringLiteral("Green cell voltage, in millivolts"));
    EXPECT_EQ(QAccessible::queryAccessibleInterface(form->CellVoltageG)->valueInterface()->currentValue().toInt(), 5000);
    EXPECT_EQ(TrackValueHeard(form->LCDColorG), 0);
    struct Typed {
        const char *volts;
        int track;
    };
    for (const Typed &t : {Typed{"2.1", 50}, Typed{"1.5", 90}, Typed{"0", 100}, Typed{"3.5", 1}}) {
        Type(form->CellVoltageG, QString::fromLatin1(t.volts));
        EXPECT_EQ(TrackValueHeard(form->LCDColorG), t.track) << t.volts;
    }
    // The track by keys: each step sets the voltage that lets that much light through.
    form->PageControl1->SetActivePage(form->StrahlenLCDTab);
    // The track is on another page than the voltage field, and a widget must be showing to take
    // the focus for the keys.
    Settle();
    form->LCDColorG->setFocus();
    QTest::keyClick(form->LCDColorG, Qt::Key_End);
    EXPECT_EQ(Heard(form->CellVoltageG), QStringLiteral("0.000 V"));
    QTest::keyClick(form->LCDColorG, Qt::Key_PageDown);
    QTest::keyClick(form->LCDColorG, Qt::Key_PageDown);
    EXPECT_EQ(TrackValueHeard(form->LCDColorG), 80);
    EXPECT_EQ(form->CellVoltageG->value(), MillivoltsForValue(80));
    // A click on the bar's left end: full voltage.
    QTest::mouseClick(form->LCDColorG, Qt::LeftButton, {}, QPoint(1, form->LCDColorG->height() / 3));
    EXPECT_EQ(Heard(form->CellVoltageG), QStringLiteral("5.000 V"));
    // The other two subpixels were left alone.
    EXPECT_EQ(form->CellVoltageR->value(), 5000);
    EXPECT_EQ(form->CellVoltageB->value(), 5000);
}

// The typed voltage moves the track to a whole number, and that move could in turn set the voltage
// belonging to the number. The typed 2103 mV must survive this round trip, while the track still
// shows what SubpixelValueAt gives for it.
TEST_F(LcdMeasurePageTest, AVoltageThatGivesTheTrackItsPositionStaysAsTyped)
{
    Type(form->CellVoltageG, QStringLiteral("2.103"));
    const int track = TrackValueHeard(form->LCDColorG);
    EXPECT_EQ(form->CellVoltageG->value(), 2103) << "the track's move must not round the voltage";
    EXPECT_EQ(SubpixelValueAt(2103), track);
}

TEST_F(LcdMeasurePageTest, ReadoutsTellVoltageTiltTwistAndLightWithTheirUnitsInWords)
{
    // Green is shown from the start, so this click adds red and both sets of lines are there to be
    // heard.
    Click(form->ShowPixelR);
    SetPanelControl(PanelControl(*form, DisplayKind::Lcd, "CellVoltageR"), 2104);
    // Full brightness on the track sets green to 0 V, where its twist stays the whole 90 degrees.
    SetPanelControl(PanelControl(*form, DisplayKind::Lcd, "LCDColorG"), 100);
    ExpectSpoken(QStringLiteral("Cell voltage (red): 2.104 volts"));
    ExpectSpoken(QStringLiteral("Molecules' tilt (red): 0 degrees"));
    // The cell passes 49.7 %, which puts the track at 50: the model draws the last molecule and
    // the light turned by 45 degrees, and the twist read is the one drawn.
    ExpectSpoken(QStringLiteral("Remaining twist (red): 45.0 degrees"));
    ExpectSpoken(QStringLiteral("Light behind the front polarizer (red): 49.7 per cent"));
    ExpectSpoken(QStringLiteral("Cell voltage (green): 0.000 volts"));
    ExpectSpoken(QStringLiteral("Remaining twist (green): 90.0 degrees"));
    ExpectSpoken(QStringLiteral("Light behind the front polarizer (green): 100.0 per cent"));
    ExpectSpoken(QStringLiteral("The light meter is off."));
}

TEST_F(LcdMeasurePageTest, HidingSubpixelsTakesTheirLinesAway)
{
    Click(form->ShowPixelR);
    Click(form->ShowPixelB);
    ExpectSpoken(QStringLiteral("Cell voltage (blue): 5.000 volts"));
    Click(form->ShowPixelR);
    Click(form->ShowPixelB);
    // Green's four lines and the meter's, nothing left over from the lines before.
    const QStringList greenOnly{QStringLiteral("Cell voltage (green): 5.000 volts"), QStringLiteral("Molecules' tilt (green): 0 degrees"),
                                QStringLiteral("Remaining twist (green): 0.0 degrees"),
                                QStringLiteral("Light behind the front polarizer (green): 0.0 per cent"),
                                QStringLiteral("The light meter is off.")};
    QElapsedTimer timer;
    timer.start();
    // The whole list is compared, in order, because finding green's lines would not show that
    // red's and blue's are gone.
    while (SpokenLines(*form) != greenOnly && timer.elapsed() < 2000)
        Settle(20);
    const QString separator = QStringLiteral(" | ");
    EXPECT_EQ(SpokenLines(*form).join(separator).toStdString(), greenOnly.join(separator).toStdString());
}

TEST_F(LcdMeasurePageTest, TheMeterReadsTheLightBehindItsSubpixelAndNothingWithTheBacklightOff)
{
    // 1 puts the meter behind the red subpixel and 2 behind the green. At 1500 mV the green cell
    // would pass 90 %, but without the backlight the reading is 0.
    SetPanelControl(form->LightMeter, 2);
    SetPanelControl(form->CellVoltageG, 1500);
    ExpectSpoken(QStringLiteral("Light meter: 0.0 per cent"));
    const QString why = QStringLiteral("The backlight is off, so the meter reads 0 %: Turn On on Light Options LCD.");
    ExpectSpoken(why);
    Click(form->LCDTurnedOn);
    ExpectSpoken(QStringLiteral("Light meter: 90.0 per cent"));
    // Not polled: it counts on the explanation being gone by the time the new reading of 90 % can
    // be heard.
    EXPECT_FALSE(SpokenLines(*form).contains(why));
    // Behind the red subpixel, still at full voltage.
    SetPanelControl(form->LightMeter, 1);
    ExpectSpoken(QStringLiteral("Light meter: 0.0 per cent"));
}

// The front polarizer's turn counts from crossed, so φ is 90 degrees minus the turn: a turn of 30
// gives φ = 60, cos²φ = 0.25 and 25 % of the light. The meter must give the same figure as the
// readout although the voltage field was set to 0, since in this mode the crystal does not turn
// the light.
TEST_F(LcdMeasurePageTest, MalusLawReadsCosineSquaredOfTheAngleToThePolarization)
{
    Click(form->LCDTurnedOn);
    SetPanelControl(form->LightMeter, 2);
    SetPanelControl(form->CellVoltageG, 0);  // would let everything through
    Click(form->MalusCheck);
    ExpectSpoken(QStringLiteral("The liquid crystal is switched fully on: it does not turn the light."));
    struct Case {
        int turn;
        const char *phi, *cos2, *light;
    };
    for (const Case &c : {Case{0, "90", "0.000", "0.0"}, Case{30, "60", "0.250", "25.0"}, Case{45, "45", "0.500", "50.0"},
                          Case{90, "0", "1.000", "100.0"}}) {
        SetPanelControl(form->AnalyserAngle, c.turn);
        ExpectSpoken(QStringLiteral("Front polarizer turned from crossed: %1 degrees").arg(c.turn));
        ExpectSpoken(QStringLiteral("Angle φ between its axis and the light's polarization: %1 degrees").arg(QLatin1String(c.phi)));
        ExpectSpoken(QStringLiteral("cos²φ: %1").arg(QLatin1String(c.cos2)));
        ExpectSpoken(QStringLiteral("Light behind the front polarizer: %1 per cent").arg(QLatin1String(c.light)));
        ExpectSpoken(QStringLiteral("Light meter: %1 per cent").arg(QLatin1String(c.light)));
    }
}

// Runs the base fixture between installing and removing the translation, so the page is set up and
// taken down in German.
class GermanLcdMeasurePage : public LcdMeasurePageTest {
protected:
    void SetUp() override
    {
        InstallLanguage(*qApp, QStringLiteral("de"));
        LcdMeasurePageTest::SetUp();
    }
    void TearDown() override
    {
        LcdMeasurePageTest::TearDown();
        RemoveTranslations();
    }
};

// The language also sets the decimal sign, for typing as well as reading: 2,7 is taken as 2.7 V,
// which passes 10 % and puts the track at 10.
TEST_F(GermanLcdMeasurePage, VoltsWithADecimalCommaAndGermanReadouts)
{
    EXPECT_EQ(form->PageControl1->TabOf(form->MeasureLcdTab)->text(), QStringLiteral("Messen LCD"));
    EXPECT_EQ(Heard(form->CellVoltageG), QStringLiteral("5,000 V"));
    EXPECT_EQ(Heard(form->CellVoltageG, QAccessible::Name), QStringLiteral("Spannung der grünen Zelle, in Millivolt"));
    Type(form->CellVoltageG, QStringLiteral("2,7"));
    EXPECT_EQ(TrackValueHeard(form->LCDColorG), 10);
    ExpectSpoken(QStringLiteral("Zellspannung (grün): 2,700 Volt"));
    ExpectSpoken(QStringLiteral("Licht hinter dem vorderen Polarisator (grün): 10,0 Prozent"));
}
