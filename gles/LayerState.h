#pragma once

#include <GLES2/gl2.h>

#include <array>

// The part of OpenGL 1.1's state the layer keeps itself: what OpenGL ES 2.0 lacks (fog, alpha
// test, texturing's switch, the current colour), and a mirror of what it passes on, so that
// glPushAttrib and glPopAttrib need not ask the driver.
struct LayerState {
    // Passed on to OpenGL ES.
    bool blend = false;
    bool depthTest = false;
    bool scissorTest = false;
    bool dither = true;
    GLenum blendSource = GL_ONE, blendDestination = GL_ZERO;
    GLenum depthFunction = GL_LESS;
    bool depthMask = true;
    float depthNear = 0, depthFar = 1;
    std::array<bool, 4> colourMask{true, true, true, true};
    std::array<GLint, 4> scissorBox{};
    std::array<GLint, 4> viewport{};
    std::array<float, 4> clearColour{};
    bool polygonOffsetFill = false;
    float offsetFactor = 0, offsetUnits = 0;
    GLuint boundTexture = 0;
    // Drawn by the shader pair or on the processor.
    bool texturing = false;
    GLenum textureMode = 0x2100;  // GL_MODULATE
    bool fog = false;
    GLenum fogMode = 0x0800;  // GL_EXP
    float fogStart = 0, fogEnd = 1, fogDensity = 1;
    std::array<float, 4> fogColour{};
    bool alphaTest = false;
    GLenum alphaFunction = GL_ALWAYS;
    float alphaReference = 0;
    bool lineSmooth = false;
    float lineWidth = 1;
    GLenum matrixMode = 0x1700;  // GL_MODELVIEW
    std::array<float, 4> colour{1, 1, 1, 1};
    std::array<float, 2> textureCoordinate{};
    std::array<float, 4> rasterPosition{0, 0, 0, 1};  // window coordinates and depth
    std::array<float, 4> pixelScale{1, 1, 1, 1};
    std::array<float, 4> pixelBias{};
};

// What glPushClientAttrib keeps.
struct ClientState {
    GLint packAlignment = 4;
    GLint unpackAlignment = 4;
    // The vertex array: floats only, as Veloran gives them.
    bool vertexArray = false;
    GLint vertexSize = 4;
    GLsizei vertexStride = 0;
    const GLfloat *vertices = nullptr;
};
