// Frame cost of the plasma scene as the window draws it (cost bounded), offscreen at 800 x 600,
// as ratios to the 1 x 1 grid at the initial orthographic pose measured in the same run. Every
// frame ends with glFinish, so a time covers all of its drawing. Costs are the processor time of
// the whole process (the driver's rasterizer threads included), the median of a case's frames:
// on a shared machine wall-clock times swing with the other work running.
//
//   plasma_bench             the sweep: grid sizes, options, poses, scales, random poses
//   plasma_bench sweep TEXT  the cases of the sweep whose group or name contains TEXT
//   plasma_bench estimate    the full drawing's estimate beside its measured time, a few states
//   plasma_bench floor       how few rows an exact drawing of the initial pose can get away with

#include <GL/gl.h>
#include <QGuiApplication>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "BenchTextures.h"
#include "DrawnFrame.h"
#include "FramePlan.h"
#include "FrameSetup.h"
#include "Median.h"
#include "OffscreenGl.h"
#include "PictureDifference.h"
#include "PlasmaScene.h"
#include "SurfaceFormat.h"
#include "TextureFiles.h"

namespace {

constexpr int Width = 800;
constexpr int Height = 600;
constexpr int TimedFrames = 5;

struct Case {
    std::string group;
    std::string name;
    PlasmaOptions options;
    ViewPose pose;
    bool orthographic;
};

struct Result {
    double ms;
    FramePlan plan;
};

double ProcessorMs()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// Median milliseconds per frame after two warm-up frames (the first makes any stand-in pictures).
double TimeFrames(const std::function<void()> &draw, int frames)
{
    const auto frame = [&] {
        draw();
        glFinish();
    };
    frame();
    frame();
    std::vector<double> times;
    for (int k = 0; k < frames; ++k) {
        const double start = ProcessorMs();
        frame();
        times.push_back(ProcessorMs() - start);
    }
    return Median(times);
}

Result Measure(const Case &c, PlasmaScene::Culling culling, const TextureEnvironment &textures, int frames = TimedFrames)
{
    PlasmaOptions options = c.options;
    PlasmaScene scene([&] { return options; }, culling);
    scene.LoadSceneResources(textures);
    const double ms = TimeFrames(
        [&] {
            PrepareFrame(DisplayKind::Plasma, c.pose, Width, Height, c.orthographic);
            scene.DrawScene();
        },
        frames);
    Result r{ms, scene.LastPlan()};
    scene.ReleaseSceneResources();
    return r;
}

std::string Describe(const PlasmaOptions &o)
{
    return std::to_string(o.pixelsX) + " x " + std::to_string(o.pixelsY) + ", T " + std::to_string(o.translateLayers)
           + (o.showCaptions ? ", captions" : "") + (o.hideRibs ? ", ribs hidden" : "");
}

std::string Describe(const ViewPose &p, bool orthographic)
{
    char text[160];
    std::snprintf(text, sizeof text, "rot %.0f %.0f %.0f, move %.1f %.1f %.1f, scale %.4g, %s", p.RotationX,
                  p.RotationY, p.RotationZ, p.TranslationX, p.TranslationY, p.TranslationZ, p.Scale,
                  orthographic ? "ortho" : "persp");
    return text;
}

std::vector<Case> Sweep()
{
    const ViewPose initial = InitialPose(DisplayKind::Plasma);
    const float presets[][3] = {{90, 0, 0}, {-90, 0, 0}, {0, -90, 0}, {0, 90, 0}, {0, 180, 0}, {0, 0, 0}, {45, -45, 0}};
    std::vector<std::pair<int, int>> grids;
    for (const int x : {1, 10, 100, 9999})
        for (const int y : {1, 10, 100, 9999})
            grids.push_back({x, y});
    grids.push_back({3, 60});
    grids.push_back({60, 3});

    std::vector<Case> cases;
    for (const auto &[columns, rows] : grids)
        for (const int layers : {0, 200})
            for (const bool captions : {false, true})
                for (const bool hideRibs : {false, true}) {
                    const PlasmaOptions o{columns, rows, layers, hideRibs, captions};
                    const auto add = [&](const std::string &group, const ViewPose &pose, bool orthographic) {
                        cases.push_back({group, Describe(o) + "; " + Describe(pose, orthographic), o, pose, orthographic});
                    };
                    add("initial pose, ortho", initial, true);
                    add("initial pose, persp", initial, false);
                    for (const auto &p : presets) {
                        ViewPose pose = initial;
                        pose.RotationX = p[0];
                        pose.RotationY = p[1];
                        pose.RotationZ = p[2];
                        add("presets", pose, true);
                    }
                    // Zooming out from 2.5 until the whole grid fits the window's height of 16 units.
                    const double reach = 6.0 * std::max(columns, rows) * std::sqrt(2.0);
                    const double whole = 16 / reach;
                    for (double scale = 2.5 / 4; scale > whole / 4; scale /= 4) {
                        ViewPose pose = initial;
                        pose.Scale = static_cast<float>(std::max(scale, whole));
                        add("zooming out", pose, true);
                    }
                }
    // Random poses: any rotation, translations within the grid's reach, scales down to 0.0005.
    std::mt19937 random(20261216);
    std::uniform_real_distribution<float> angle(-180, 180), unit(0, 1);
    for (int k = 0; k < 200; ++k) {
        const auto [columns, rows] = grids[random() % grids.size()];
        const PlasmaOptions o{columns, rows, static_cast<int>(random() % 2) * 200, random() % 2 == 0, random() % 2 == 0};
        const float scale = std::pow(10.0f, std::log10(0.0005f) + unit(random) * (std::log10(2.5f) - std::log10(0.0005f)));
        const ViewPose pose{angle(random), angle(random), angle(random), (unit(random) - 0.5f) * 40,
                            (unit(random) - 0.5f) * 40, -17.5f - unit(random) * 20, scale};
        const bool orthographic = random() % 2 == 0;
        cases.push_back({"random poses", Describe(o) + "; " + Describe(pose, orthographic), o, pose, orthographic});
    }
    return cases;
}

int Estimate(const TextureEnvironment &textures)
{
    const ViewPose initial = InitialPose(DisplayKind::Plasma);
    ViewPose above = initial;
    above.RotationX = 90;
    const ViewPose tiny{30, 0, 0, 0, 0, -17.5f, 0.03f};
    const Case cases[] = {
        {"", "1 x 1, initial", {1, 1, 0, false, false}, initial, true},
        {"", "1 x 1, initial, captions", {1, 1, 0, false, true}, initial, true},
        {"", "1 x 1, initial, persp", {1, 1, 0, false, false}, initial, false},
        {"", "3 x 3, above", {3, 3, 0, false, false}, above, true},
        {"", "9999 x 9999, above", {9999, 9999, 200, false, false}, above, true},
        {"", "4 x 4, initial", {4, 4, 0, false, false}, initial, true},
        {"", "2 x 3, initial, persp", {2, 3, 0, false, false}, initial, false},
        {"", "30 x 30, small cells", {30, 30, 0, false, false}, tiny, true},
        {"", "30 x 30, small cells, captions", {30, 30, 0, false, true}, tiny, true},
    };
    std::printf("%-34s %10s %10s %10s\n", "full drawing", "estimate", "ms/frame", "x 1 x 1");
    double reference = 0;
    for (const Case &c : cases) {
        PrepareFrame(DisplayKind::Plasma, c.pose, Width, Height, c.orthographic);
        const double estimate = EstimateFullDrawing(c.options, CurrentGridCamera());
        const double ms = Measure(c, PlasmaScene::Culling::SkipHiddenCells, textures, 5).ms;
        if (reference == 0)
            reference = ms;
        std::printf("%-34s %10.2f %10.2f %10.2f\n", c.name.c_str(), estimate, ms, ms / reference);
        std::fflush(stdout);
    }
    return 0;
}

// The least an exact drawing can leave out at the initial pose, where the eye looks down the rows
// and the loop draws the nearest row last, so that the rows nearest the eye are both in front and
// on top: how many of the nearest rows must be drawn for the picture to stay within the
// leaving-out tolerance, and what drawing just those costs. First whole rows; then all rows'
// opaque parts (their smoothed outlines add up along coinciding edges) with only the nearest rows'
// translucent layers.
int Floor(OffscreenGl &gl, const TextureEnvironment &textures, double referenceMs)
{
    const ViewPose initial = InitialPose(DisplayKind::Plasma);
    std::printf("%-56s %7s %5s %8s %7s %8s %8s\n", "initial pose", "in view", "rows", "x 1 x 1", "layers",
                "x 1 x 1", "full");
    for (const auto &[columns, rows] : {std::pair{10, 10}, std::pair{40, 40}, std::pair{3, 60}})
        for (const bool orthographic : {true, false})
            for (const int layers : {0, 200})
                for (const bool captions : {false, true})
                    for (const bool hideRibs : {false, true}) {
                        const PlasmaOptions o{columns, rows, layers, hideRibs, captions};
                        PlasmaScene scene([&] { return o; });
                        scene.LoadSceneResources(textures);
                        const auto draw = [&](int firstOpaque, int firstTranslucent) {
                            PrepareFrame(DisplayKind::Plasma, initial, Width, Height, orthographic);
                            scene.DrawCulled(o, firstOpaque, firstTranslucent);
                        };
                        const auto picture = [&](int firstOpaque, int firstTranslucent) {
                            return DrawnFrame(gl, [&] { draw(firstOpaque, firstTranslucent); });
                        };
                        const QImage full = picture(0, 0);
                        // The fewest rows from the eye, counting only rows the view volume reaches.
                        PrepareFrame(DisplayKind::Plasma, initial, Width, Height, orthographic);
                        const ViewVolume volume = CurrentViewVolume();
                        std::vector<int> seen;
                        for (int j = rows - 1; j >= 0; --j)
                            if (!VisibleColumns(volume, PlasmaCellBounds(layers), columns, rows, j).empty())
                                seen.push_back(j);
                        const auto fewest = [&](const std::function<QImage(int)> &drawFrom) {
                            size_t k = 1;
                            while (k < seen.size() && !UnchangedToTheEye(ComparePictures(full, drawFrom(seen[k - 1]))))
                                ++k;
                            return k;
                        };
                        const size_t wholeRows = fewest([&](int first) { return picture(first, first); });
                        const size_t layerRows = fewest([&](int first) { return picture(0, first); });
                        const int wholeFrom = seen[wholeRows - 1];
                        const int layersFrom = seen[layerRows - 1];
                        const double wholeMs = TimeFrames([&] { draw(wholeFrom, wholeFrom); }, TimedFrames);
                        const double layersMs = TimeFrames([&] { draw(0, layersFrom); }, TimedFrames);
                        const double fullMs = TimeFrames([&] { draw(0, 0); }, TimedFrames);
                        std::printf("%-56s %7zu %5zu %7.2fx %7zu %7.2fx %7.2fx\n",
                                    (Describe(o) + ", " + (orthographic ? "ortho" : "persp")).c_str(), seen.size(),
                                    wholeRows, wholeMs / referenceMs, layerRows, layersMs / referenceMs,
                                    fullMs / referenceMs);
                        std::fflush(stdout);
                        scene.ReleaseSceneResources();
                    }
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    UseVeloranSurfaceFormat();
    QGuiApplication app(argc, argv);
    OffscreenGl context(Width, Height);
    SetBaseGlState();
    const TextureEnvironment textures = BenchTextureEnvironment();
    if (argc > 1 && std::string(argv[1]) == "estimate")
        return Estimate(textures);

    const Case reference{"", "1 x 1 at the initial pose", {}, InitialPose(DisplayKind::Plasma), true};
    const double referenceMs = Measure(reference, PlasmaScene::Culling::BoundFrameCost, textures, 10).ms;
    std::printf("reference: 1 x 1 grid, initial pose, orthographic: %.2f ms/frame\n\n", referenceMs);
    if (argc > 1 && std::string(argv[1]) == "floor")
        return Floor(context, textures, referenceMs);
    std::printf("%-8s %-9s %-24s %s\n", "x 1 x 1", "estimate", "drawing", "case");

    std::map<std::string, std::vector<double>> groups;
    std::vector<double> all;
    double worst = 0;
    std::string worstCase;
    const std::string filter = argc > 2 ? argv[2] : "";
    for (const Case &c : Sweep()) {
        if ((c.group + ": " + c.name).find(filter) == std::string::npos)
            continue;
        const Result r = Measure(c, PlasmaScene::Culling::BoundFrameCost, textures);
        const double ratio = r.ms / referenceMs;
        const std::string drawing = r.plan.full ? "full" : std::to_string(r.plan.exactCells.size()) + " cells + "
                                                              + std::to_string(r.plan.standIns.size()) + " stand-ins";
        std::printf("%8.2f %9.2f %-24s %s: %s\n", ratio, r.plan.fullEstimate, drawing.c_str(), c.group.c_str(), c.name.c_str());
        std::fflush(stdout);
        groups[c.group].push_back(ratio);
        all.push_back(ratio);
        if (ratio > worst) {
            worst = ratio;
            worstCase = c.group + ": " + c.name + " (" + drawing + ")";
        }
    }
    std::printf("\n| cases | count | median | worst |\n|---|---:|---:|---:|\n");
    for (const auto &[group, ratios] : groups)
        std::printf("| %s | %zu | %.2fx | %.2fx |\n", group.c_str(), ratios.size(), Median(ratios),
                    *std::max_element(ratios.begin(), ratios.end()));
    std::printf("| all | %zu | %.2fx | %.2fx |\n", all.size(), Median(all), worst);
    std::printf("\nworst: %.2fx, %s\n", worst, worstCase.c_str());
    return 0;
}
