#pragma once

// One channel of the colour swatch from a colour track bar's position 0 to 100: 0 to 255,
// rounded to the nearest integer with ties to even (50 gives 128).
int SwatchChannel(int position);

// The mixed colour of the three bars as a COLORREF-style value: red in the lowest byte, then
// green, then blue, top byte 0.
int SwatchColor(int redPosition, int greenPosition, int bluePosition);
