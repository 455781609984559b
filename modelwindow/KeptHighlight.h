#pragma once

#include "DisplayKind.h"
#include "PartPick.h"
#include "ViewPose.h"

#include <QSize>
#include <cstdint>
#include <optional>
#include <vector>

class ModelScene;

// A window's highlight ring, kept from frame to frame. The id pass behind it costs about as much
// as the frame itself, so it is made again only when the view, the size, the scale or the
// highlighted parts change, and otherwise as often as a resting pointer is looked up again, for
// what moves in a still view (a sweeping beam). Which part is under the pointer is not kept.
class KeptHighlight {
public:
    // The frame with the highlight, as DrawHighlightedFrame draws it; `now` in milliseconds.
    void DrawFrame(ModelScene &scene, DisplayKind kind, const ViewPose &pose, QSize pixels,
                   const std::vector<int> &highlighted, std::uint32_t now);

private:
    struct Made {
        ViewPose pose;
        QSize pixels;
        float scale;
        std::vector<int> highlighted;
        bool operator==(const Made &) const = default;
    };
    std::optional<Made> m_made;
    std::uint32_t m_madeAt = 0;
    Highlight m_highlight;
};
