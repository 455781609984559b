#pragma once

#include "LayerState.h"
#include "Matrix.h"
#include "ShaderPair.h"

#include <GLES2/gl2.h>

#include <functional>
#include <map>
#include <memory>
#include <vector>

// What one vertex of a batch carries to the shader pair. A line's corner also carries the other
// end of its segment and the side it lies on; a triangle's vertex has side 0.
struct LayerVertex {
    std::array<float, 4> position;
    std::array<float, 4> otherEnd;
    float side;
    std::array<float, 4> colour;
    std::array<float, 2> textureCoordinate;
};

// Triangles ready to draw: one glBegin/glEnd's vertices. In a display list it keeps a buffer of
// its own on the driver.
struct Batch {
    std::vector<LayerVertex> vertices;
    bool lines = false;
    bool colourFromVertices = true;  // false: the colour current when drawn, as GL gives a list
    GLuint buffer = 0;
};

class Layer;

// Display lists by their names, each its calls in order. Layers whose contexts share objects
// share these too, as OpenGL 1.1's contexts share lists.
struct DisplayLists {
    std::map<GLuint, std::vector<std::function<void(Layer &)>>> calls;
    GLuint nextName = 1;
};

// OpenGL 1.1's fixed function and GLU, as far as Veloran draws with them, over one OpenGL ES 2.0
// context, which must be current whenever a call reaches the layer.
class Layer {
public:
    // The context current now, with the lists of a layer whose context it shares objects with, or
    // lists of its own; throws std::runtime_error when the shaders fail.
    explicit Layer(std::shared_ptr<DisplayLists> sharedLists = nullptr);
    ~Layer();
    Layer(const Layer &) = delete;
    Layer &operator=(const Layer &) = delete;

    // Immediate mode.
    void Begin(GLenum mode);
    void End();
    void Vertex(float x, float y, float z, float w = 1);
    void Colour(float red, float green, float blue, float alpha);
    void TextureCoordinate(float s, float t);
    // Matrices.
    void MatrixMode(GLenum mode);
    void LoadIdentity();
    void PushMatrix();
    void PopMatrix();
    void Multiply(const Matrix &matrix);
    const Matrix &Top(GLenum mode) const;
    // Switches and the state behind them.
    void Enable(GLenum capability, bool on);
    bool IsEnabled(GLenum capability) const;
    void BlendFunction(GLenum source, GLenum destination);
    void DepthFunction(GLenum function);
    void DepthMask(bool on);
    void DepthRange(double nearValue, double farValue);
    void ColourMask(bool red, bool green, bool blue, bool alpha);
    void AlphaFunction(GLenum function, float reference);
    void Scissor(GLint x, GLint y, GLsizei width, GLsizei height);
    void Viewport(GLint x, GLint y, GLsizei width, GLsizei height);
    void ClearColour(float red, float green, float blue, float alpha);
    void Clear(GLbitfield mask);
    void LineWidth(float width);
    void Fog(GLenum name, const float *values);
    void TextureEnvironment(GLenum mode);
    void BindTexture(GLuint texture);
    void PolygonOffset(float factor, float units);
    bool GetBoolean(GLenum name, GLboolean *value) const;
    bool GetInteger(GLenum name, GLint *values) const;
    bool GetDouble(GLenum name, double *values) const;
    void PushAttributes();
    void PopAttributes();
    void PushClientAttributes();
    void PopClientAttributes();
    // The vertex array; glDrawArrays draws it as glBegin and glVertex would.
    void ClientArray(GLenum array, bool on);
    void VertexPointer(GLint size, GLenum type, GLsizei stride, const void *pointer);
    void DrawArrays(GLenum mode, GLint first, GLsizei count);
    // Display lists.
    GLuint GenerateLists(GLsizei range);
    void NewList(GLuint list, GLenum mode);
    void EndList();
    void CallList(GLuint list);
    void DeleteLists(GLuint list, GLsizei range);
    const std::shared_ptr<DisplayLists> &Lists() const { return m_lists; }
    // Runs the call now, or keeps it in the list being made; what GL keeps in a list goes here.
    void Do(std::function<void(Layer &)> call);
    // Pixels.
    void PixelStore(GLenum name, GLint value);
    void PixelTransfer(GLenum name, float value);
    void TextureImage(GLint level, GLint internalFormat, GLsizei width, GLsizei height, GLenum format, GLenum type,
                      const void *pixels);
    void BuildMipmaps(GLint internalFormat, GLsizei width, GLsizei height, GLenum format, GLenum type,
                      const void *pixels);
    void RasterPosition(float x, float y, float z);
    void DrawPixels(GLsizei width, GLsizei height, GLenum format, GLenum type, const void *pixels);
    void ReadPixels(GLint x, GLint y, GLsizei width, GLsizei height, GLenum format, GLenum type, void *pixels) const;

private:
    // The current vertex, with what GL 1.1 gives it from the current state.
    LayerVertex CurrentVertex(float x, float y, float z, float w) const;
    Batch Assemble() const;
    // Drawn with the current matrices, or with those given.
    void DrawBatch(const Batch &batch, const Matrix *modelView = nullptr, const Matrix *projection = nullptr);
    void ApplyPassedState() const;
    // The pixels as RGBA bytes after the pixel-transfer scale and bias, rows packed tightly.
    std::vector<unsigned char> Transferred(GLsizei width, GLsizei height, GLenum format, GLenum type,
                                           const void *pixels) const;
    std::vector<Matrix> &Stack(GLenum mode);

    ShaderPair m_shaders;
    GLuint m_streamBuffer = 0;
    GLuint m_pixelTexture = 0;
    LayerState m_state;
    ClientState m_client;
    std::vector<LayerState> m_attributeStack;
    std::vector<ClientState> m_clientStack;
    std::vector<Matrix> m_modelView{Matrix{}}, m_projection{Matrix{}}, m_texture{Matrix{}};
    // The primitive between glBegin and glEnd.
    GLenum m_mode = 0;
    bool m_inPrimitive = false;
    std::vector<LayerVertex> m_vertices;
    // Display lists; the one being made, and whether it runs as well.
    std::shared_ptr<DisplayLists> m_lists;
    GLuint m_listMaking = 0;
    bool m_listRunsToo = false;
    bool m_listColourKnown = false;  // a glColor came earlier in the list being made
    // What the list being made gives its vertices; the current state is the list's caller's.
    std::array<float, 4> m_listColour{};
    std::array<float, 2> m_listTextureCoordinate{};
    bool m_primitiveInherits = false;  // the primitive's first vertex takes the caller's colour
};
