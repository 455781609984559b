#pragma once

// What a straight path from the deflection unit towards the screen runs into.
enum class BeamStop { Screen, Funnel, Neck };

struct GlassHit {
    BeamStop stop = BeamStop::Screen;
    float x = 8, y = 0, z = 0;
};

// Where the path from (fromX, fromY, fromZ) inside the neck to (8, toY, toZ) in the screen's
// plane ends: there if that point is on the screen, otherwise where the path first meets the
// glass. As the outline draws it, the neck reaches 1 from the axis up to x = 0 and the funnel
// widens from there to the screen's edge at 4; the glass is taken as square in section, like the
// screen.
GlassHit StopAtGlass(float fromX, float fromY, float fromZ, float toY, float toZ);
