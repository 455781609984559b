#pragma once

#include <GLES2/gl2.h>

// The one vertex and fragment shader every drawing of the layer goes through: OpenGL 1.1's
// transform, smooth colours, a texture with GL_MODULATE, linear fog, the alpha test, and lines
// widened to a pixel width in the window.
class ShaderPair {
public:
    ShaderPair();  // throws std::runtime_error when the driver refuses the shaders
    ~ShaderPair();
    ShaderPair(const ShaderPair &) = delete;
    ShaderPair &operator=(const ShaderPair &) = delete;

    GLuint program = 0;
    // Attributes.
    GLint position = -1, otherEnd = -1, side = -1, colour = -1, textureCoordinate = -1;
    // Uniforms.
    GLint modelView = -1, modelViewProjection = -1, halfViewport = -1, halfLineWidth = -1;
    GLint useVertexColour = -1, constantColour = -1;
    GLint texturing = -1, replacing = -1, sampler = -1;
    GLint fog = -1, fogColour = -1, fogStart = -1, fogEnd = -1;
    GLint alphaFunction = -1, alphaReference = -1;
    GLint smoothLine = -1;
};
