#pragma once

#include "PartMarks.h"

#include <QPoint>
#include <cstdint>
#include <optional>
#include <vector>

// Which part the pointer is over and which one a click chose, for a model window; the picks
// themselves are the frame's. Positions are device pixels, y from the top.
class PartPointing {
public:
    // The part under a resting pointer is looked up again this often while it may have moved
    // (a part is highlighted, or the model was turned); a moving pointer is looked up at once.
    // A pointer resting over nothing in a still view costs no frame anything.
    static constexpr std::uint32_t RecheckMs = 100;

    void PointerMoved(QPoint pixel);
    void PointerLeft();
    // A click without a drag: the part under it is chosen at the next frame. One that adds (a
    // Ctrl+click) chooses the part besides those chosen, or takes it out of them if it is one.
    void Clicked(QPoint pixel, bool adds = false);
    void ClearSelection();
    // Parts chosen for the user, a lesson step's: the first is the selected one.
    void Choose(const std::vector<int> &parts);
    // Chosen by other means than a click, e.g. from a list of the parts.
    void Select(int part);

    // Where the frame should pick, if anywhere: a click first, then the hovered pixel when due.
    // No hover is looked up while a drag turns the model.
    std::optional<QPoint> PickDue(std::uint32_t now, bool dragging, bool viewChanged) const;
    // The frame's answer for PickDue's pixel. Returns true when the selection changed.
    bool Picked(int part, std::uint32_t now);

    int Hovered() const { return m_hovered; }
    int Selected() const { return m_selected; }
    // The selected part and any chosen with it.
    std::vector<int> Chosen() const;
    // What the frame draws highlighted; empty leaves the picture untouched.
    std::vector<int> Highlighted() const;

private:
    std::optional<QPoint> m_pointer;
    std::optional<QPoint> m_click;
    bool m_clickAdds = false;
    bool m_moved = false;
    std::uint32_t m_lastPick = 0;
    int m_hovered = PartMarks::Unmarked;
    int m_selected = PartMarks::Unmarked;
    std::vector<int> m_alsoChosen;

    bool Toggle(int part);
};
