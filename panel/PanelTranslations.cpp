/*
 * Hands KeepTranslated functions that look the text up anew at each run; they hold plain pointers,
 * so widget and source text must outlive them.
 */
#include "PanelTranslations.h"

#include <QLabel>

QLabel *PanelTranslations::SizedCaption(QLabel *label, const char *source)
{
    KeepTranslated([label, source] {
        label->setText(tr(source));
        label->adjustSize();
    });
    return label;
}

void PanelTranslations::AccessibleName(QWidget *control, const char *source)
{
    KeepTranslated([control, source] { control->setAccessibleName(tr(source)); });
}
