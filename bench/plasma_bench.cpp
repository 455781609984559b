// Milliseconds per frame of the plasma scene at 800 x 600 for several grid sizes, beside an empty
// frame. Every frame ends with glFinish, so a time covers all of its drawing.

#include <GL/gl.h>
#include <QGuiApplication>

#include <chrono>
#include <cstdio>
#include <functional>
#include <string>

#include "BenchTextures.h"
#include "CellGrid.h"
#include "FrameSetup.h"
#include "OffscreenGl.h"
#include "PlasmaScene.h"
#include "SurfaceFormat.h"
#include "TextureFiles.h"

namespace {

constexpr int Width = 800;
constexpr int Height = 600;
// Each case runs until this much time has passed or MaxFrames frames are drawn, at least one.
constexpr double BudgetMs = 2000;
constexpr int MaxFrames = 200;

struct Case {
    std::string name;
    PlasmaOptions options;  // pixelsX == 0: the empty frame
    ViewPose pose;
    bool orthographic;
};

PlasmaOptions Grid(int columns, int rows)
{
    PlasmaOptions options;
    options.pixelsX = columns;
    options.pixelsY = rows;
    return options;
}

long long CellsInView(const PlasmaOptions &options)
{
    const ViewVolume volume = CurrentViewVolume();
    const CellBounds cell = PlasmaCellBounds(options.translateLayers);
    long long cells = 0;
    for (int j = 0; j < options.pixelsY; ++j) {
        const ColumnSpan span = VisibleColumns(volume, cell, options.pixelsX, options.pixelsY, j);
        if (!span.empty())
            cells += span.last - span.first + 1;
    }
    return cells;
}

// Mean milliseconds per frame after one warm-up frame.
double MeasureMs(const Case &c, const std::function<void()> &drawScene)
{
    using Clock = std::chrono::steady_clock;
    const auto frame = [&] {
        PrepareFrame(DisplayKind::Plasma, c.pose, Width, Height, c.orthographic);
        drawScene();
        glFinish();
    };
    frame();
    const auto start = Clock::now();
    int frames = 0;
    double elapsedMs = 0;
    do {
        frame();
        ++frames;
        elapsedMs = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    } while (elapsedMs < BudgetMs && frames < MaxFrames);
    return elapsedMs / frames;
}

} // namespace

int main(int argc, char **argv)
{
    UseVeloranSurfaceFormat();
    QGuiApplication app(argc, argv);
    OffscreenGl context(Width, Height);
    SetBaseGlState();

    const TextureEnvironment textures = BenchTextureEnvironment();

    const ViewPose initial = InitialPose(DisplayKind::Plasma);
    // Tilted and far enough out that all of a 100 x 100 grid (600 x 600 units) is on screen.
    const ViewPose wholeGrid{30, 0, 0, 0, 0, -17.5f, 0.03f};
    const ViewPose fromAbove{90, 0, 0, 0, 0, -17.5f, 2.5f};
    const Case cases[] = {
        {"empty frame (0 x 0 grid, clear only)", Grid(0, 0), initial, true},
        {"1 x 1, initial pose", Grid(1, 1), initial, true},
        {"10 x 10, initial pose", Grid(10, 10), initial, true},
        {"100 x 100, initial pose", Grid(100, 100), initial, true},
        {"9999 x 9999, initial pose", Grid(9999, 9999), initial, true},
        {"100 x 100, whole grid in view", Grid(100, 100), wholeGrid, true},
        {"9999 x 9999, from above", Grid(9999, 9999), fromAbove, true},
        {"9999 x 9999, initial pose, perspective", Grid(9999, 9999), initial, false},
    };

    std::printf("%-40s %14s %10s %10s\n", "plasma scene, 800 x 600", "cells drawn", "ms/frame", "x empty");
    double emptyMs = 0;
    for (const Case &c : cases) {
        PlasmaOptions options = c.options;
        PlasmaScene scene([&] { return options; });
        scene.LoadSceneResources(textures);
        PrepareFrame(DisplayKind::Plasma, c.pose, Width, Height, c.orthographic);
        const long long cells = CellsInView(options);
        const double ms = MeasureMs(c, [&] { scene.DrawScene(); });
        if (emptyMs == 0)
            emptyMs = ms;
        std::printf("%-40s %14lld %10.2f %10.1f\n", c.name.c_str(), cells, ms, ms / emptyMs);
        std::fflush(stdout);
    }
    return 0;
}
