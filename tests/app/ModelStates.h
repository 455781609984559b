/*
 * Keeps one fixed state for each of the models tube, lcd and plasma, together with the helpers for
 * comparing two pictures of it. A test clicks the state's button, runs setPanel and assigns the
 * pose to the window; the command line gets renderArguments and the output of PoseArguments
 * instead. LargestDifference then tells how far the two pictures are apart. Each panel value
 * stands here twice, in setPanel and in renderArguments, and both have to change together.
 */
#pragma once

#include "ColorTrackBar.h"
#include "SettingsForm.h"
#include "SpinEdit.h"

#include <QCheckBox>
#include <QImage>
#include <QPushButton>
#include <QSlider>
#include <algorithm>
#include <cstdlib>

#include <QStringList>
#include <functional>
#include <vector>

// One state of each model, set once through the control panel and once as the command line's
// arguments, so that a window's picture and a rendered one can be compared.
struct ModelState {
    // Goes to the command line unchanged after --render and into the names of the saved files.
    const char *model;
    // A pointer to member, so the table can be built without a form and applied to whichever form
    // the test holds.
    QPushButton *TSettingsForm::*button;
    std::function<void(TSettingsForm &)> setPanel;
    QStringList renderArguments;
    ViewPose pose;
};

// The order matters to callers: tests take the tube with front(), the lcd with index 1 and the
// plasma with back().
inline std::vector<ModelState> ModelStates()
{
    return {
        {"tube", &TSettingsForm::SpeedButton1,
         [](TSettingsForm &f) {
             // A click toggles a check box, so LochmaskeCheck=1 in the arguments matches only if
             // the box was clear before.
             f.TVBtn->click();
             f.EinschaltenBtn->click();
             f.horizontalTrack->setValue(12);
             f.verticalTrack->setValue(-40);
             f.LochmaskeCheck->click();
             f.showCaptionsRoehre->click();
             f.KathodeCaption->click();
             f.ColorElectronsCheck->click();
             f.ColorTrackG->SetPosition(30);
         },
         {"--set", "TVBtn=1", "--set", "EinschaltenBtn=1", "--set", "horizontalTrack=12", "--set",
          "verticalTrack=-40", "--set", "LochmaskeCheck=1", "--set", "showCaptionsRoehre=1", "--set",
          "KathodeCaption=1", "--set", "ColorElectronsCheck=1", "--set", "ColorTrackG=30"},
         {20, -35, 5, 0.5f, 0, -12, 0.9f}},
        {"lcd", &TSettingsForm::SpeedButton2,
         [](TSettingsForm &f) {
             f.LCDTurnedOn->click();
             f.LCDLightProgress->setValue(4);
             f.LCDColorR->SetPosition(80);
             f.ShowPixelR->click();
             f.showCaptionsLCD->click();
         },
         {"--set", "LCDTurnedOn=1", "--set", "LCDLightProgress=4", "--set", "LCDColorR=80", "--set", "ShowPixelR=1",
          "--set", "showCaptionsLCD=1"},
         {15, -25, 0, -1, 0, -17.5f, 0.8f}},
        {"plasma", &TSettingsForm::SpeedButton3,
         [](TSettingsForm &f) {
             f.PlasmaPixelsX->setValue(2);
             f.PlasmaPixelsY->setValue(2);
             f.PlasmaTranslateLayers->setValue(80);
             f.showCaptionsPlasma->click();
         },
         {"--set", "PlasmaPixelsX=2", "--set", "PlasmaPixelsY=2", "--set", "PlasmaTranslateLayers=80", "--set",
          "showCaptionsPlasma=1"},
         {30, -20, 0, 0, 3, -17.5f, 2}},
    };
}

// --pose for the pose, every float written so that it reads back exactly.
inline QStringList PoseArguments(const ViewPose &pose)
{
    QStringList values;
    // Nine significant digits are enough to restore any float: 0.9f is written as 0.899999976 and
    // reads back as the same value.
    for (float value : {pose.RotationX, pose.RotationY, pose.RotationZ, pose.TranslationX, pose.TranslationY,
                        pose.TranslationZ, pose.Scale})
        values << QString::number(value, 'g', 9);
    return {QStringLiteral("--pose"), values.join(QLatin1Char(','))};
}

// The largest difference of any channel of any pixel, -1 when the sizes differ.
inline int LargestDifference(const QImage &a, const QImage &b)
{
    // A file that could not be loaded has size 0x0, so comparing it with a real frame gives -1 and
    // fails a check for 0.
    if (a.size() != b.size())
        return -1;
    // RGB32 stores one QRgb per pixel, which the scan line casts below rely on. Alpha plays no
    // part in the comparison.
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32);
    int largest = 0;
    for (int row = 0; row < x.height(); ++row) {
        const auto *p = reinterpret_cast<const QRgb *>(x.constScanLine(row));
        const auto *q = reinterpret_cast<const QRgb *>(y.constScanLine(row));
        for (int column = 0; column < x.width(); ++column)
            largest = std::max({largest, std::abs(qRed(p[column]) - qRed(q[column])),
                                std::abs(qGreen(p[column]) - qGreen(q[column])),
                                std::abs(qBlue(p[column]) - qBlue(q[column]))});
    }
    return largest;
}
