// Opens and closes every model window many times through the panel's own buttons, switching the
// options on the way and drawing frames in between. Afterwards the live GL objects, the GLU
// quadrics and the resident memory must be where they were after the first rounds.
//
// VELORAN_SOAK_CYCLES sets the number of rounds (each opens all three windows); the default keeps
// the suite quick, `VELORAN_SOAK_CYCLES=300 ./Soak_test` is the long run.

#include "../app/PanelFixture.h"

#include "BraunForm.h"
#include "ColorTrackBar.h"
#include "DisplaySurface.h"
#include "LCDForm.h"
#include "PlasmaForm.h"
#include "RadioGroup.h"
#include "SpinEdit.h"

#include <GL/gl.h>
#include <GL/glu.h>
#ifdef VELORAN_GLES
// The system's quadrics are counted; the layer's calls reach them by these names.
#undef gluNewQuadric
#undef gluDeleteQuadric
#endif
#include <QCheckBox>
#include <QPushButton>
#include <QSlider>
#include <dlfcn.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <malloc.h>
#include <initializer_list>
#include <unistd.h>
#include <vector>

// GLU quadrics live in client memory where no GL query sees them, so the test counts them on
// their way through libGLU: these definitions take the place of libGLU's for this executable.
namespace {
int liveQuadrics = 0;

template <typename Function>
Function *RealGlu(const char *name)
{
    return reinterpret_cast<Function *>(dlsym(RTLD_NEXT, name));
}
} // namespace

extern "C" GLUquadric *gluNewQuadric()
{
    static auto *const real = RealGlu<GLUquadric *()>("gluNewQuadric");
    GLUquadric *quadric = real();
    if (quadric)
        ++liveQuadrics;
    return quadric;
}

extern "C" void gluDeleteQuadric(GLUquadric *quadric)
{
    static auto *const real = RealGlu<void(GLUquadric *)>("gluDeleteQuadric");
    if (quadric)
        --liveQuadrics;
    real(quadric);
}

