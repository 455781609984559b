#pragma once

// A beam of square cross-section (side width, in a plane of constant x) from the first point to
// the second, open at both ends, as one quad strip. Sets no colour; suits beams running mainly
// along x.
void DrawBeamSegment(float x1, float y1, float z1, float x2, float y2, float z2, float width);
