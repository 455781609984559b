#include "DisplayKind.h"

const DisplayKindTraits &TraitsOf(DisplayKind kind)
{
    static const DisplayKindTraits tube{"Braun Tube - ", 1000.0f, false, true, 800, 600, 400, 300, true, false};
    static const DisplayKindTraits lcd{"TFT/LCD - ", 1000.0f, true, false, 639, 528, 400, 300, false, true};
    static const DisplayKindTraits plasma{"Plasma - ", 10000.0f, true, true, 384, 262, 0, 0, false, true};
    switch (kind) {
    case DisplayKind::Tube: return tube;
    case DisplayKind::Lcd: return lcd;
    case DisplayKind::Plasma: return plasma;
    }
    return tube;
}
