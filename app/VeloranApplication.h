#pragma once

#include <QApplication>

// The application object. An error escaping an event handler is shown in a dialog and the
// program goes on, instead of ending.
class VeloranApplication : public QApplication {
    Q_OBJECT
public:
    VeloranApplication(int &argc, char **argv);
    bool notify(QObject *receiver, QEvent *event) override;
};

// Chooses Qt's Fusion style for the application object made next, unless -style or
// QT_STYLE_OVERRIDE asks for another.
void PreferFusionStyle();
