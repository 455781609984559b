#pragma once

#include "ModelScene.h"
#include "TubeOptions.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <functional>
#include <memory>

// The cathode ray tube lying along x: electron gun, deflection unit, glass outline and screen,
// drawn from the control panel's current tube options every frame.
class TubeScene : public ModelScene {
public:
    explicit TubeScene(std::function<TubeOptions()> readOptions);

    void LoadSceneResources(const TextureEnvironment &textures) override;
    void DrawScene() override;
    void ReleaseSceneResources() override;
    PartTable Parts() const override;

    // Names in this window's context; 0 until loaded or compiled.
    GLuint RasterTexture = 0;
    GLuint ShadowMaskTexture = 0;
    GLuint FontTexture = 0;
    GLuint TubeOutlineList = 0;

private:
    void CompileTubeOutlineList(ColourScheme scheme);
    void DrawGlassOutline(bool model3D, ColourScheme scheme);
    void DrawTelevisionGun(ColourScheme scheme);
    void DrawScreen(const TubeOptions &options);
    void DrawCaptions(const TubeOptions &options);
    void DrawGraticule(ColourScheme scheme);

    std::function<TubeOptions()> m_readOptions;
    float m_outlineScale = 1;  // the pixel scale TubeOutlineList was compiled for
    ColourScheme m_outlineScheme = ColourScheme::Normal;  // and its colours
    // The graticule's lines and numbers, compiled at its first use for a pixel scale and colours.
    GLuint m_graticuleList = 0;
    float m_graticuleScale = 1;
    ColourScheme m_graticuleScheme = ColourScheme::Normal;
    // One quadric serves every cylinder and disk for the window's life.
    std::unique_ptr<GLUquadric, void (*)(GLUquadric *)> m_quadric{nullptr, gluDeleteQuadric};
};
