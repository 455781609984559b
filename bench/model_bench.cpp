// Milliseconds per frame of every model in a few representative states at 800 x 600, beside an
// empty frame (clear only). Each state is timed in several runs, taken in turns so that a
// disturbance on the machine hits all of them alike; the table shows the median run. Every frame
// ends with glFinish, so a time covers all of its drawing.
//
// model_bench [name part] times only the states whose name contains it (e.g. for a profiler).
//
// Built with VELORAN_GLES, each state is drawn in two pbuffers with no display: with OpenGL 1.1
// and through the OpenGL ES 2.0 layer (a thread cannot switch between Qt's GLX context and an EGL
// one), and the table gives the layer's time beside OpenGL 1.1's.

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
#include "LcdScene.h"
#include "Median.h"
#include "EglSurfaceless.h"
#include "OffscreenGl.h"
#include "PictureTarget.h"
#include "PlasmaScene.h"
#include "SurfaceFormat.h"
#include "TubeScene.h"

namespace {

constexpr int Width = 800;
constexpr int Height = 600;
constexpr int Runs = 7;
constexpr int FramesPerRun = 40;

struct State {
    std::string name;
    DisplayKind kind;
    std::unique_ptr<ModelScene> scene;  // none: the empty frame
    std::vector<double> runMs;
};

TubeOptions BraunPowerOn()
{
    TubeOptions options;
    options.powerOn = true;
    return options;
}

TubeOptions BraunPowerOnGraticule()
{
    TubeOptions options = BraunPowerOn();
    options.graticule = true;
    return options;
}

TubeOptions TelevisionMaskCaptions()
{
    TubeOptions options;
    options.braunTube = false;
    options.horizontalMax = 29;
    options.verticalMax = 89;
    options.powerOn = true;
    options.shadowMask = true;
    options.showCaptions = true;
    options.cathodeCaption = options.anodeCaption = options.deflectionCaption = options.screenCaption = true;
    return options;
}

LcdOptions LightOnAllSubpixelsCaptions()
{
    LcdOptions options;
    options.turnedOn = true;
    options.lightProgress = 5;
    options.showPixelR = options.showPixelG = options.showPixelB = true;
    options.showCaptions = true;
    SetValue(options, SubpixelKind::Red, 100);
    SetValue(options, SubpixelKind::Green, 60);
    SetValue(options, SubpixelKind::Blue, 20);
    return options;
}

// The same with the light meter behind the green subpixel and Malus's law turning the front
// polarizer: the measuring frame, against the plain one above.
LcdOptions LightOnAllSubpixelsCaptionsMeterMalus()
{
    LcdOptions options = LightOnAllSubpixelsCaptions();
    options.lightMeter = MeterPlace::Green;
    options.malus = true;
    options.analyserTurn = 30;
    return options;
}

PlasmaOptions ThreeByThreeCaptions()
{
    PlasmaOptions options;
    options.pixelsX = options.pixelsY = 3;
    options.showCaptions = true;
    return options;
}

// The timeline at a moment that lights all three channels: its boxes and labels and the cell's
// light, beside the same cell without them.
PlasmaOptions OneCellSubfieldTimeline()
{
    PlasmaOptions options;
    options.subfieldTimeline = true;
    options.periodTimeUs = 19000;  // the sustain of weight 128, lit at 255
    return options;
}

std::vector<State> AllStates()
{
    std::vector<State> states;
    states.push_back({"empty frame", DisplayKind::Tube, nullptr, {}});
    states.push_back({"tube: Braun tube, power on", DisplayKind::Tube,
                      std::make_unique<TubeScene>([] { return BraunPowerOn(); }), {}});
    states.push_back({"tube: Braun tube, power on, graticule", DisplayKind::Tube,
                      std::make_unique<TubeScene>([] { return BraunPowerOnGraticule(); }), {}});
    states.push_back({"tube: television, power on, mask, captions", DisplayKind::Tube,
                      std::make_unique<TubeScene>([] { return TelevisionMaskCaptions(); }), {}});
    states.push_back({"lcd: light on, progress 5, RGB, captions", DisplayKind::Lcd,
                      std::make_unique<LcdScene>([] { return LightOnAllSubpixelsCaptions(); }), {}});
    states.push_back({"lcd: the same, meter, Malus at 30 degrees", DisplayKind::Lcd,
                      std::make_unique<LcdScene>([] { return LightOnAllSubpixelsCaptionsMeterMalus(); }), {}});
    states.push_back({"plasma: 3 x 3, captions", DisplayKind::Plasma,
                      std::make_unique<PlasmaScene>([] { return ThreeByThreeCaptions(); }), {}});
    states.push_back({"plasma: one cell", DisplayKind::Plasma, std::make_unique<PlasmaScene>([] { return PlasmaOptions{}; }), {}});
    states.push_back({"plasma: one cell, subfield timeline, lit", DisplayKind::Plasma,
                      std::make_unique<PlasmaScene>([] { return OneCellSubfieldTimeline(); }), {}});
    return states;
}

void DrawFrame(State &state)
{
    PrepareFrame(state.kind, InitialPose(state.kind), Width, Height, /*orthographic=*/true);
    if (state.scene)
        state.scene->DrawScene();
    glFinish();
}

// A window's frames start from what its scene left behind, so the states share one context but
// each run starts from the base state and gives back what it changed.
double TimeRunMs(State &state)
{
    using Clock = std::chrono::steady_clock;
    glPushAttrib(GL_ALL_ATTRIB_BITS);
    const auto start = Clock::now();
    for (int frame = 0; frame < FramesPerRun; ++frame)
        DrawFrame(state);
    const auto end = Clock::now();
    glPopAttrib();
    return std::chrono::duration<double, std::milli>(end - start).count() / FramesPerRun;
}

// The states' scenes made ready in the current context, timed once to warm up.
void Prepare(std::vector<State> &states, const TextureEnvironment &textures)
{
    SetBaseGlState();
    for (State &state : states) {
        if (state.scene)
            state.scene->LoadSceneResources(textures);
        TimeRunMs(state);  // warm-up: first-use costs such as compiling llvmpipe's shaders
    }
}

void Release(std::vector<State> &states)
{
    for (State &state : states)
        if (state.scene)
            state.scene->ReleaseSceneResources();
}

std::vector<State> ChosenStates(const std::string &only)
{
    std::vector<State> states = AllStates();
    std::erase_if(states, [&](const State &s) { return s.name.find(only) == std::string::npos; });
    return states;
}

} // namespace

