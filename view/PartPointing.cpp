/*
 * Decides when the part under the pointer has to be looked up, and holds the hovered and the
 * selected part. Pointer events only record what happened; PickDue then names the pixel to look
 * up, and its result comes back through Picked.
 */
#include "PartPointing.h"

void PartPointing::PointerMoved(QPoint pixel)
{
    m_pointer = pixel;
    m_moved = true;
}

void PartPointing::PointerLeft()
{
    m_pointer.reset();
    m_hovered = PartMarks::Unmarked;
}

void PartPointing::Clicked(QPoint pixel)
{
    m_click = pixel;
}

void PartPointing::ClearSelection()
{
    m_click.reset();
    m_selected = PartMarks::Unmarked;
}

void PartPointing::Select(int part)
{
    m_click.reset();
    m_selected = part;
}

std::optional<QPoint> PartPointing::PickDue(std::uint32_t now, bool dragging, bool viewChanged) const
{
    if (m_click)
        return m_click;
    if (!m_pointer || dragging)
        return std::nullopt;
    // A resting pointer is looked up again only over a part or after a view change, at RecheckMs
    // intervals.
    if (m_moved || ((m_hovered != PartMarks::Unmarked || viewChanged) && now - m_lastPick >= RecheckMs))
        return m_pointer;
    return std::nullopt;
}

bool PartPointing::Picked(int part, std::uint32_t now)
{
    m_lastPick = now;
    if (m_click) {
        m_click.reset();
        const bool changed = part != m_selected;
        m_selected = part;
        // The pointer may have left since the click; then nothing becomes hovered.
        if (m_pointer)
            m_hovered = part;
        return changed;
    }
    m_moved = false;
    m_hovered = part;
    return false;
}

std::vector<int> PartPointing::Highlighted() const
{
    std::vector<int> parts;
    if (m_selected != PartMarks::Unmarked)
        parts.push_back(m_selected);
    if (m_hovered != PartMarks::Unmarked && m_hovered != m_selected)
        parts.push_back(m_hovered);
    return parts;
}
