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

// Texts in the translation context "TubeParts".
PartTable TubeParts(bool braunTube);

constexpr int MarkOf(TubePart part)
{
    return static_cast<int>(part);
}
