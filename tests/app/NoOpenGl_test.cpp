// Runs on a display without OpenGL (ctest sets QT_XCB_GL_INTEGRATION=none).
#include "PanelFixture.h"

#include "BraunForm.h"
#include "LCDForm.h"
#include "ModelArea.h"
#include "PageControl.h"
#include "PlasmaForm.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>

// Clicks each model's button in turn and expects a message box, no window and an unchanged panel.
// The click does not return while the box is open, so the timer that answers it must be started
// first.
TEST_F(PanelTest, WithoutOpenGlAModelWindowSaysWhatIsMissingAndThePanelGoesOn)
{
    struct Case {
        QPushButton *TSettingsForm::*button;
        const char *windowName;
    };
    for (const Case &kind : {Case{&TSettingsForm::SpeedButton1, "Braun Tube"}, Case{&TSettingsForm::SpeedButton2, "TFT/LCD"},
                             Case{&TSettingsForm::SpeedButton3, "Plasma"}}) {
        SCOPED_TRACE(kind.windowName);
        // Stays empty if no box was read, and then the text checks below fail.
        QString shown;
        // The box is modal: read and close it from inside its own event loop.
        QTimer::singleShot(200, [&] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                shown = box->text();
                box->accept();
            }
        });
        Click(form.get()->*kind.button);
        EXPECT_TRUE(shown.contains(kind.windowName)) << shown.toStdString();
        EXPECT_TRUE(shown.contains("OpenGL"));
        EXPECT_TRUE(shown.contains("LIBGL_ALWAYS_SOFTWARE=1"));
        EXPECT_TRUE(shown.contains("libgl1-mesa-dri"));
        // The failed opening must leave nothing behind: the button is up again, the form pointers
        // are null and the model's option pages stay hidden.
        EXPECT_FALSE((form.get()->*kind.button)->isChecked());
        EXPECT_FALSE(form->BraunForm || form->LCDForm || form->PlasmaForm);
        EXPECT_TRUE(form->MdiArea()->subWindowList().isEmpty());
        EXPECT_FALSE(form->PageControl1->IsTabVisible(form->OptionsTube));
        EXPECT_FALSE(form->PageControl1->IsTabVisible(form->OptionsLCD));
        EXPECT_FALSE(form->PageControl1->IsTabVisible(form->OptionsPlasma));
    }
    // The main window is still on the screen, not black.
    const QImage shot = form->screen()->grabWindow(0, form->x(), form->y(), form->width(), form->height()).toImage();
    // Counts pixels with a grey value below 40. Fewer than half may be that dark, and an empty
    // shot fails too, because 0 is not less than 0.
    int dark = 0;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            dark += qGray(shot.pixel(x, y)) < 40;
    EXPECT_LT(dark, shot.width() * shot.height() / 2);
}
