#pragma once

#include <GL/gl.h>

#include <functional>

#include "LcdOptions.h"
#include "ModelScene.h"
#include "SubpixelValues.h"

// One colour pixel of a twisted-nematic panel as three exploded layer stacks side by side along z:
// green at z = 0, red at z = +2, blue at z = -2. The light travels along +x.
class LcdScene : public ModelScene {
public:
    explicit LcdScene(std::function<LcdOptions()> readOptions);

    // Textures, then the polarizer lists at normal size, whatever the Full Size box says.
    void LoadSceneResources(const TextureEnvironment &textures) override;
    // Opaque parts of all shown subpixels, then their translucent parts, then the captions.
    // Leaves depth writes on and blending off.
    void DrawScene() override;
    void ReleaseSceneResources() override;
    PartTable Parts() const override;

    // Switches between full-height (6) and normal (2) layers. Needs this scene's context current.
    void SetFullSize(bool fullSize);
    // Replaces both polarizer lists; the replaced lists are deleted so that switching sizes leaks
    // nothing. Needs this scene's context current.
    void BuildPolarizerLists(bool fullSize);

    // Opaque layers, crystal molecules and light stages of one subpixel in the current frame.
    void RenderSubpixel(SubpixelKind kind);
    // The liquid and the subpixel's colour filter. Leaves blending on.
    void RenderSubpixelTransparent(SubpixelKind kind, ColourScheme scheme);

    // Where the light meter's probe stands behind the front polarizer, clear of the light.
    static constexpr float MeterProbeX = 10.4f;

    // Height H of the plate-like layers.
    float SubpixelHeight = 2.0f;

    GLuint SlitTexture() const { return m_slitTexture; }
    GLuint FontTexture() const { return m_fontTexture; }
    GLuint ExitPolarizerList() const { return m_exitPolarizerList; }
    GLuint EntryPolarizerList() const { return m_entryPolarizerList; }

private:
    void RenderSubpixel(SubpixelKind kind, const LcdOptions &options);
    void DrawLightStages(SubpixelKind kind, const LcdOptions &options, int value);
    // The front polarizer's slits turned about the filter's middle, or back to as built.
    void TurnSlits(float degrees);
    void DrawMeterProbe(ColourScheme scheme);
    // The meter's reading in per cent, above its probe, in the current subpixel's frame.
    void DrawMeterReading(double share, ColourScheme scheme);
    void DrawCaptions(ColourScheme scheme);

    std::function<LcdOptions()> m_readOptions;
    GLuint m_slitTexture = 0;
    GLuint m_fontTexture = 0;
    GLuint m_exitPolarizerList = 0;
    GLuint m_entryPolarizerList = 0;
};
