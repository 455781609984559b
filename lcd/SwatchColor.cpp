#include "SwatchColor.h"

#include <cmath>

int SwatchChannel(int position)
{
    // The default rounding mode rounds ties to even.
    return static_cast<int>(std::nearbyint(position * 255.0 / 100.0));
}

int SwatchColor(int redPosition, int greenPosition, int bluePosition)
{
    return SwatchChannel(redPosition) + SwatchChannel(greenPosition) * 256
        + SwatchChannel(bluePosition) * 65536;
}
