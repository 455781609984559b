#include "SettingsForm.h"

TSettingsForm::TSettingsForm(QWidget *parent) : QMainWindow(parent)
{
    setWindowTitle(QStringLiteral("Presentation: Veloran - Main Window"));
}
