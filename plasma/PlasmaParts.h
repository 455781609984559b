#pragma once

#include "PartTable.h"

// What the plasma scene marks its drawing with.
enum class PlasmaPart {
    FrontPlateGlass,
    DisplayElectrode,
    FrontDielectricLayer,
    Coating,
    BarrierRibs,
    RedPhosphor,
    GreenPhosphor,
    BluePhosphor,
    AddressElectrodes,
    RearDielectricLayer,
    RearPlateGlass,
    DistantCells,
};

// Texts in the translation context "PlasmaParts".
PartTable PlasmaParts();

constexpr int MarkOf(PlasmaPart part)
{
    return static_cast<int>(part);
}
