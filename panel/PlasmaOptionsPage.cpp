/*
 * Builds the controls for the plasma grid and copies their state into the options. BuildPlasmaPage
 * has to run before ReadPlasmaOptions, because the widget pointers start as null and are read
 * without a test. A key filter on the two pixel-count fields drops unwanted characters before the
 * text changes.
 */
#include "PlasmaOptionsPage.h"

#include "ControlRanges.h"
#include "PanelTranslations.h"
#include "PixelCountField.h"
#include "Placement.h"
#include "SpinEdit.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>

namespace {

// Lets only digits and backspace through to a pixel-count field's text.
class DigitFilter : public QObject {
public:
    using QObject::QObject;

protected:
    // Returning true swallows the event and false lets it go on to the watched line edit. Events
    // other than key presses are left to the base class.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return QObject::eventFilter(watched, event);
        // The type test above is what makes this cast valid.
        const auto *key = static_cast<QKeyEvent *>(event);
        switch (key->key()) {
        case Qt::Key_Backspace:
        case Qt::Key_Delete:
        case Qt::Key_Tab:
        case Qt::Key_Backtab: return false;  // editing and focus keys type no character
        default: break;
        }
        const QString text = key->text();
        if (text.isEmpty()) {
            // Navigation keys (arrows, Tab, Home) carry no character and move, not type.
            return key->modifiers().testFlag(Qt::ControlModifier);
        }
        // A null character from FilterPixelCountKey means the key is refused, so the comparison
        // gives true and the press is swallowed. Only the first character of the key's text is
        // looked at.
        return FilterPixelCountKey(text.at(0)) == QChar(0);
    }
};

} // namespace

void PlasmaOptionsPage::BuildPlasmaPage(QWidget *page, PanelTranslations &texts)
{
    // The label starts empty and gets its words from texts; QT_TR_NOOP only marks the source
    // string for extraction and does not translate it.
    auto *label5 = texts.SizedCaption(PlaceLabel<QLabel>(page, 16, 25, QString()), QT_TR_NOOP("Pixel X"));
    PlasmaPixelsX = Named("PlasmaPixelsX", Place<SpinEdit>(page, 53, 22, 121, 22, PlasmaPixelsRange.minimum, PlasmaPixelsRange.maximum, 1));
    auto *label6 = texts.SizedCaption(PlaceLabel<QLabel>(page, 16, 53, QString()), QT_TR_NOOP("Pixel Y"));
    PlasmaPixelsY = Named("PlasmaPixelsY", Place<SpinEdit>(page, 53, 50, 121, 22, PlasmaPixelsRange.minimum, PlasmaPixelsRange.maximum, 1));
    HideRibs = Named("HideRibs", texts.Captioned(Place<QCheckBox>(page, 3, 83, 190, 26), QT_TR_NOOP("Partly Hide Ribs")));
    showCaptionsPlasma = Named("showCaptionsPlasma", texts.Captioned(Place<QCheckBox>(page, 3, 133, 97, 17), QT_TR_NOOP("Captions")));
    auto *label7 = texts.SizedCaption(PlaceLabel<QLabel>(page, 34, 181, QString()), QT_TR_NOOP("Adjust Layers"));
    PlasmaTranslateLayers = Named("PlasmaTranslateLayers", PlaceTrack(page, 24, 200, 150, 45, LayerShiftRange.minimum, LayerShiftRange.maximum, 0, 10));

    label5->setBuddy(PlasmaPixelsX);
    label6->setBuddy(PlasmaPixelsY);
    label7->setBuddy(PlasmaTranslateLayers);
    texts.AccessibleName(PlasmaPixelsX, QT_TR_NOOP("Pixel X"));
    texts.AccessibleName(PlasmaPixelsY, QT_TR_NOOP("Pixel Y"));
    texts.AccessibleName(PlasmaTranslateLayers, QT_TR_NOOP("Adjust Layers"));
    // The filter watches the line edit inside the field, so SpinEdit must have a QLineEdit child.
    // The field is the filter's parent and deletes it.
    for (SpinEdit *field : {PlasmaPixelsX, PlasmaPixelsY})
        field->findChild<QLineEdit *>()->installEventFilter(new DigitFilter(field));
}

// Writes just these five members and leaves the others as they were, so another page can fill its
// own part of the same options.
void PlasmaOptionsPage::ReadPlasmaOptions(PlasmaOptions &options) const
{
    options.pixelsX = PlasmaPixelsX->TextValue();
    options.pixelsY = PlasmaPixelsY->TextValue();
    options.translateLayers = PlasmaTranslateLayers->value();
    options.hideRibs = HideRibs->isChecked();
    options.showCaptions = showCaptionsPlasma->isChecked();
}
