// Opens the real main window under the current display, sets the models up as the README shows
// them and saves screenshots. Usage: veloran_screenshots OUTPUT_FOLDER
#include "BraunForm.h"
#include "ColorTrackBar.h"
#include "LCDForm.h"
#include "Language.h"
#include "PageControl.h"
#include "PlasmaForm.h"
#include "SettingsForm.h"
#include "SpinEdit.h"
#include "SurfaceFormat.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QPushButton>
#include <QSlider>
#include <cstdio>

namespace {

// Keeps handling events while it waits, so the window can go on showing, animating and repainting;
// a plain sleep would freeze it. The last batch of events may carry it slightly past the given
// time.
void Settle(int milliseconds)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < milliseconds)
        QApplication::processEvents(QEventLoop::AllEvents, 10);
}

// Writes straight into the window's pose and leaves RotationZ and the translations as they were.
void Turn(DisplayWindow *window, float rotationX, float rotationY, float scale)
{
    window->Pose().RotationX = rotationX;
    window->Pose().RotationY = rotationY;
    window->Pose().Scale = scale;
}

} // namespace

int main(int argc, char **argv)
{
    UseVeloranSurfaceFormat();
    QApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_FOLDER\n", argv[0]);
        return 2;
    }
    // In the system's language, as the program itself starts: LANG=de_DE.UTF-8 for the German ones.
    InstallLanguage(application, ChooseLanguage(QString(), QLocale::system()));
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    TSettingsForm form;
    form.resize(1100, 700);
    form.show();
    // Lets the window appear and take its size before the first controls are used.
    Settle(500);
    bool saved = true;
    // Waits first so that the changes made just before can reach the screen, then grabs the whole
    // form. Saving stands left of && so that a failed picture does not stop the later ones.
    const auto shoot = [&](const char *name) {
        Settle(1500);
        saved = form.grab().save(folder.filePath(QString::fromLatin1(name))) && saved;
    };

    // Controls are clicked as a user would, so their handlers run. A click on a checkable control
    // flips it, so the result depends on its state at that moment.
    form.SpeedButton1->click();
    form.EinschaltenBtn->click();
    form.horizontalTrack->setValue(40);
    form.verticalTrack->setValue(60);
    Turn(form.BraunForm, 25, -35, 0.9f);
    form.PageControl1->SetActivePage(form.StrahlenRoehreTab);
    shoot("tube-braun-beam.png");

    // Goes on in the same form: whatever the first picture set and this part does not change still
    // holds, so the order of the parts matters.
    form.TVBtn->click();
    form.horizontalTrack->setValue(-12);
    form.verticalTrack->setValue(30);
    form.LochmaskeCheck->click();
    form.showCaptionsRoehre->click();
    form.KathodeCaption->click();
    form.AnodeCaption->click();
    form.AblenkungCaption->click();
    form.LeuchtschirmCaption->click();
    form.ColorElectronsCheck->click();
    Turn(form.BraunForm, 15, -50, 1.0f);
    form.PageControl1->SetActivePage(form.OptionsTube);
    shoot("tube-television-mask.png");

    form.SpeedButton2->click();
    form.LCDTurnedOn->click();
    form.LCDLightProgress->setValue(5);
    // Three different levels, full, half and none, keep the colour channels distinguishable in the
    // picture.
    form.LCDColorR->SetPosition(100);
    form.LCDColorG->SetPosition(50);
    form.LCDColorB->SetPosition(0);
    form.ShowPixelR->click();
    form.ShowPixelB->click();
    form.showCaptionsLCD->click();
    Turn(form.LCDForm, 20, -25, 0.8f);
    form.PageControl1->SetActivePage(form.StrahlenLCDTab);
    shoot("lcd-light-stages.png");

    form.SpeedButton3->click();
    form.PlasmaPixelsX->setValue(3);
    form.PlasmaPixelsY->setValue(2);
    form.PlasmaTranslateLayers->setValue(100);
    form.showCaptionsPlasma->click();
    Turn(form.PlasmaForm, 30, -20, 0.9f);
    // Set separately because Turn does not touch the translation.
    form.PlasmaForm->Pose().TranslationY = 2;
    form.PageControl1->SetActivePage(form.OptionsPlasma);
    shoot("plasma-cells.png");
    return saved ? 0 : 1;
}
