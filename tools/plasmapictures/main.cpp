// Compares the plasma scene's bounded drawing with its full culled drawing, offscreen at
// 800 x 600, case by case, and prints the worst figures of each. Too slow for the test suite
// where the full drawing is big.
//
//   plasma_pictures                 every case
//   plasma_pictures TEXT            the cases whose name contains TEXT
//   plasma_pictures TEXT DIR        and saves both pictures of each into DIR

#include <GL/gl.h>
#include <QDir>
#include <QRegularExpression>
#include <QGuiApplication>

#include <cstdio>
#include <string>
#include <vector>

#include "BenchTextures.h"
#include "DrawnFrame.h"
#include "FrameSetup.h"
#include "OffscreenGl.h"
#include "PictureDifference.h"
#include "PlasmaScene.h"
#include "SurfaceFormat.h"

namespace {

constexpr int Width = 800;
constexpr int Height = 600;

struct Case {
    std::string name;
    PlasmaOptions options;
    ViewPose pose;
    bool orthographic;
};

// Builds 16 views: four grids in two projections, seven presets and one distant grid. Each is
// combined with two layer distances, captions on and off and ribs shown and hidden, which makes 16
// x 8 = 128 cases.
std::vector<Case> AllCases()
{
    const ViewPose initial = InitialPose(DisplayKind::Plasma);
    struct Preset {
        const char *name;
        float x, y, z;
    };
    const Preset presets[] = {{"Above", 90, 0, 0},  {"Below", -90, 0, 0}, {"Front", 0, -90, 0}, {"Behind", 0, 90, 0},
                              {"Right", 0, 180, 0}, {"Left", 0, 0, 0},    {"Diagonal", 45, -45, 0}};
    struct View {
        std::string name;
        int columns, rows;
        ViewPose pose;
        bool orthographic;
    };
    std::vector<View> views;
    for (const auto &[columns, rows] : {std::pair{10, 10}, std::pair{3, 60}, std::pair{60, 3}, std::pair{40, 40}})
        for (const bool orthographic : {true, false})
            views.push_back({std::to_string(columns) + " x " + std::to_string(rows) + ", initial pose, "
                                 + (orthographic ? "orthographic" : "perspective"),
                             columns, rows, initial, orthographic});
    for (const Preset &p : presets) {
        // Starts from the initial pose so that a preset replaces only the rotation and keeps
        // translation and scale.
        ViewPose pose = initial;
        pose.RotationX = p.x;
        pose.RotationY = p.y;
        pose.RotationZ = p.z;
        views.push_back({std::string("40 x 40, preset ") + p.name, 40, 40, pose, true});
    }
    // Tilted by 30 degrees and so far out that a cell is 1 to 3 pixels across.
    views.push_back({"300 x 300, tilted 30, cells 1-3 px", 300, 300, {30, 0, 0, 0, 0, -17.5f, 0.009f}, true});

    std::vector<Case> cases;
    for (const View &v : views)
        for (const int layers : {0, 200})
            for (const bool captions : {false, true})
                for (const bool hideRibs : {false, true}) {
                    PlasmaOptions o{v.columns, v.rows, layers, hideRibs, captions};
                    // Every varied setting goes into the name, because the name is what the
                    // command line filter searches and what the saved pictures are called.
                    cases.push_back({v.name + ", T " + std::to_string(layers) + (captions ? ", captions" : "")
                                         + (hideRibs ? ", ribs hidden" : ""),
                                     o, v.pose, v.orthographic});
                }
    return cases;
}

// Both drawings of a case go through here, so they share pose, size and projection, and a
// difference between them comes from the culling alone.
QImage Render(OffscreenGl &gl, PlasmaScene &scene, const Case &c)
{
    return DrawnFrame(gl, [&] {
        PrepareFrame(DisplayKind::Plasma, c.pose, Width, Height, c.orthographic);
        scene.DrawScene();
    });
}

} // namespace

int main(int argc, char **argv)
{
    UseVeloranSurfaceFormat();
    QGuiApplication app(argc, argv);
    // Matched as plain, case-sensitive text: "300 x" picks the eight distant cases. An empty
    // filter is found in every name and so selects everything.
    const std::string filter = argc > 1 ? argv[1] : "";
    const QString saveInto = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();
    // Declared before the scenes so that the GL context exists when they load their resources and
    // outlives them.
    OffscreenGl gl(Width, Height);
    SetBaseGlState();
    const TextureEnvironment textures = BenchTextureEnvironment();

    std::printf("%-62s %-22s %8s %6s %6s %6s %6s  %s\n", "case", "drawing", "<=2 st.", "pixel", "4x4", "8x8", "mean",
                "verdict");
    int failed = 0;
    for (const Case &c : AllCases()) {
        if (c.name.find(filter) == std::string::npos)
            continue;
        // Both scenes read this copy through a reference, so it has to be declared before them and
        // stay unchanged between the two renderings.
        PlasmaOptions options = c.options;
        PlasmaScene full([&] { return options; });
        PlasmaScene bounded([&] { return options; }, PlasmaScene::Culling::BoundFrameCost);
        full.LoadSceneResources(textures);
        bounded.LoadSceneResources(textures);
        const QImage exact = Render(gl, full, c);
        const QImage cheap = Render(gl, bounded, c);
        // Read only after the bounded scene has been drawn, since the plan belongs to its last
        // frame. It is a reference into that scene.
        const FramePlan &plan = bounded.LastPlan();
        const PictureDifference d = ComparePictures(exact, cheap);

        bool small = false;
        for (const StandIn &s : plan.standIns)
            small = small || s.cellPixels < SmallCellPixels;
        std::string drawing = "full";
        // A full plan means the bounded scene left nothing out, so the pictures must agree
        // exactly. Only a plan with replacements gets a tolerance below.
        bool good = d.worstPixel == 0;
        if (!plan.full) {
            drawing = std::to_string(plan.exactCells.size()) + " cells, " + std::to_string(plan.standIns.size())
                      + (small ? " small" : " deep");
            good = small ? SameLookAtThatSize(d) : UnchangedToTheEye(d);
        }
        // A bad case adds one to the count and the run goes on, so one table shows all of them.
        failed += !good;
        // withinTwoSteps is a fraction and is printed in percent: 0.995 appears as 99.500%.
        std::printf("%-62s %-22s %7.3f%% %6d %6.2f %6.2f %6.3f  %s\n", c.name.c_str(), drawing.c_str(),
                    100 * d.withinTwoSteps, d.worstPixel, d.worstBlock4, d.worstBlock8, d.meanDifference,
                    good ? "ok" : "OVER");
        // Cases can be slow and redirected output is buffered, so each line is pushed out as soon
        // as it is known.
        std::fflush(stdout);
        if (!saveInto.isEmpty()) {
            QString stem = QString::fromStdString(c.name);
            // Turns each run of other characters into one dash to get a plain file name: "10 x 10,
            // initial pose" becomes "10-x-10-initial-pose".
            stem.replace(QRegularExpression("[^A-Za-z0-9]+"), "-");
            exact.save(QDir(saveInto).filePath(stem + "-full.png"));
            cheap.save(QDir(saveInto).filePath(stem + "-bounded.png"));
        }
        // Released in every round while the context still exists; each case loads its own set for
        // both scenes.
        full.ReleaseSceneResources();
        bounded.ReleaseSceneResources();
    }
    std::printf("%d case(s) over their tolerance\n", failed);
    // The exit status lets a script notice a failure. A filter that matches no case also ends with
    // 0.
    return failed == 0 ? 0 : 1;
}
