/*
 * Picks a fixed, unrotated starting pose by display kind; a value outside the cases gets all
 * zeros.
 */
#include "ViewPose.h"

ViewPose InitialPose(DisplayKind kind)
{
    switch (kind) {
    case DisplayKind::Tube: return {0, 0, 0, 0, 0, -12.0f, 0.9f};
    case DisplayKind::Lcd: return {0, 0, 0, -1.0f, 0, -17.5f, 0.9f};
    case DisplayKind::Plasma: return {0, 0, 0, 0, 6.0f, -17.5f, 2.5f};
    }
    return {};
}
