#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FrameSetup.h"
#include "OffscreenGl.h"
#include "PlasmaScene.h"
#include "PlasmaView.h"
#include "TextureFiles.h"

inline constexpr int PlasmaFrameWidth = 800;
inline constexpr int PlasmaFrameHeight = 600;

// Plasma scenes drawn offscreen at 800 x 600 with the source tree's textures; they read options.
class PlasmaFramesTest : public ::testing::Test {
protected:
    void SetUp() override { SetBaseGlState(); }

    // A frame as the window draws it, after an earlier frame has left its state behind.
    QImage Render(PlasmaScene &scene, const PlasmaView &view)
    {
        options = view.options;
        for (int frame = 0; frame < 2; ++frame) {
            PrepareFrame(DisplayKind::Plasma, view.pose, PlasmaFrameWidth, PlasmaFrameHeight, view.orthographic);
            scene.DrawScene();
        }
        return gl.grab();
    }

    OffscreenGl gl;
    std::vector<std::string> messages;
    const TextureEnvironment env{VELORAN_SOURCE_DATA_DIR "/",
                                 [this](const std::string &, const std::string &text) { messages.push_back(text); },
                                 [this](const std::string &text) { messages.push_back(text); }};
    PlasmaOptions options;
};
