#pragma once

#include "Navigation.h"

#include <QHash>
#include <QObject>

// Which keys are down right now, whatever widget of the program has the focus. It forgets every
// key when the program loses the focus, since it cannot see a release that happens elsewhere.
class KeyTracker : public QObject {
    Q_OBJECT
public:
    // Watches every key event the application delivers.
    explicit KeyTracker(QObject *parent = nullptr);
    ~KeyTracker() override;

    // None while Ctrl is held: the program's own shortcuts (Ctrl+S, Ctrl+Page Up...) must not
    // also move the model.
    HeldKeys NavigationKeys() const;
    void ReleaseAll();
    // Whether Page Up and Page Down roll the model (they do unless something else uses them).
    void SetPageKeysRoll(bool roll);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    enum class Role { None, K, I, J, L, D, A, W, S, Q, E, MinusMain, MinusKeypad, PlusMain, PlusKeypad, PageUp, PageDown, R, Ctrl };
    static Role RoleOf(int key, bool keypad);

    // Keyed by the physical key, so a release still matches its press when a modifier
    // changed the key's meaning in between.
    QHash<quint64, Role> m_held;
    bool m_pageKeysRoll = true;
};
