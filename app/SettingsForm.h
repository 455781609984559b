#pragma once

#include <QMainWindow>

// The main window: control panel and the frame the model windows open in.
class TSettingsForm : public QMainWindow {
    Q_OBJECT
public:
    explicit TSettingsForm(QWidget *parent = nullptr);
};
