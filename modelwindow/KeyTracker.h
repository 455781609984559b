#pragma once

#include "Navigation.h"

#include <QHash>
#include <QList>
#include <QObject>

class QWidget;

// Which keys are down right now in the main window, whichever of its widgets has the focus. Keys
// typed into a text input are its text, and a dialog's keys are the dialog's: neither moves the
// model. It forgets every key when the program loses the focus, since it cannot see a release
// that happens elsewhere.
class KeyTracker : public QObject {
    Q_OBJECT
public:
    // Watches every key event the application delivers; presses count in window alone.
    explicit KeyTracker(QWidget *window);
    ~KeyTracker() override;

    // None while Ctrl is held: the program's own shortcuts (Ctrl+S, Ctrl+Page Up...) must not
    // also move the model.
    HeldKeys NavigationKeys() const;
    // What a frame acts on: the keys held now and those pressed since the last frame took its
    // keys, so that a tap shorter than a frame still acts, once.
    HeldKeys TakeFrameKeys();
    // Taps made while no frame was drawing are not for the window that starts drawing now.
    void ForgetTaps();
    void ReleaseAll();
    // Whether Page Up and Page Down roll the model (they do unless something else uses them).
    void SetPageKeysRoll(bool roll);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    enum class Role { None, K, I, J, L, D, A, W, S, Q, E, MinusMain, MinusKeypad, PlusMain, PlusKeypad, PageUp, PageDown, R, Ctrl };
    static Role RoleOf(int key, bool keypad);
    bool Navigates(const QObject *receiver) const;
    static HeldKeys KeysOf(const QList<Role> &roles);

    // Keyed by the physical key, so a release still matches its press when a modifier
    // changed the key's meaning in between.
    QWidget *m_window;
    QHash<quint64, Role> m_held;
    QList<Role> m_pressedSinceFrame;  // never Ctrl, nor a key pressed with Ctrl
    bool m_pageKeysRoll = true;
};
