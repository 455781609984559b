#pragma once

#include "TubeColour.h"

#include <array>

// The four boxes around the neck, in drawing order.
enum class DeflectionBox { Upper, Lower, SidePlusZ, SideMinusZ };

// Colours of the boxes in DeflectionBox order for the AblenkungRBs item index (0 electrodes,
// anything else coils) and the two deflection tracks' positions and maxima.
std::array<TubeColour, 4> DeflectionUnitColours(int deflectionKind, int horizontal, int horizontalMax,
                                                 int vertical, int verticalMax);

// The boxes in their colours, each with its grey outline.
void DrawDeflectionUnit(ColourScheme scheme, int deflectionKind, int horizontal, int horizontalMax, int vertical,
                        int verticalMax);
