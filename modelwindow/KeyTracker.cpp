/*
 * Turns the application's key events into the set of navigation keys a frame acts on. An
 * application-wide event filter files each accepted press under its physical key in m_held and,
 * when Ctrl plays no part in it, also as a tap in m_pressedSinceFrame; a release removes only the
 * held entry. NavigationKeys reads the held keys and changes nothing, while TakeFrameKeys adds the
 * taps and uses them up, so it is meant to be called once per frame. Both go through KeysOf, which
 * reports no key at all while Ctrl is held.
 */
#include "KeyTracker.h"

#include "TextInput.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QWidget>

KeyTracker::KeyTracker(QWidget *window) : QObject(window), m_window(window)
{
    qApp->installEventFilter(this);
}

KeyTracker::~KeyTracker()
{
    qApp->removeEventFilter(this);
}

void KeyTracker::ReleaseAll()
{
    m_held.clear();
    m_pressedSinceFrame.clear();
}

void KeyTracker::ForgetTaps()
{
    m_pressedSinceFrame.clear();
}

void KeyTracker::SetPageKeysRoll(bool roll)
{
    m_pageKeysRoll = roll;
    if (!roll) {
        const auto isPageKey = [](Role role) { return role == Role::PageUp || role == Role::PageDown; };
        // eventFilter refuses new page key presses from now on, but one that is already down would
        // go on rolling the model until its release, so it is dropped here too.
        m_held.removeIf([&](const auto &held) { return isPageKey(held.value()); });
        m_pressedSinceFrame.removeIf(isPageKey);
    }
}

// Gives both symbols of a plus or minus key the same role, so Shift makes no difference: on a US
// keyboard "=" and "+" are one key and both become PlusMain. The keypad flag matters for these
// keys alone.
KeyTracker::Role KeyTracker::RoleOf(int key, bool keypad)
{
    switch (key) {
    case Qt::Key_K: return Role::K;
    case Qt::Key_I: return Role::I;
    case Qt::Key_J: return Role::J;
    case Qt::Key_L: return Role::L;
    case Qt::Key_D: return Role::D;
    case Qt::Key_A: return Role::A;
    case Qt::Key_W: return Role::W;
    case Qt::Key_S: return Role::S;
    case Qt::Key_Q: return Role::Q;
    case Qt::Key_E: return Role::E;
    case Qt::Key_R: return Role::R;
    case Qt::Key_PageUp: return Role::PageUp;
    case Qt::Key_PageDown: return Role::PageDown;
    case Qt::Key_Control: return Role::Ctrl;
    case Qt::Key_Minus:
    case Qt::Key_Underscore: return keypad ? Role::MinusKeypad : Role::MinusMain;
    case Qt::Key_Plus:
    case Qt::Key_Equal: return keypad ? Role::PlusKeypad : Role::PlusMain;
    default: return Role::None;
    }
}

bool KeyTracker::Navigates(const QObject *receiver) const
{
    // A key reaches the window's QWindow before its widget; only the widget tells where it goes.
    // A key a text input let pass on to its parents is still typed.
    const auto *widget = qobject_cast<const QWidget *>(receiver);
    // window() climbs to the top-level widget, so a dialog fails this comparison even when
    // m_window is its parent.
    return widget && widget->window() == m_window && !TakesTyping(widget) &&
           !TakesTyping(QApplication::focusWidget());
}

bool KeyTracker::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    const bool lostFocus =
        type == QEvent::ApplicationDeactivate ||
        (type == QEvent::ApplicationStateChange &&
         static_cast<const QApplicationStateChangeEvent *>(event)->applicationState() != Qt::ApplicationActive);
    if (lostFocus)
        ReleaseAll();
    if (type == QEvent::KeyPress || type == QEvent::KeyRelease) {
        const auto *keyEvent = static_cast<const QKeyEvent *>(event);
        // A key kept down repeats as further press and release events; counted, they would add
        // taps nobody made and end the hold early.
        if (!keyEvent->isAutoRepeat()) {
            const bool keypad = keyEvent->modifiers().testFlag(Qt::KeypadModifier);
            // Bit 40 marks an identity made from a scan code. Without one the Qt key has to serve,
            // with the keypad flag in bit 32, so the two minus keys stay apart: 0x2D on the main
            // block, (1 << 32) | 0x2D on the keypad.
            const quint64 physical = keyEvent->nativeScanCode() != 0
                                         ? (quint64{1} << 40) | keyEvent->nativeScanCode()
                                         : (quint64{keypad} << 32) | static_cast<quint32>(keyEvent->key());
            // A release counts wherever it happens: the focus may have moved since the press.
            if (type == QEvent::KeyRelease) {
                // The tap list is left alone, which is how a key pressed and released between two
                // frames still reaches TakeFrameKeys.
                m_held.remove(physical);
            } else if (Navigates(watched)) {
                const Role role = RoleOf(keyEvent->key(), keypad);
                const bool pageKey = role == Role::PageUp || role == Role::PageDown;
                if (role != Role::None && (m_pageKeysRoll || !pageKey)) {
                    m_held.insert(physical, role);
                    // Ctrl+S and the like are the program's shortcuts, even when Ctrl is let go
                    // before the next frame.
                    if (role != Role::Ctrl && !keyEvent->modifiers().testFlag(Qt::ControlModifier) &&
                        !m_pressedSinceFrame.contains(role))
                        m_pressedSinceFrame.append(role);
                }
            }
        }
    }
    // The base filter returns false, so the event goes on to its receiver; the tracker only
    // listens.
    return QObject::eventFilter(watched, event);
}

HeldKeys KeyTracker::NavigationKeys() const
{
    return KeysOf(m_held.values());
}

HeldKeys KeyTracker::TakeFrameKeys()
{
    // A key still down since its press is in both lists, which merely sets its flag twice.
    const HeldKeys keys = KeysOf(m_held.values() + m_pressedSinceFrame);
    m_pressedSinceFrame.clear();
    return keys;
}

HeldKeys KeyTracker::KeysOf(const QList<Role> &roles)
{
    HeldKeys keys;
    // A held Ctrl blanks the taps made before it as well, and TakeFrameKeys then discards them.
    if (roles.contains(Role::Ctrl))
        return keys;
    for (const Role role : roles) {
        switch (role) {
        case Role::K: keys.K = true; break;
        case Role::I: keys.I = true; break;
        case Role::J: keys.J = true; break;
        case Role::L: keys.L = true; break;
        case Role::D: keys.D = true; break;
        case Role::A: keys.A = true; break;
        case Role::W: keys.W = true; break;
        case Role::S: keys.S = true; break;
        case Role::Q: keys.Q = true; break;
        case Role::E: keys.E = true; break;
        case Role::MinusMain: keys.minusMain = true; break;
        case Role::MinusKeypad: keys.minusKeypad = true; break;
        case Role::PlusMain: keys.plusMain = true; break;
        case Role::PlusKeypad: keys.plusKeypad = true; break;
        case Role::PageUp: keys.pageUp = true; break;
        case Role::PageDown: keys.pageDown = true; break;
        case Role::R: keys.R = true; break;
        case Role::Ctrl:
        case Role::None: break;
        }
    }
    return keys;
}
