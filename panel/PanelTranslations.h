#pragma once

#include <QCoreApplication>
#include <functional>

class QLabel;
class QWidget;

// How a page's texts follow the panel's language: the panel runs each function now and again
// after every change. All of the panel's texts are translated in one context, the main window's.
class PanelTranslations {
    Q_DECLARE_TR_FUNCTIONS(TSettingsForm)
public:
    virtual void KeepTranslated(std::function<void()> translate) = 0;

    template <typename Control>
    Control *Captioned(Control *control, const char *source)
    {
        KeepTranslated([control, source] { control->setText(tr(source)); });
        return control;
    }
    QLabel *SizedCaption(QLabel *label, const char *source);  // sized to its text, as PlaceLabel does
    void AccessibleName(QWidget *control, const char *source);

protected:
    ~PanelTranslations() = default;
};
