#pragma once

class DisplayWindow;

// The application's single idle slot: at most one model window renders, the one whose frame is
// in the slot. Opening a window takes it; closing any window empties it.
class IdleSlot {
public:
    void Put(DisplayWindow *window) { m_holder = window; }
    void Empty() { m_holder = nullptr; }
    bool Holds(const DisplayWindow *window) const { return window != nullptr && m_holder == window; }
    DisplayWindow *Holder() const { return m_holder; }

private:
    DisplayWindow *m_holder = nullptr;
};
