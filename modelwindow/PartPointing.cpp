/*
 * Decides at which pixel a frame should look up a part, and what the answer changes. Pointer
 * events only record positions; the frame asks PickDue, does the pick and hands the result to
 * Picked. Picked tells a click's answer from a hover's by whether m_click is still set, so no new
 * click may come between the two calls.
 */
#include "PartPointing.h"

#include <algorithm>

void PartPointing::PointerMoved(QPoint pixel)
{
    m_pointer = pixel;
    m_moved = true;
}

void PartPointing::PointerLeft()
{
    // A click still waiting in m_click is kept, so it is picked even after the pointer has left.
    m_pointer.reset();
    m_hovered = PartMarks::Unmarked;
}

void PartPointing::Clicked(QPoint pixel, bool adds)
{
    m_click = pixel;
    m_clickAdds = adds;
}

void PartPointing::ClearSelection()
{
    m_click.reset();
    m_selected = PartMarks::Unmarked;
    m_alsoChosen.clear();
}

void PartPointing::Choose(const std::vector<int> &parts)
{
    // This also drops a click not yet picked, which would otherwise replace these parts at the
    // next frame.
    ClearSelection();
    if (parts.empty())
        return;
    m_selected = parts.front();
    m_alsoChosen.assign(parts.begin() + 1, parts.end());
}

std::vector<int> PartPointing::Chosen() const
{
    std::vector<int> parts;
    if (m_selected != PartMarks::Unmarked)
        parts.push_back(m_selected);
    parts.insert(parts.end(), m_alsoChosen.begin(), m_alsoChosen.end());
    return parts;
}

void PartPointing::Select(int part)
{
    Choose(part == PartMarks::Unmarked ? std::vector<int>() : std::vector<int>{part});
}

std::optional<QPoint> PartPointing::PickDue(std::uint32_t now, bool dragging, bool viewChanged) const
{
    if (m_click)
        return m_click;
    if (!m_pointer || dragging)
        return std::nullopt;
    // Unsigned subtraction keeps the age right when the tick counter wraps: now = 50 and
    // m_lastPick = 0xFFFFFFCE give 100, which is due.
    if (m_moved || ((m_hovered != PartMarks::Unmarked || viewChanged) && now - m_lastPick >= RecheckMs))
        return m_pointer;
    return std::nullopt;
}

bool PartPointing::Picked(int part, std::uint32_t now)
{
    m_lastPick = now;
    if (m_click) {
        m_click.reset();
        // The pointer may have left since the click; then nothing counts as hovered.
        if (m_pointer)
            m_hovered = part;
        if (m_clickAdds)
            return Toggle(part);
        // Clicking the selected part again is still a change if others were chosen with it.
        const bool changed = part != m_selected || !m_alsoChosen.empty();
        m_selected = part;
        m_alsoChosen.clear();  // a click chooses one part
        return changed;
    }
    m_moved = false;
    m_hovered = part;
    return false;
}

// The chosen parts keep their order: the first stays the one the strip tells about.
bool PartPointing::Toggle(int part)
{
    if (part == PartMarks::Unmarked)
        return false;  // a Ctrl+click beside the model keeps the choice
    // With {4, 7} chosen, toggling 9 gives {4, 7, 9}, while toggling 4 leaves {7} and makes 7 the
    // selected part.
    std::vector<int> chosen = Chosen();
    if (const auto found = std::find(chosen.begin(), chosen.end(), part); found != chosen.end())
        chosen.erase(found);
    else
        chosen.push_back(part);
    Choose(chosen);
    return true;
}

std::vector<int> PartPointing::Highlighted() const
{
    std::vector<int> parts = Chosen();
    if (m_hovered != PartMarks::Unmarked && std::find(parts.begin(), parts.end(), m_hovered) == parts.end())
        parts.push_back(m_hovered);
    return parts;
}
