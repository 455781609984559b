#pragma once

#include "DisplayKind.h"
#include "PartPick.h"
#include "SceneColours.h"
#include "ViewPose.h"

#include <QImage>
#include <QSize>
#include <QString>
#include <string>
#include <vector>

class ModelScene;
class PictureTarget;

// Everything a model window's frame depends on besides the scene's own options.
struct PictureRequest {
    DisplayKind kind = DisplayKind::Tube;
    ViewPose pose;
    bool orthographic = true;
    QSize size;              // device pixels
    float pixelScale = 1;    // device pixels per logical pixel of the window being matched
    ColourScheme colours = ColourScheme::Normal;  // the background; the scene's own options say the rest
    std::vector<int> highlighted;  // the marks of the parts drawn highlighted; none leaves the frame as it is
    float smallestLabelPixels = 0;  // labels are drawn at least this tall (SmallestLabel); 0: as the scene asks
};

// Outlines keep the look they have in a window of the model's normal size: a taller picture shows
// the model larger, so its lines widen alike.
float PixelScaleForSize(DisplayKind kind, QSize size);

// The frame a model window in this state shows, drawn into the target. The frame is drawn twice:
// a running window's frame starts from the GL state its previous frame left, not from a fresh
// context's. The scene's pixel scale is restored afterwards. Throws std::runtime_error when the
// picture cannot be read.
QImage RenderPicture(PictureTarget &target, ModelScene &scene, const PictureRequest &request);

// The frame's own drawing with the highlight: an id pass of the whole frame, the frame, then a
// ring around the highlighted parts. The projection must be set up.
void DrawHighlightedFrame(ModelScene &scene, DisplayKind kind, const ViewPose &pose, QSize pixels,
                          const std::vector<int> &highlighted);
// Its two halves, for a window that keeps the ring while the view holds still: the id pass and
// the ring it gives (before the frame's clear), and the frame with a ring drawn over it.
Highlight HighlightOf(ModelScene &scene, DisplayKind kind, const ViewPose &pose, QSize pixels,
                      const std::vector<int> &highlighted);
void DrawFrameWithHighlight(ModelScene &scene, DisplayKind kind, const ViewPose &pose, QSize pixels,
                            const Highlight &highlight);


// A scene made ready in the current context as a model window's creation does (base state, then
// its resources from the data folder), for drawing outside any window. Returns why its images
// could not be loaded, with the scene's resources freed again, or empty.
QString PrepareOffscreenScene(ModelScene &scene, const std::string &dataFolder);