namespace {

struct GlObjects {
    int textures = 0;
    int lists = 0;
    bool operator==(const GlObjects &) const = default;
};

// Live textures and display lists in the window's context and every context sharing names with
// it. Mesa hands out names above all it has handed out before, so a fresh name bounds the range
// anything could have been generated in.
GlObjects CountGlObjects(DisplayWindow &window)
{
    GlObjects objects;
    window.WithContextCurrent([&] {
        GLuint freshTexture = 0;
        glGenTextures(1, &freshTexture);
        glDeleteTextures(1, &freshTexture);
        const GLuint freshList = glGenLists(1);
        glDeleteLists(freshList, 1);
        for (GLuint name = 1; name <= std::max(freshTexture, freshList); ++name) {
            objects.textures += glIsTexture(name) == GL_TRUE;
            objects.lists += glIsList(name) == GL_TRUE;
        }
    });
    return objects;
}

long ResidentKiB()
{
    std::ifstream statm("/proc/self/statm");
    long sizePages = 0;
    long residentPages = 0;
    statm >> sizePages >> residentPages;
    return residentPages * (sysconf(_SC_PAGESIZE) / 1024);
}

int SoakCycles()
{
    const char *text = std::getenv("VELORAN_SOAK_CYCLES");
    return text ? std::max(2, std::atoi(text)) : 16;
}

#if defined(__SANITIZE_ADDRESS__)
// AddressSanitizer holds freed memory back in quarantine by design, so resident memory grows
// under it whatever the program does; the GL and quadric counts still hold.
constexpr bool ResidentMemoryIsMeaningful = false;
#else
constexpr bool ResidentMemoryIsMeaningful = true;
#endif

class SoakTest : public PanelTest {
protected:
    // Draws at least this many frames of the rendering window.
    void RunFrames(DisplayWindow &window, int frames)
    {
        FramesSeen counter;
        window.Surface()->installEventFilter(&counter);
        QElapsedTimer timer;
        timer.start();
        while (counter.frames < frames && timer.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        window.Surface()->removeEventFilter(&counter);
        totalFrames += counter.frames;
        ASSERT_GE(counter.frames, frames) << "the window stopped rendering";
    }

    void Toggle(std::initializer_list<QAbstractButton *> buttons)
    {
        for (QAbstractButton *button : buttons)
            button->click();
    }

    GlObjects TubeRound(int cycle)
    {
        Click(form->SpeedButton1);
        EXPECT_TRUE(form->BraunForm);
        if (!form->BraunForm)
            return {};
        Click(cycle % 2 ? form->TVBtn : form->BraunBtn);
        Toggle({form->EinschaltenBtn, form->LochmaskeCheck, form->showCaptionsRoehre, form->Model3DCheck,
                form->BlackScreen, form->ColorElectronsCheck, form->KathodeCaption, form->AnodeCaption,
                form->AblenkungCaption, form->LeuchtschirmCaption, form->AutoAblenkung});
        form->AblenkungRBs->SetItemIndex(cycle % 2);
        form->horizontalTrack->setValue(cycle % 40 - 20);
        form->TubeLightProgress->setValue(cycle % 4);
        form->ColorTrackG->SetPosition(cycle % 101);
        RunFrames(*form->BraunForm, FramesPerWindow);
        return CountGlObjects(*form->BraunForm);
    }

    GlObjects LcdRound(int cycle)
    {
        Click(form->SpeedButton2);
        EXPECT_TRUE(form->LCDForm);
        if (!form->LCDForm)
            return {};
        // Full Size twice: each switch rebuilds both polarizer lists.
        Toggle({form->fullSizedPixels, form->LCDTurnedOn, form->showCaptionsLCD, form->ShowPixelR});
        form->LCDLightProgress->setValue(cycle % (form->LCDLightProgress->maximum() + 1));
        form->LCDColorR->SetPosition(cycle % 101);
        RunFrames(*form->LCDForm, FramesPerWindow / 2);
        Toggle({form->fullSizedPixels, form->ShowPixelG, form->ShowPixelB});
        RunFrames(*form->LCDForm, FramesPerWindow / 2);
        return CountGlObjects(*form->LCDForm);
    }

    GlObjects PlasmaRound(int cycle)
    {
        Click(form->SpeedButton3);
        EXPECT_TRUE(form->PlasmaForm);
        if (!form->PlasmaForm)
            return {};
        form->PlasmaPixelsX->setValue(1 + cycle % 3);
        form->PlasmaPixelsY->setValue(1 + (cycle / 3) % 3);
        Toggle({form->HideRibs, form->showCaptionsPlasma});
        form->PlasmaTranslateLayers->setValue(cycle * 10 % 201);
        RunFrames(*form->PlasmaForm, FramesPerWindow);
        return CountGlObjects(*form->PlasmaForm);
    }

    // Every few rounds: the view controls, full screen, and a second window opened with Ctrl.
    void ViewRound(int cycle)
    {
        QPushButton *const presets[] = {form->Button1, form->Button2, form->Button3, form->Button4,
                                        form->Button5, form->Button6, form->Button8};
        Click(presets[cycle % std::size(presets)]);
        Click(cycle % 2 ? form->viewPerspective : form->viewOrtho);
        if (cycle % 5 == 0) {
            Click(form->Button7);
            Click(form->SpeedButton1, /*withCtrl=*/true);  // the plasma window stays open, frozen
            if (form->BraunForm)
                RunFrames(*form->BraunForm, 5);
            Click(form->Button7);
            Click(form->SpeedButton1);
        }
        Click(form->SpeedButton3);  // closes the plasma window
    }

    struct Round {
        GlObjects tube, lcd, plasma;
    };

    Round FullRound(int cycle)
    {
        Round round{TubeRound(cycle), LcdRound(cycle), PlasmaRound(cycle)};
        ViewRound(cycle);
        EXPECT_FALSE(form->BraunForm || form->LCDForm || form->PlasmaForm);
        return round;
    }

    static constexpr int FramesPerWindow = 6;
    int totalFrames = 0;

private:
    struct FramesSeen : QObject {
        int frames = 0;
        bool eventFilter(QObject *, QEvent *event) override
        {
            frames += event->type() == QEvent::Paint;
            return false;
        }
    };
};

void Report(const char *what, const GlObjects &before, const GlObjects &after)
{
    std::printf("  %-8s textures %d -> %d, display lists %d -> %d\n", what, before.textures, after.textures,
                before.lists, after.lists);
}

} // namespace

TEST_F(SoakTest, OpeningAndClosingEveryModelLeavesNoGlObjectsQuadricsOrMemoryBehind)
{
    // Large blocks straight from and back to the system, so that resident memory follows what
    // is alive instead of what the heap keeps around after a peak.
    mallopt(M_MMAP_THRESHOLD, 64 * 1024);
    mallopt(M_TRIM_THRESHOLD, 128 * 1024);
    // One heap for every thread: the driver's rasterizer threads otherwise keep arenas of their
    // own whose slack comes and goes from round to round.
    mallopt(M_ARENA_MAX, 1);
    const int cycles = SoakCycles();
    // The first rounds fill caches in Qt and Mesa (llvmpipe compiles a shader per new state).
    constexpr int WarmUpCycles = 24;
    Round first;
    for (int cycle = 0; cycle < WarmUpCycles; ++cycle)
        first = FullRound(cycle);
    // Both readings are taken at the same point, straight after a round: frames drawn while
    // settling allocate transient buffers that would otherwise count as growth.
    const long residentBefore = ResidentKiB();
    const int quadricsBefore = liveQuadrics;

    Round last;
    std::string residentTrace;
    std::vector<long> residentAfterRound;
    for (int cycle = WarmUpCycles; cycle < WarmUpCycles + cycles && !HasFatalFailure(); ++cycle) {
        last = FullRound(cycle);
        residentAfterRound.push_back(ResidentKiB());
        if ((cycle - WarmUpCycles + 1) % std::max(1, cycles / 6) == 0)
            residentTrace += " " + std::to_string(residentAfterRound.back() / 1024);
    }
    // Resident memory wanders by a few MiB from round to round with caches and allocator slack;
    // what stays alive shows in the lowest reading of the last quarter of the rounds, which a
    // leak of any size per round lifts with it.
    const size_t lastQuarter = std::max<size_t>(1, residentAfterRound.size() / 4);
    const long residentAfter =
        *std::min_element(residentAfterRound.end() - static_cast<long>(lastQuarter), residentAfterRound.end());

    std::printf("%d rounds of tube, LCD and plasma windows, %d frames\n", cycles, totalFrames);
    std::printf("  resident memory %ld KiB -> %ld KiB (%+ld KiB); MiB on the way:%s\n", residentBefore,
                residentAfter, residentAfter - residentBefore, residentTrace.c_str());
    std::printf("  GLU quadrics alive with no window open: %d -> %d\n", quadricsBefore, liveQuadrics);
    Report("tube", first.tube, last.tube);
    Report("lcd", first.lcd, last.lcd);
    Report("plasma", first.plasma, last.plasma);

    EXPECT_TRUE(messages.empty()) << "every window must have had its textures: " << messages.front();
    EXPECT_EQ(quadricsBefore, 0);
    EXPECT_EQ(liveQuadrics, 0);
    EXPECT_EQ(first.tube, last.tube);
    EXPECT_EQ(first.lcd, last.lcd);
    EXPECT_EQ(first.plasma, last.plasma);
    if (ResidentMemoryIsMeaningful) {
        // Allocator slack; the lists and textures of one window left behind per round were 3 MiB.
        EXPECT_LT(residentAfter - residentBefore, 6 * 1024);
    }
}
