/*
 * Checks the plasma's measuring page by what assistive technology is told: the labels' accessible
 * names and the pause button's checked state. The fixture opens the plasma, brings the page to the
 * front and switches the timeline on; the tests then set controls by name and wait for the
 * readouts to follow. One test also compares rendered pictures, to see that the subfields
 * announced as lit do glow. The German fixture wraps the same set-up in an installed translation.
 */
#include "PanelFixture.h"

#include "DisplaySurface.h"
#include "Language.h"
#include "PageControl.h"
#include "PanelControls.h"
#include "PlasmaForm.h"
#include "SubfieldVoltageView.h"

#include <QAccessible>
#include <QCheckBox>
#include <QLabel>
#include <QRegularExpression>
#include <QTest>

namespace {

// Collects the accessible name of each label on the page, nested ones included, whether or not it
// is showing.
QStringList Spoken(const TSettingsForm &form)
{
    QStringList spoken;
    for (QLabel *label : form.MeasurePlasmaTab->findChildren<QLabel *>())
        spoken << QAccessible::queryAccessibleInterface(label)->text(QAccessible::Name);
    return spoken;
}

// The pause button is a toggle, and its accessible checked state tells that it is pressed in.
bool HeardPressed(QWidget *button)
{
    return QAccessible::queryAccessibleInterface(button)->state().checked;
}

// The plasma open with its Measure Plasma page showing and the timeline on.
class PlasmaSubfieldsTest : public PanelTest {
protected:
    // The order matters: the base class provides the form, the click opens the plasma, and only
    // then can the timeline be set.
    void SetUp() override
    {
        PanelTest::SetUp();
        Click(form->SpeedButton3);
        ASSERT_TRUE(form->PlasmaForm);
        form->PageControl1->SetActivePage(form->MeasurePlasmaTab);
        Set("SubfieldTimeline", 1);
        Settle();
    }

    void Set(const char *name, int value)
    {
        QWidget *control = PanelControl(*form, DisplayKind::Plasma, name);
        ASSERT_TRUE(control) << name;
        SetPanelControl(control, value);
    }

    // Readouts may lag behind a changed control, so this looks again every 20 ms for up to two
    // seconds. The check after the loop decides, and on failure lists what was spoken instead.
    void ExpectSpoken(const QString &line)
    {
        QElapsedTimer timer;
        timer.start();
        while (!Spoken(*form).contains(line) && timer.elapsed() < 2000)
            Settle(20);
        EXPECT_TRUE(Spoken(*form).contains(line))
            << line.toStdString() << " not in: " << Spoken(*form).join(QStringLiteral(" | ")).toStdString();
    }

    // The weight of the subfield the "Now" line names.
    int HeardWeight()
    {
        // "subfield of weight 16" gives 16; without such a line the result is -1, which is no
        // subfield's weight.
        static const QRegularExpression weight(QStringLiteral("subfield of weight (\\d+)"));
        for (const QString &line : Spoken(*form))
            if (const auto match = weight.match(line); match.hasMatch())
                return match.captured(1).toInt();
        return -1;
    }

    // The model's picture above the timeline's strip.
    QImage Cell()
    {
        // Cuts off the lowest quarter, where the timeline is drawn, so that changes there do not
        // count as a glowing cell: of 800 rows the upper 600 stay.
        const QImage picture = form->PlasmaForm->RenderPicture(1);
        return picture.copy(0, 0, picture.width(), picture.height() * 3 / 4);
    }
};

} // namespace

// Step by step through the period at grey level 5: the red channel glows in the subfields of
// weight 1 and 4 and in no other; with red at 0 the picture at each moment is the dark one.
TEST_F(PlasmaSubfieldsTest, SteppingThroughGreyLevelFiveLightsTheSubfieldsOfWeightOneAndFour)
{
    Set("HideRibs", 1);
    Set("GreyLevelR", 5);
    Set("GreyLevelG", 0);
    Set("GreyLevelB", 0);
    std::vector<int> glowing;
    // Eight steps for the eight subfields, one for each bit of a grey level.
    for (int step = 0; step < 8; ++step) {
        // The first step also pauses the time, as the next check expects; otherwise the two
        // pictures below would show different moments.
        QTest::mouseClick(form->SubfieldStepBtn, Qt::LeftButton);
        EXPECT_TRUE(HeardPressed(form->SubfieldPauseBtn));
        Settle(50);  // the clock's timer runs meanwhile
        const int weight = HeardWeight();
        const QImage lit = Cell();
        // Red goes to 0 for a dark picture of the same moment and back to 5 for the next step. Any
        // difference between the two pictures is then red's glow.
        Set("GreyLevelR", 0);
        const QImage dark = Cell();
        Set("GreyLevelR", 5);
        EXPECT_EQ(HeardWeight(), weight) << "the time moved while paused";
        if (lit != dark)
            glowing.push_back(weight);
    }
    // Sorted because the test asks which subfields glow, not in what order the period runs through
    // them.
    std::sort(glowing.begin(), glowing.end());
    EXPECT_EQ(glowing, (std::vector<int>{1, 4}));
}

