/*
 * Sets up the fixed-function OpenGL state of a frame: projection, view pose, clearing and model
 * scale. The pose is multiplied onto the projection matrix, so BeginProjection, ApplyViewTransform
 * and BeginModelView must run in that order. PrepareFrame does so in one call, while DisplayWindow
 * runs the same three steps with its navigation in between.
 */
#include "FrameSetup.h"

#include <GL/gl.h>
#include <GL/glu.h>

ProjectionParameters ProjectionFor(DisplayKind kind, int clientWidth, int clientHeight, bool orthographic)
{
    // A zero height gives an infinite or undefined aspect; the frame then draws nothing useful
    // until the next resize, without any error.
    const double aspect = static_cast<double>(clientWidth) / static_cast<double>(clientHeight);
    const double farPlane = TraitsOf(kind).farPlane;
    // Zeroes every field, so those of the projection that is not chosen stay 0.
    ProjectionParameters p{};
    p.orthographic = orthographic;
    p.aspect = aspect;
    p.nearPlane = 1.0;
    p.farPlane = farPlane;
    if (orthographic) {
        // The visible height is always 16 units and the width follows the aspect: 800 by 400
        // pixels give an aspect of 2 and a range from -16 to 16.
        p.left = -8.0 * aspect;
        p.right = 8.0 * aspect;
        p.bottom = -8.0;
        p.top = 8.0;
    } else {
        p.fieldOfView = 60.0;
    }
    return p;
}

void BeginProjection(DisplayKind kind, int clientWidth, int clientHeight, bool orthographic)
{
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    if (TraitsOf(kind).setsViewportEachFrame)
        glViewport(0, 0, clientWidth, clientHeight);
    const ProjectionParameters p = ProjectionFor(kind, clientWidth, clientHeight, orthographic);
    if (p.orthographic)
        glOrtho(p.left, p.right, p.bottom, p.top, p.nearPlane, p.farPlane);
    else
        gluPerspective(p.fieldOfView, p.aspect, p.nearPlane, p.farPlane);
}

void ApplyViewTransform(const ViewPose &pose)
{
    // A vertex meets these in reverse: it is shifted in x and y, turned about y, x and z, and
    // moved in depth last, so the shift happens in the model's own unrotated axes.
    glTranslatef(0, 0, pose.TranslationZ);
    glRotatef(pose.RotationZ, 0, 0, 1);
    glRotatef(pose.RotationX, 1, 0, 0);
    glRotatef(pose.RotationY, 0, 1, 0);
    glTranslatef(pose.TranslationX, pose.TranslationY, 0);
}

void BeginModelView(DisplayKind kind, const ViewPose &pose)
{
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (TraitsOf(kind).disablesTexturingEachFrame)
        glDisable(GL_TEXTURE_2D);
    glScalef(pose.Scale, pose.Scale, pose.Scale);
}

void PrepareFrame(DisplayKind kind, const ViewPose &pose, int clientWidth, int clientHeight, bool orthographic)
{
    // Set here for every kind, since BeginProjection does it only for those whose traits ask for
    // it.
    glViewport(0, 0, clientWidth, clientHeight);
    BeginProjection(kind, clientWidth, clientHeight, orthographic);
    ApplyViewTransform(pose);
    BeginModelView(kind, pose);
}

void SetBaseGlState(ColourScheme scheme)
{
    glEnable(GL_LINE_SMOOTH);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    SetClearColour(scheme);
}

SceneColour BackgroundColour(ColourScheme scheme)
{
    return scheme == ColourScheme::Projector ? SceneColour{1, 1, 1, 1} : SceneColour{0, 0, 0, 0};
}

void SetClearColour(ColourScheme scheme)
{
    const SceneColour background = BackgroundColour(scheme);
    glClearColor(background.red, background.green, background.blue, background.alpha);
}
