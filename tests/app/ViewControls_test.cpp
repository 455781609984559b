/*
 * Checks the controls that act on how models are viewed: the preset buttons, the two projection
 * buttons and the text readout of the pose. The presets write to the pose of the open windows, and
 * the readout formats a pose on each timer tick. The tests change poses directly through Pose()
 * and call the tick handler themselves to make the results predictable.
 */
#include "PanelFixture.h"

#include "BraunForm.h"
#include "LCDForm.h"
#include "PlasmaForm.h"
#include "PoseReadout.h"

#include <QCheckBox>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTimer>

TEST_F(PanelTest, PresetsTurnEveryOpenWindowAndKeepTheirTranslations)
{
    Click(form->SpeedButton1);
    // All three windows have to be open together, because the vector below holds a pointer to each
    // and the loops use them.
    Click(form->SpeedButton2, true);
    Click(form->SpeedButton3, true);
    std::vector<DisplayWindow *> windows{form->BraunForm, form->LCDForm, form->PlasmaForm};
    // Moved away from the initial pose so that a preset touching the translations would show.
    for (DisplayWindow *window : windows)
        window->Pose().TranslationX = 3.25f;

    struct Case {
        QPushButton *button;
        float x, y, z;
    };
    const Case cases[] = {{form->Button1, 90, 0, 0},  {form->Button2, -90, 0, 0}, {form->Button3, 0, -90, 0},
                          {form->Button4, 0, 90, 0},  {form->Button5, 0, 180, 0}, {form->Button6, 45, -45, 0},
                          {form->Button8, 0, 0, 0}};
    for (const Case &c : cases) {
        // Every preset expects a Z rotation of 0, so without this nonzero start a preset that left
        // Z alone would pass unnoticed.
        for (DisplayWindow *window : windows)
            window->Pose().RotationZ = 7;
        c.button->click();
        for (DisplayWindow *window : windows) {
            const ViewPose pose = window->Pose();
            EXPECT_EQ(pose.RotationX, c.x) << c.button->text().toStdString();
            EXPECT_EQ(pose.RotationY, c.y) << c.button->text().toStdString();
            EXPECT_EQ(pose.RotationZ, c.z) << c.button->text().toStdString();
            // Each display kind has its own initial pose, so the expected depth and scale are
            // looked up per window.
            const ViewPose initial = InitialPose(window->Kind());
            EXPECT_EQ(pose.TranslationX, 3.25f);
            EXPECT_EQ(pose.TranslationZ, initial.TranslationZ);
            EXPECT_EQ(pose.Scale, initial.Scale);
        }
    }
}

TEST_F(PanelTest, PresetWithNoWindowOpenDoesNothing)
{
    // With no window there is no pose to turn, and the click must not open one either.
    form->Button1->click();
    EXPECT_FALSE(form->BraunForm || form->LCDForm || form->PlasmaForm);
}

TEST_F(PanelTest, ProjectionButtonsKeepOneDownAndDriveThe3DModelBox)
{
    Click(form->viewPerspective);
    EXPECT_TRUE(form->viewPerspective->isChecked());
    EXPECT_FALSE(form->viewOrtho->isChecked());
    EXPECT_TRUE(form->Model3DCheck->isChecked());
    Click(form->viewOrtho);
    // The second click lands on a button that is already down and must not release it, so one
    // projection stays chosen.
    Click(form->viewOrtho);
    EXPECT_TRUE(form->viewOrtho->isChecked());
    EXPECT_FALSE(form->viewPerspective->isChecked());
    EXPECT_FALSE(form->Model3DCheck->isChecked());
}

TEST_F(PanelTest, ReadoutShowsTheLastOpenKindAndKeepsItsTextAfterClosing)
{
    // The expected texts use a point as decimal separator, which a system locale with a comma
    // would break.
    QLocale::setDefault(QLocale::c());
    form->PositionsTmr->stop();  // the ticks below are the test's own
    Click(form->SpeedButton1);
    form->PositionsTmrTimer();
    EXPECT_EQ(form->PositionsCaption(), PoseReadoutText(InitialPose(DisplayKind::Tube), QLatin1Char('.')));
    EXPECT_TRUE(form->PositionsCaption().endsWith("Translation Z: -12\n\rScalation: 0.899999976158142"));
    // The heading, three rotations, three translations and the scale make eight lines, hence seven
    // breaks. The caption separates them with "\n\r", but the label must receive them without the
    // carriage returns.
    EXPECT_EQ(form->PositionsLbl->text().count('\n'), 7);
    EXPECT_FALSE(form->PositionsLbl->text().contains('\r'));

    Click(form->SpeedButton3, true);
    // The tube is still open, so finding 12.5 in the next text shows that the readout now follows
    // the plasma.
    form->PlasmaForm->Pose().RotationY = 12.5f;
    form->PositionsTmrTimer();
    EXPECT_TRUE(form->PositionsCaption().contains("Rotation Y: 12.5\n\r"));
    EXPECT_TRUE(form->PositionsCaption().endsWith("Scalation: 2.5"));

    const QString shown = form->PositionsCaption();
    // Both windows are closed here, and a tick without a window must leave the last text standing.
    Click(form->SpeedButton3);
    Click(form->SpeedButton1);
    form->PositionsTmrTimer();
    EXPECT_EQ(form->PositionsCaption(), shown);
}
