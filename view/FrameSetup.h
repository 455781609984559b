#pragma once

#include "DisplayKind.h"
#include "SceneColours.h"
#include "ViewPose.h"

struct ProjectionParameters {
    bool orthographic;
    double left, right, bottom, top;  // orthographic only
    double fieldOfView, aspect;       // perspective only
    double nearPlane, farPlane;
};

ProjectionParameters ProjectionFor(DisplayKind kind, int clientWidth, int clientHeight, bool orthographic);

// Frame steps on the projection matrix: identity, the optional viewport, the projection.
void BeginProjection(DisplayKind kind, int clientWidth, int clientHeight, bool orthographic);
// Multiplies the view pose's translations and rotations onto the current matrix.
void ApplyViewTransform(const ViewPose &pose);
// Switches to an identity model-view, clears, switches texturing off where the kind does, scales.
void BeginModelView(DisplayKind kind, const ViewPose &pose);

// The whole set-up without navigation, for anything that draws a scene outside a window.
void PrepareFrame(DisplayKind kind, const ViewPose &pose, int clientWidth, int clientHeight, bool orthographic);

// The base state every model window's context starts with; the scheme gives the clear colour.
void SetBaseGlState(ColourScheme scheme = ColourScheme::Normal);
// What the frame clears to: black (alpha 0, as the first model windows had it) or white.
SceneColour BackgroundColour(ColourScheme scheme);
void SetClearColour(ColourScheme scheme);
