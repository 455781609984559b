// What pointing at parts costs, at 800 x 600: each state's frame as a window draws it with
// nothing pointed at, one pick of the part under a pixel (the 1 x 1 id pass a window makes when
// the pointer moves, and every 100 ms while it rests), a frame with a part highlighted as a
// picture draws it (a whole-frame id pass, the frame, the ring), and the frame a window draws
// while that highlight's view holds still (the frame and the ring it kept). Medians of several
// runs taken in turns; every frame and pick ends with the GPU done.
//
// part_pick_bench [name part] times only the states whose name contains it.

#include <GL/gl.h>
#include <QGuiApplication>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "BenchTextures.h"
#include "FrameSetup.h"
#include "KeptHighlight.h"
#include "LcdScene.h"
#include "Median.h"
#include "OffscreenGl.h"
#include "PartPick.h"
#include "PictureRender.h"
#include "PlasmaScene.h"
#include "SurfaceFormat.h"
#include "TubeScene.h"

namespace {

constexpr int Width = 800;
constexpr int Height = 600;
constexpr int Runs = 7;
constexpr int RepeatsPerRun = 10;

struct State {
    std::string name;
    DisplayKind kind;
    std::unique_ptr<ModelScene> scene;
    ViewPose pose;
    bool orthographic = true;
    std::vector<double> frameMs, pickMs, highlightedMs, keptMs;
    int picked = PartMarks::Unmarked;
};

TubeOptions TelevisionMask()
{
    TubeOptions options;
    options.braunTube = false;
    options.horizontalMax = 29;
    options.verticalMax = 89;
    options.powerOn = true;
    options.shadowMask = true;
    return options;
}

LcdOptions LightOnAllSubpixels()
{
    LcdOptions options;
    options.turnedOn = true;
    options.lightProgress = 5;
    options.showPixelR = options.showPixelG = options.showPixelB = true;
    SetValue(options, SubpixelKind::Red, 100);
    SetValue(options, SubpixelKind::Green, 60);
    SetValue(options, SubpixelKind::Blue, 20);
    return options;
}

PlasmaOptions Grid(int cells, bool captions)
{
    PlasmaOptions options;
    options.pixelsX = options.pixelsY = cells;
    options.showCaptions = captions;
    return options;
}

ViewPose Turned(DisplayKind kind, float rotationX, float rotationY, float scale = 0)
{
    ViewPose pose = InitialPose(kind);
    pose.RotationX = rotationX;
    pose.RotationY = rotationY;
    if (scale > 0)
        pose.Scale = scale;
    return pose;
}

std::unique_ptr<ModelScene> Plasma(PlasmaOptions options)
{
    // As the window draws it: bounded, so that no grid takes long.
    return std::make_unique<PlasmaScene>([options] { return options; }, PlasmaScene::Culling::BoundFrameCost);
}

std::vector<State> AllStates()
{
    std::vector<State> states;
    const auto add = [&states](std::string name, DisplayKind kind, std::unique_ptr<ModelScene> scene, ViewPose pose,
                               bool orthographic = true) {
        states.push_back({std::move(name), kind, std::move(scene), pose, orthographic, {}, {}, {}, {}});
    };
    TubeOptions braun;
    braun.powerOn = true;
    add("tube: Braun tube, power on", DisplayKind::Tube, std::make_unique<TubeScene>([braun] { return braun; }),
        InitialPose(DisplayKind::Tube));
    add("tube: television, mask, diagonal", DisplayKind::Tube,
        std::make_unique<TubeScene>([] { return TelevisionMask(); }), Turned(DisplayKind::Tube, 45, -45));
    add("lcd: light on, progress 5, RGB", DisplayKind::Lcd,
        std::make_unique<LcdScene>([] { return LightOnAllSubpixels(); }), InitialPose(DisplayKind::Lcd));
    add("plasma: 1 x 1", DisplayKind::Plasma, Plasma(Grid(1, false)), InitialPose(DisplayKind::Plasma));
    add("plasma: 3 x 3, captions", DisplayKind::Plasma, Plasma(Grid(3, true)), InitialPose(DisplayKind::Plasma));
    add("plasma: 9999 x 9999", DisplayKind::Plasma, Plasma(Grid(9999, false)), InitialPose(DisplayKind::Plasma));
    add("plasma: 9999 x 9999, diagonal, perspective", DisplayKind::Plasma, Plasma(Grid(9999, false)),
        Turned(DisplayKind::Plasma, 30, -45), false);
    add("plasma: 9999 x 9999, above, all in view", DisplayKind::Plasma, Plasma(Grid(9999, false)),
        Turned(DisplayKind::Plasma, 90, 0, 0.0002f));
    return states;
}

void Prepare(const State &state)
{
    PrepareFrame(state.kind, state.pose, Width, Height, state.orthographic);
}

// As a window sets up a highlighted frame: the kept highlight clears the picture itself, and a
// second clear of all 800 x 600 pixels would be charged to the ring.
void PrepareView(const State &state)
{
    glViewport(0, 0, Width, Height);
    BeginProjection(state.kind, Width, Height, state.orthographic);
    ApplyViewTransform(state.pose);
}

template <typename Work>
double TimedMs(Work work)
{
    using Clock = std::chrono::steady_clock;
    glPushAttrib(GL_ALL_ATTRIB_BITS);
    const auto start = Clock::now();
    for (int i = 0; i < RepeatsPerRun; ++i) {
        work();
        glFinish();
    }
    const auto end = Clock::now();
    glPopAttrib();
    return std::chrono::duration<double, std::milli>(end - start).count() / RepeatsPerRun;
}

void TimeRun(State &state)
{
    ModelScene &scene = *state.scene;
    state.frameMs.push_back(TimedMs([&] {
        Prepare(state);
        scene.DrawScene();
    }));
    // The middle of the window, where every state draws a part.
    state.pickMs.push_back(TimedMs([&] {
        Prepare(state);
        state.picked = PickPart(scene, state.kind, state.pose, Width / 2, Height / 2);
    }));
    state.highlightedMs.push_back(TimedMs([&] {
        Prepare(state);
        DrawHighlightedFrame(scene, state.kind, state.pose, QSize(Width, Height), {state.picked});
    }));
    KeptHighlight kept;
    const auto keptFrame = [&] {
        PrepareView(state);
        kept.DrawFrame(scene, state.kind, state.pose, QSize(Width, Height), {state.picked}, 0);
    };
    keptFrame();  // makes the ring the frames below keep
    state.keptMs.push_back(TimedMs(keptFrame));
}


} // namespace

