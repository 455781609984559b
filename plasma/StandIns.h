#pragma once

#include <GL/gl.h>

#include <array>
#include <functional>
#include <map>
#include <tuple>

#include "FramePlan.h"
#include "PlasmaOptions.h"

// Blocks of cells drawn as one opaque box each, every face wearing a mipmapped picture of the
// cells as seen from that side: from the front and the sides a few cells deep, so that the
// picture has the depth of a long row seen edge-on. Pictures are drawn by the scene itself, at
// about the size the cells have on screen and with the outlines that size gives them, once per
// option state and size.
class StandIns {
public:
    // Draws the full drawing of a small grid with the matrices as they are, its outlines scaled by
    // the factor given.
    using PictureDrawer = std::function<void(const PlasmaOptions &, float lineScale)>;

    explicit StandIns(PictureDrawer drawPicture);

    // The boxes of the given blocks, depth-tested and written like opaque parts. Makes any picture
    // they need first, in a corner of the current framebuffer, and clears that corner again.
    void Draw(const std::vector<StandIn> &blocks, const PlasmaOptions &options);
    // Frees every picture (the context must be current).
    void Release();

private:
    using Pictures = std::array<GLuint, 6>;
    // The size level of cells so many pixels across: half octaves.
    static int LevelOf(double cellPixels);
    const Pictures &PicturesFor(const PlasmaOptions &options, int level);
    Pictures Render(const PlasmaOptions &options, int level);

    PictureDrawer m_drawPicture;
    // Pictures of the options they were made for (layers, ribs, captions, colours), by size level.
    std::tuple<int, bool, bool, ColourScheme> m_pictureOptions{-1, false, false, ColourScheme::Normal};
    std::map<int, Pictures> m_pictures;
};
