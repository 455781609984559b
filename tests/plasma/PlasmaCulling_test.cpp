/*
 * Draws the plasma scene offscreen with and without culling and requires identical images. For
 * each view two scenes share one set of options, and the frame is prepared anew before each
 * drawing. The cells in view are counted as well, to show that the view leaves some of the grid
 * out.
 */
#include "PlasmaScene.h"

#include <gtest/gtest.h>

#include <string>

#include "CellGrid.h"
#include "FrameSetup.h"
#include "OffscreenGl.h"
#include "PlasmaView.h"
#include "TextureFiles.h"

namespace {

int CellsInView(const PlasmaOptions &o)
{
    // Works on the view in force at the time of the call, so PrepareFrame has to run first.
    const ViewVolume volume = CurrentViewVolume();
    const CellBounds cell = PlasmaCellBounds(o.translateLayers);
    int cells = 0;
    for (int j = 0; j < o.pixelsY; ++j) {
        const ColumnSpan span = VisibleColumns(volume, cell, o.pixelsX, o.pixelsY, j);
        // Both ends of a span are inclusive: columns 2 to 4 make 4 - 2 + 1 = 3 cells.
        if (!span.empty())
            cells += span.last - span.first + 1;
    }
    return cells;
}

bool HasColour(const QImage &image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) > 0)
                return true;
    return false;
}

} // namespace

// Skipping the cells outside the view volume must not change a single pixel, wherever the
// volume's edges cut through the grid: the sides, the near plane, at a slant.
TEST(PlasmaCulling, KeepsThePicture)
{
    // Declared first, so it outlives the scenes created in the loop.
    OffscreenGl gl;
    SetBaseGlState();
    std::vector<std::string> messages;
    const TextureEnvironment env{
        VELORAN_SOURCE_DATA_DIR "/", [&](const std::string &, const std::string &text) { messages.push_back(text); },
        [&](const std::string &text) { messages.push_back(text); }};

    const ViewPose initial = InitialPose(DisplayKind::Plasma);
    const PlasmaView views[] = {
        {"initial pose, layers apart, captions", initial, true, {9, 9, 100, false, true}},
        {"initial pose in perspective, cells behind the eye", initial, false, {7, 7, 0, false, false}},
        {"turned and tilted in perspective, ribs hidden", {35, 25, 10, 2, 1, -25, 1}, false, {15, 11, 50, true, false}},
        {"seen from above, off centre", {90, 0, 0, 5, -3, -20, 1.5f}, true, {12, 12, 200, false, true}},
    };
    for (const PlasmaView &view : views) {
        SCOPED_TRACE(view.name);
        PlasmaOptions options = view.options;
        // Both scenes read the same options through a reference, so options has to be declared
        // before them and outlive them.
        PlasmaScene culled([&] { return options; });
        PlasmaScene everything([&] { return options; }, PlasmaScene::Culling::DrawAllCells);
        culled.LoadSceneResources(env);
        everything.LoadSceneResources(env);

        // Both compared frames start from the state an earlier frame left: blending stays on
        // and softens the smoothed outlines of the opaque pass.
        PrepareFrame(DisplayKind::Plasma, view.pose, 800, 600, view.orthographic);
        everything.DrawScene();

        PrepareFrame(DisplayKind::Plasma, view.pose, 800, 600, view.orthographic);
        const int cellsInView = CellsInView(options);
        // For the 9 by 9 grid the count must lie between 1 and 80; with all 81 cells in view,
        // equal images would say nothing about culling.
        EXPECT_GT(cellsInView, 0);
        EXPECT_LT(cellsInView, options.pixelsX * options.pixelsY);
        culled.DrawScene();
        const QImage withCulling = gl.grab();

        PrepareFrame(DisplayKind::Plasma, view.pose, 800, 600, view.orthographic);
        everything.DrawScene();
        const QImage withoutCulling = gl.grab();

        // Two black images would also be equal, so at least one pixel must be lit.
        EXPECT_TRUE(HasColour(withoutCulling));
        EXPECT_TRUE(withCulling == withoutCulling);
        if (withCulling != withoutCulling) {
            // The view's index in the array, 0 to 3, keeps the file names of different views
            // apart.
            withCulling.save(QString("/tmp/plasma-culled-%1.png").arg(&view - views));
            withoutCulling.save(QString("/tmp/plasma-all-%1.png").arg(&view - views));
        }
    }
}
