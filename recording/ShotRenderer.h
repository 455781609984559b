#pragma once

#include "DisplayKind.h"
#include "ModelControls.h"
#include "ViewPose.h"

#include <QImage>
#include <QSize>
#include <QString>
#include <array>
#include <memory>
#include <string>
#include <vector>

class ModelScene;
class PictureTarget;

// What one frame of a recording shows.
struct Shot {
    DisplayKind kind = DisplayKind::Tube;
    ControlState controls;  // finished
    ViewPose pose;
    bool orthographic = true;
    float pixelScale = 1;   // as for a picture of the recording's size
    std::vector<int> highlighted;  // the marks of the parts drawn highlighted
    float smallestLabelPixels = 0;  // as PictureRequest's
};

// Draws shots offscreen through the pictures' own drawing, all at one size. A model's scene is
// made once, by Prepare, and kept for every later shot of that model.
class ShotRenderer {
public:
    // Throws std::runtime_error when no offscreen target of that size can be made.
    ShotRenderer(QSize size, std::string dataFolder);
    ~ShotRenderer();

    // Empty, or why the model's images could not be loaded.
    QString Prepare(DisplayKind kind);
    // The model must have been prepared. Throws std::runtime_error when the picture cannot be read.
    QImage Draw(const Shot &shot);

private:
    struct Model {
        std::unique_ptr<ModelScene> scene;
        bool lcdFullSize = false;  // a freshly loaded LCD scene is at normal size
    };
    QSize m_size;
    std::string m_dataFolder;
    ControlState m_shown;  // what the scenes read when they draw
    std::unique_ptr<PictureTarget> m_target;
    std::array<Model, AllDisplayKinds.size()> m_models;
};
