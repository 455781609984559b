#pragma once

#include <QFrame>
#include <functional>

class QLabel;
class QPushButton;
class QTimer;

// A brief line across the top of the model area: what just happened, with one thing to do about
// it. It goes by itself after a while, or with its close button.
class Notice : public QFrame {
    Q_OBJECT
public:
    static constexpr int ShownMs = 15000;

    explicit Notice(QWidget *parent);

    void Show(const QString &text, const QString &actionCaption, std::function<void()> action);

    QLabel *Text = nullptr;
    QPushButton *ActionButton = nullptr;
    QPushButton *CloseButton = nullptr;

private:
    QTimer *m_hide;
    std::function<void()> m_action;
};
