/*
 * Wires the controls of the settings form to its handler methods, all in one pass. Buttons,
 * sliders, check boxes, colour bars and timers must exist before ConnectHandlers runs, because
 * each connection takes the pointer as it is at that moment. Where one signal has two handlers,
 * they run in the order they are connected here. A second call would connect the handlers twice,
 * so one call per form is the rule.
 */
#include "SettingsForm.h"

#include "ColorTrackBar.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QPushButton>
#include <QSlider>
#include <QTimer>

void TSettingsForm::ConnectHandlers()
{
    // Groups 7 and 8 always have exactly one button down.
    for (auto [first, second] : {std::pair{BraunBtn, TVBtn}, std::pair{viewOrtho, viewPerspective}}) {
        // The form owns the group, but the group does not own its buttons. Exclusive means that
        // pressing one button raises the other, and that a click on the pressed one leaves it
        // down.
        auto *group = new QButtonGroup(this);
        group->setExclusive(true);
        group->addButton(first);
        group->addButton(second);
    }
    // These connections must come before the SpeedButton handlers below. ScreenTypeClick first
    // raises the other two buttons, then SwitchDisplay opens or closes windows. In the reverse
    // order, a window that failed to open would already have raised its button, and
    // ScreenTypeClick would then leave the others down. Raising a button by setChecked emits no
    // clicked signal, so no further switch starts.
    for (QPushButton *screenType : {SpeedButton1, SpeedButton2, SpeedButton3})
        connect(screenType, &QPushButton::clicked, this, [this, screenType] { ScreenTypeClick(screenType); });

    connect(SpeedButton1, &QPushButton::clicked, this, &TSettingsForm::SpeedButton1Click);
    connect(SpeedButton2, &QPushButton::clicked, this, &TSettingsForm::SpeedButton2Click);
    connect(SpeedButton3, &QPushButton::clicked, this, &TSettingsForm::SpeedButton3Click);
    connect(Button7, &QPushButton::clicked, this, &TSettingsForm::Button7Click);
    connect(Button1, &QPushButton::clicked, this, &TSettingsForm::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TSettingsForm::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TSettingsForm::Button3Click);
    connect(Button4, &QPushButton::clicked, this, &TSettingsForm::Button4Click);
    connect(Button5, &QPushButton::clicked, this, &TSettingsForm::Button5Click);
    connect(Button6, &QPushButton::clicked, this, &TSettingsForm::Button6Click);
    connect(Button8, &QPushButton::clicked, this, &TSettingsForm::Button8Click);
    connect(viewOrtho, &QPushButton::clicked, this, &TSettingsForm::viewOrthoClick);
    connect(viewPerspective, &QPushButton::clicked, this, &TSettingsForm::viewPerspectiveClick);
    connect(PositionsTmr, &QTimer::timeout, this, &TSettingsForm::PositionsTmrTimer);

    // valueChanged reports keyboard, wheel and setValue changes as well as drags, so the handler
    // also runs when code moves the slider.
    connect(horizontalTrack, &QSlider::valueChanged, this, &TSettingsForm::horizontalTrackChange);
    connect(verticalTrack, &QSlider::valueChanged, this, &TSettingsForm::verticalTrackChange);
    connect(BraunBtn, &QPushButton::clicked, this, &TSettingsForm::BraunBtnClick);
    connect(TVBtn, &QPushButton::clicked, this, &TSettingsForm::TVBtnClick);
    connect(EinschaltenBtn, &QPushButton::clicked, this, &TSettingsForm::EinschaltenBtnClick);
    // toggled also fires when code calls setChecked with a new state, unlike clicked.
    connect(KathodeCaption, &QCheckBox::toggled, this, &TSettingsForm::KathodeCaptionClick);
    connect(AnodeCaption, &QCheckBox::toggled, this, &TSettingsForm::AnodeCaptionClick);
    connect(AblenkungCaption, &QCheckBox::toggled, this, &TSettingsForm::AblenkungCaptionClick);
    connect(LeuchtschirmCaption, &QCheckBox::toggled, this, &TSettingsForm::LeuchtschirmCaptionClick);
    connect(AblenkungSpeedTrack, &QSlider::valueChanged, this, &TSettingsForm::AblenkungSpeedTrackChange);
    connect(AutoAblenkungTmr, &QTimer::timeout, this, &TSettingsForm::AutoAblenkungTmrTimer);

    connect(LCDColorR, &ColorTrackBar::PositionChanged, this, &TSettingsForm::LCDColorRPosChange);
    connect(LCDColorG, &ColorTrackBar::PositionChanged, this, &TSettingsForm::LCDColorGPosChange);
    connect(LCDColorB, &ColorTrackBar::PositionChanged, this, &TSettingsForm::LCDColorBPosChange);
    // clicked fires for the user's own clicks but not for setChecked, so setting this box from
    // code does not reach the LCD window.
    connect(fullSizedPixels, &QCheckBox::clicked, this, &TSettingsForm::fullSizedPixelsClick);
}
