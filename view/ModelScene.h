#pragma once

#include "PartMarks.h"
#include "PartTable.h"

struct TextureEnvironment;

// The model a display window draws. Every call runs with the window's context current.
class ModelScene {
public:
    virtual ~ModelScene() = default;
    // One-time set-up at window creation: textures, display lists, quadrics.
    virtual void LoadSceneResources(const TextureEnvironment &textures) = 0;
    // One frame, after the frame has cleared the buffers and set up the matrices.
    virtual void DrawScene() = 0;
    // Runs just before the context goes away. Frees everything LoadSceneResources made: the
    // context shares its names with the main window's, so textures and display lists would
    // otherwise outlive the window, and GLU quadrics live in client memory.
    virtual void ReleaseSceneResources() = 0;

    // Device pixels per logical pixel of the picture being drawn (a high-density screen, an
    // enlarged saved picture): line widths and point sizes scale with it, so outlines keep their
    // look. Set before DrawScene; 1 leaves every call exactly as it is.
    void SetPixelScale(float scale) { m_pixelScale = scale; }
    float PixelScale() const { return m_pixelScale; }

    // The parts of what the scene would draw now, by the marks its drawing sets.
    virtual PartTable Parts() const = 0;
    PartMarks &Marks() { return m_marks; }

protected:
    float m_pixelScale = 1;
    PartMarks m_marks;
};
