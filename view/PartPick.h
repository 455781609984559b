#pragma once

#include "DisplayKind.h"
#include "ViewPose.h"

#include <QRect>
#include <vector>

class ModelScene;

// The parts drawn in a rectangle of the current framebuffer (device pixels, x from the left,
// y from the bottom), one mark per pixel, bottom row first; PartMarks::Unmarked where no part is.
// Draws the scene's id pass with the projection as it is and the model-view set up as the frame
// does, scissored to the rectangle, and leaves every GL state and the picture outside the
// rectangle as they were. The frame's own clear comes after it.
std::vector<int> DrawPartIds(ModelScene &scene, DisplayKind kind, const ViewPose &pose, QRect rectangle);

// The part drawn at one pixel of the current framebuffer.
int PickPart(ModelScene &scene, DisplayKind kind, const ViewPose &pose, int x, int y);

// The ring drawn around the highlighted parts of an id picture: the pixels outside them (not in
// their holes) within `ringWidth` pixels of them. The parts' own pixels stay as drawn, so the
// colours a part carries still read as they are. Kept as rectangles in the id picture's pixels:
// runs along rows, those of the same ends on rows one above another joined; none when nothing
// is highlighted.
struct Highlight {
    std::vector<QRect> runs;
};
Highlight HighlightPixels(const std::vector<int> &ids, int width, int height, const std::vector<int> &highlighted,
                          int ringWidth);

// Draws the highlight over the framebuffer of that size, as the last thing of a frame; leaves
// every GL state as it was.
void DrawHighlight(const Highlight &highlight, int width, int height);
