/*
 * Checks the tube section of the panel: the deflection tracks with their ranges and labels, the
 * buttons that rename themselves, the automatic sweep, and the options gathered from the controls.
 * A track takes on the range of the chosen tube kind only in its change handler, and only while a
 * tube window is open. Many expectations therefore depend on whether a value really changed, since
 * QSlider sends no signal when set to the value it already has.
 */
#include "PanelFixture.h"

#include "BraunForm.h"
#include "SpinEdit.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QTimer>

namespace {

struct TrackState {
    int minimum, maximum, position;
    bool operator==(const TrackState &) const = default;
};

// Taking range and position together lets one comparison show that a handler changed both, or
// neither.
TrackState StateOf(const QSlider *track)
{
    return {track->minimum(), track->maximum(), track->value()};
}

} // namespace

TEST_F(PanelTest, DeflectionTracksTakeTheTubeKindsRangeAndLabel)
{
    Click(form->SpeedButton1);
    form->horizontalTrack->setValue(-37);
    EXPECT_EQ(form->horizontalLbl->text(), "Beam Deflection horizontal: -37%");

    form->horizontalTrack->setValue(80);
    Click(form->TVBtn);
    // The click resets the track; narrowing the range runs the handler nested.
    EXPECT_EQ(StateOf(form->horizontalTrack), (TrackState{-29, 29, 0}));
    EXPECT_EQ(form->horizontalLbl->text(), "Beam Deflection horizontal: 0%");
    // A track already at 0 keeps its range until it moves.
    EXPECT_EQ(StateOf(form->verticalTrack), (TrackState{-100, 100, 0}));
    form->verticalTrack->setValue(45);
    EXPECT_EQ(StateOf(form->verticalTrack), (TrackState{-89, 89, 45}));
    // The label shows the share of the maximum, rounded to the nearest percent: 45 of 89 is 50.6
    // and gives 51%, and 10 of 29 is 34.5 less a little and gives 34%.
    EXPECT_EQ(form->verticalLbl->text(), "Beam Deflection Vertical: 51%");
    form->horizontalTrack->setValue(10);
    EXPECT_EQ(form->horizontalLbl->text(), "Beam Deflection horizontal: 34%");

    // Back at 0, the vertical track is not changed by the reset that comes with the next click, so
    // it keeps -89 to 89. The horizontal one goes from 10 to 0 and widens at once.
    form->verticalTrack->setValue(0);
    Click(form->BraunBtn);
    EXPECT_EQ(StateOf(form->horizontalTrack), (TrackState{-100, 100, 0}));
    EXPECT_EQ(StateOf(form->verticalTrack), (TrackState{-89, 89, 0}));
    form->verticalTrack->setValue(1);
    EXPECT_EQ(StateOf(form->verticalTrack), (TrackState{-100, 100, 1}));
}

TEST_F(PanelTest, DeflectionTracksChangeNothingElseWhileNoTubeIsOpen)
{
    Click(form->TVBtn);
    form->horizontalTrack->setValue(60);
    EXPECT_EQ(StateOf(form->horizontalTrack), (TrackState{-100, 100, 60}));
    EXPECT_EQ(form->horizontalLbl->text(), "Horizontal Deflection");
    Click(form->SpeedButton1);
    // 61 differs from the present 60, so the handler is sure to run. It narrows the range to 29,
    // the slider pulls its value down to that, and the label reads 100%.
    form->horizontalTrack->setValue(61);
    EXPECT_EQ(StateOf(form->horizontalTrack), (TrackState{-29, 29, 29}));
    EXPECT_EQ(form->horizontalLbl->text(), "Beam Deflection horizontal: 100%");
}

TEST_F(PanelTest, PowerAndCaptionBoxesRenameThemselves)
{
    Click(form->EinschaltenBtn);
    EXPECT_EQ(form->EinschaltenBtn->text(), "Turn Off!");
    EXPECT_TRUE(form->CurrentTubeOptions().powerOn);
    Click(form->EinschaltenBtn);
    EXPECT_EQ(form->EinschaltenBtn->text(), "Turn On!");

    struct Case {
        QCheckBox *box;
        const char *checked, *unchecked;
    };
    for (const Case &c : {Case{form->KathodeCaption, "Cathode", "1"}, Case{form->AnodeCaption, "Anode", "2"},
                          Case{form->AblenkungCaption, "Electrodes", "3"},
                          Case{form->LeuchtschirmCaption, "Fluorescent Screen", "4"}}) {
        Click(c.box);
        EXPECT_EQ(c.box->text(), c.checked);
        Click(c.box);
        EXPECT_EQ(c.box->text(), c.unchecked);
    }
}

TEST_F(PanelTest, AutomaticDeflectionSweepsRowByRowAtTheIntervalTrackSpeed)
{
    // QTimer intervals are in milliseconds, and the speed track's value is passed on unscaled.
    EXPECT_EQ(form->AutoAblenkungTmr->interval(), 50);
    form->AblenkungSpeedTrack->setValue(250);
    EXPECT_EQ(form->AutoAblenkungTmr->interval(), 250);
    form->AutoAblenkungTmr->stop();  // the ticks below are the test's own

    Click(form->SpeedButton1);
    form->horizontalTrack->setValue(98);
    form->AutoAblenkungStep->setValue(3);
    form->AutoAblenkungTmrTimer();
    EXPECT_EQ(form->horizontalTrack->value(), 98) << "does nothing while the button is up";

    Click(form->AutoAblenkung);
    // 98 + 3 would be 101, past the end, so the beam stops at 100 in the same row. Only the next
    // tick returns it to -100 and lowers the row by the step, to -3.
    form->AutoAblenkungTmrTimer();
    EXPECT_EQ(StateOf(form->horizontalTrack).position, 100);
    EXPECT_EQ(StateOf(form->verticalTrack).position, 0);
    form->AutoAblenkungTmrTimer();
    EXPECT_EQ(StateOf(form->horizontalTrack).position, -100);
    EXPECT_EQ(StateOf(form->verticalTrack).position, -3);

    // With the beam at the end of the last row, the next tick must restart the sweep at the left
    // of the top row, which is 100.
    form->horizontalTrack->setValue(100);
    form->verticalTrack->setValue(-100);
    form->AutoAblenkungTmrTimer();
    EXPECT_EQ(StateOf(form->horizontalTrack).position, -100);
    EXPECT_EQ(StateOf(form->verticalTrack).position, 100);
    EXPECT_EQ(form->verticalLbl->text(), "Beam Deflection Vertical: 100%");
}

TEST_F(PanelTest, TubeOptionsReadTheControls)
{
    // No tube window is opened in this test, so the options come from the controls alone.
    const TubeOptions defaults = form->CurrentTubeOptions();
    EXPECT_TRUE(defaults.braunTube);
    EXPECT_EQ(defaults.beamProgress, 3);
    EXPECT_EQ(defaults.colorB, 100);
    EXPECT_EQ(defaults.horizontalMax, 100);
    Click(form->TVBtn);
    Click(form->LochmaskeCheck);
    form->TubeLightProgress->setValue(1);
    const TubeOptions changed = form->CurrentTubeOptions();
    EXPECT_FALSE(changed.braunTube);
    EXPECT_TRUE(changed.shadowMask);
    EXPECT_EQ(changed.beamProgress, 1);
}
