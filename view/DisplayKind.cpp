/*
 * Maps each display kind to its fixed window and drawing settings and to its plain name; a value
 * outside the enum gets the tube's settings but an empty name.
 */
#include "DisplayKind.h"

#include <QtGlobal>

const DisplayKindTraits &TraitsOf(DisplayKind kind)
{
    // Values go by position, in the struct's field order. The prefix is only marked for
    // translation, so whoever shows it must translate it.
    static const DisplayKindTraits tube{QT_TRANSLATE_NOOP("DisplayKind", "Braun Tube - "), 1000.0f, false, true, 800, 600, 400, 300, true, false};
    static const DisplayKindTraits lcd{QT_TRANSLATE_NOOP("DisplayKind", "TFT/LCD - "), 1000.0f, true, false, 639, 528, 400, 300, false, true};
    static const DisplayKindTraits plasma{QT_TRANSLATE_NOOP("DisplayKind", "Plasma - "), 10000.0f, true, true, 384, 262, 0, 0, false, true};
    switch (kind) {
    case DisplayKind::Tube: return tube;
    case DisplayKind::Lcd: return lcd;
    case DisplayKind::Plasma: return plasma;
    }
    return tube;
}

const char *ModelName(DisplayKind kind)
{
    switch (kind) {
    case DisplayKind::Tube: return "tube";
    case DisplayKind::Lcd: return "lcd";
    case DisplayKind::Plasma: return "plasma";
    }
    return "";
}