int main(int argc, char **argv)
{
    UseVeloranSurfaceFormat();
    QGuiApplication app(argc, argv);
#ifdef VELORAN_GLES
    EglSurfaceless context(QSize(Width, Height));
#else
    OffscreenGl context(Width, Height);
#endif
    const std::string only = argc > 1 ? argv[1] : "";

    std::vector<State> states = ChosenStates(only);
    const TextureEnvironment textures = BenchTextureEnvironment();
    Prepare(states, textures);
#ifdef VELORAN_GLES
    std::unique_ptr<PictureTarget> layer = MakeLayerPictureTarget(QSize(Width, Height));
    std::vector<State> layerStates = ChosenStates(only);
    Prepare(layerStates, textures);
#endif

    for (int run = 0; run < Runs; ++run) {
#ifdef VELORAN_GLES
        context.MakeCurrent();
#endif
        for (State &state : states)
            state.runMs.push_back(TimeRunMs(state));
#ifdef VELORAN_GLES
        layer->MakeCurrent();
        for (State &state : layerStates)
            state.runMs.push_back(TimeRunMs(state));
#endif
    }

    const double emptyMs = states.front().scene ? 0 : Median(states.front().runMs);
    const std::string heading =
        "800 x 600, median of " + std::to_string(Runs) + " runs of " + std::to_string(FramesPerRun) + " frames";
#ifdef VELORAN_GLES
    std::printf("%-46s %10s %10s %10s %10s\n", heading.c_str(), "ms/frame", "vs empty", "layer ms", "layer/GL1");
    for (std::size_t i = 0; i < states.size(); ++i) {
        const double ms = Median(states[i].runMs);
        const double layerMs = Median(layerStates[i].runMs);
        std::printf("%-46s %10.3f %9.2fx %10.3f %9.2fx\n", states[i].name.c_str(), ms, emptyMs > 0 ? ms / emptyMs : 0,
                    layerMs, layerMs / ms);
    }
    Release(layerStates);
    context.MakeCurrent();
#else
    std::printf("%-46s %10s %10s\n", heading.c_str(), "ms/frame", "vs empty");
    for (const State &state : states) {
        const double ms = Median(state.runMs);
        if (emptyMs > 0)
            std::printf("%-46s %10.3f %9.2fx\n", state.name.c_str(), ms, ms / emptyMs);
        else
            std::printf("%-46s %10.3f %10s\n", state.name.c_str(), ms, "-");
    }
#endif
    Release(states);
    return 0;
}
