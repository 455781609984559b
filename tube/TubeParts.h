#pragma once

#include "PartTable.h"

// What the tube scene marks its drawing with; the Braun tube and the colour tube each have a
// table of the parts they draw.
enum class TubePart {
    Cathode,
    Anode,
    DeflectionPlates,
    DeflectionCoils,
    GlassBulb,
    Screen,
    ElectronCloud,
    ElectronBeam,
    Cathodes,
    AnodeCone,
    ConvergenceCoil,
    PhosphorScreen,
    ShadowMask,
    ElectronBeams,
    PhosphorDots,
};

struct TubeOptions;

// Texts in the translation context "TubeParts": every part the tube can draw.
PartTable TubeParts(bool braunTube);
// Those it draws with these options, in the same order; a table of the same parts is the same
// table, so that its users can tell when it changes.
PartTable DrawnTubeParts(const TubeOptions &options);

constexpr int MarkOf(TubePart part)
{
    return static_cast<int>(part);
}