int main(int argc, char **argv)
{
    UseVeloranSurfaceFormat();
    QGuiApplication app(argc, argv);
    OffscreenGl context(Width, Height);
    const std::string only = argc > 1 ? argv[1] : "";

    std::vector<State> states = AllStates();
    std::erase_if(states, [&](const State &s) { return s.name.find(only) == std::string::npos; });
    const TextureEnvironment textures = BenchTextureEnvironment();
    SetBaseGlState();
    for (State &state : states) {
        state.scene->LoadSceneResources(textures);
        TimeRun(state);  // warm-up: llvmpipe's shaders, the plasma's stand-in pictures
        state.frameMs.clear();
        state.pickMs.clear();
        state.highlightedMs.clear();
        state.keptMs.clear();
    }
    for (int run = 0; run < Runs; ++run)
        for (State &state : states)
            TimeRun(state);

    std::printf("800 x 600, median of %d runs of %d, ms\n", Runs, RepeatsPerRun);
    std::printf("%-44s %8s %8s %12s %8s  %s\n", "state", "frame", "pick", "highlighted", "kept", "part at the middle");
    for (const State &state : states) {
        const PartText *part = state.scene->Parts().ByMark(state.picked);
        std::printf("%-44s %8.2f %8.2f %12.2f %8.2f  %s\n", state.name.c_str(), Median(state.frameMs),
                    Median(state.pickMs), Median(state.highlightedMs), Median(state.keptMs), part ? part->id : "(none)");
    }
    for (State &state : states)
        state.scene->ReleaseSceneResources();
    return 0;
}
