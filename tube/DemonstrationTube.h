#pragma once

// The school demonstration Braun tube whose numbers the measuring readouts give (docs/measuring.md
// says where they come from). Lengths in metres. The drawing keeps its own proportions; only its
// screen has the real tube's size, so that millimetres read off the drawn screen are real ones.
struct DemonstrationTube {
    double plateLength;         // l, of each plate pair along the axis
    double plateGap;            // d, between the two plates of a pair
    double deflectionToScreen;  // L, from the middle of the plates (or coils) to the screen
    double coilFieldPerAmpere;  // teslas per ampere in the middle of the coil pair
    double coilFieldLength;     // b, the coils' field as a uniform field this long
    double anodeToScreen;       // the electrons' flight at full speed
    double screenSize;          // side of the square screen
};

inline constexpr DemonstrationTube SchoolTube{0.025, 0.006, 0.160, 1.0e-3, 0.040, 0.220, 0.080};

// The drawn screen is 8 scene units wide.
inline constexpr double MetresPerSceneUnit = SchoolTube.screenSize / 8;