// The lit subfields are the bits of the grey level: 5 is 4 + 1, 128 is a single bit and 255 is all
// eight. The glowing share grows by 0.1 per cent for each unit of weight, so 5 gives 0.5 and 255
// gives 25.5.
TEST_F(PlasmaSubfieldsTest, ReadoutsSpeakTheBitsTheLitSubfieldsAndTheGlowingShare)
{
    Set("GreyLevelR", 5);
    Set("GreyLevelG", 128);
    Set("GreyLevelB", 255);
    for (const char *line : {"Red: grey level 5, in binary 0 0 0 0 0 1 0 1", "Red, lit subfields: 1, 4",
                             "Red glows for: 0.5 per cent of the period", "Green: grey level 128, in binary 1 0 0 0 0 0 0 0",
                             "Green, lit subfields: 128", "Blue, lit subfields: 1, 2, 4, 8, 16, 32, 64, 128",
                             "Blue glows for: 25.5 per cent of the period"})
        ExpectSpoken(QString::fromUtf8(line));
    // Zero has no bit set, and the readout must say so in a word rather than end in an empty list.
    Set("GreyLevelR", 0);
    ExpectSpoken(QStringLiteral("Red, lit subfields: none"));
    EXPECT_TRUE(QAccessible::queryAccessibleInterface(form->VoltageView)->text(QAccessible::Description).contains(QStringLiteral("230 volts")));
}

// Space in the plasma window stops and starts the period's time; while it plays the present
// moment moves on.
TEST_F(PlasmaSubfieldsTest, SpaceInThePlasmaWindowPausesAndPlays)
{
    DisplaySurface *surface = form->PlasmaForm->Surface();
    // The key is meant for the picture's surface, so it takes the focus from the panel first.
    surface->setFocus();
    Settle();
    QTest::keyClick(surface, Qt::Key_Space);
    EXPECT_TRUE(HeardPressed(form->SubfieldPauseBtn));
    const double paused = form->CurrentPlasmaOptions().periodTimeUs;
    Settle(200);
    // Exact equality is right here: a paused time is not recalculated, so not even the last digit
    // may change.
    EXPECT_EQ(form->CurrentPlasmaOptions().periodTimeUs, paused);
    QTest::keyClick(surface, Qt::Key_Space);
    EXPECT_FALSE(HeardPressed(form->SubfieldPauseBtn));
    Settle(200);
    EXPECT_NE(form->CurrentPlasmaOptions().periodTimeUs, paused);
}

class GermanPlasmaSubfields : public PlasmaSubfieldsTest {
protected:
    void SetUp() override
    {
        // Installed before the panel is built, so its texts are German from the start.
        InstallLanguage(*qApp, QStringLiteral("de"));
        PlasmaSubfieldsTest::SetUp();
    }
    void TearDown() override
    {
        // The reverse of SetUp: the panel goes first, then the language, so later tests start
        // without the translation.
        PlasmaSubfieldsTest::TearDown();
        RemoveTranslations();
    }
};

TEST_F(GermanPlasmaSubfields, ReadoutsSpeakGerman)
{
    EXPECT_EQ(form->PageControl1->TabOf(form->MeasurePlasmaTab)->text(), QStringLiteral("Plasma messen"));
    Set("GreyLevelR", 5);
    ExpectSpoken(QStringLiteral("Rot: Graustufe 5, binär 0 0 0 0 0 1 0 1"));
    ExpectSpoken(QStringLiteral("Rot, leuchtende Teilbilder: 1, 4"));
    // The number follows the language too, with a decimal comma instead of a point.
    ExpectSpoken(QStringLiteral("Rot leuchtet: 0,5 Prozent der Periode"));
}
