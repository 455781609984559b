/*
 * Turns immediate-mode drawing into triangles for one shader pair. Begin, Vertex and End gather a
 * primitive, Assemble expands it into a Batch, and DrawBatch sets the uniforms from m_state and
 * the matrix stacks and draws it. What OpenGL keeps in a display list goes through Do, which runs
 * the call, stores it under the list being made, or both. A stored call reads the state when it
 * runs, so a list is drawn with its caller's matrices, while its vertices are fixed when it is
 * made.
 */
#include "Layer.h"

// OpenGL 1.1's names for what ES 2.0 lacks; only the constants are used from it.
#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace {

int AlphaFunctionIndex(GLenum function)
{
    // In the order the fragment shader numbers them.
    switch (function) {
    case GL_NEVER: return 1;
    case GL_LESS: return 2;
    case GL_EQUAL: return 3;
    case GL_LEQUAL: return 4;
    case GL_GREATER: return 5;
    case GL_NOTEQUAL: return 6;
    case GL_GEQUAL: return 7;
    // GL_ALWAYS and unknown functions give 0, the value DrawBatch also sends when the alpha test
    // is off.
    default: return 0;
    }
}

// The triangles GL 1.1 splits a primitive into, as vertex indices, in Mesa's order.
std::vector<std::size_t> TriangleIndices(GLenum mode, std::size_t count)
{
    std::vector<std::size_t> indices;
    switch (mode) {
    case GL_TRIANGLES:
        // Comparing i + 2 with count, rather than i with count - 2, keeps the unsigned arithmetic
        // from wrapping when count is 0. Left-over vertices that fill no triangle are dropped.
        for (std::size_t i = 0; i + 2 < count; i += 3)
            indices.insert(indices.end(), {i, i + 1, i + 2});
        break;
    case GL_TRIANGLE_STRIP:
        // Every second triangle swaps its first two vertices so that all wind the same way: four
        // vertices give 0 1 2 and 2 1 3.
        for (std::size_t i = 2; i < count; ++i)
            if (i % 2 == 0)
                indices.insert(indices.end(), {i - 2, i - 1, i});
            else
                indices.insert(indices.end(), {i - 1, i - 2, i});
        break;
    case GL_TRIANGLE_FAN:
    case GL_POLYGON:
        for (std::size_t i = 2; i < count; ++i)
            indices.insert(indices.end(), {0, i - 1, i});
        break;
    case GL_QUADS:
        for (std::size_t i = 0; i + 3 < count; i += 4)
            indices.insert(indices.end(), {i, i + 1, i + 2, i, i + 2, i + 3});
        break;
    case GL_QUAD_STRIP:
        // A quad strip's corners run 0 1 3 2 around the quad, hence the triangles 0 1 2 and 1 3 2.
        for (std::size_t i = 0; i + 3 < count; i += 2)
            indices.insert(indices.end(), {i, i + 1, i + 2, i + 1, i + 3, i + 2});
        break;
    default:
        break;
    }
    return indices;
}

// The segments of a line primitive, as pairs of vertex indices.
std::vector<std::size_t> SegmentIndices(GLenum mode, std::size_t count)
{
    std::vector<std::size_t> ends;
    if (mode == GL_LINES) {
        for (std::size_t i = 0; i + 1 < count; i += 2)
            ends.insert(ends.end(), {i, i + 1});
    } else {
        for (std::size_t i = 0; i + 1 < count; ++i)
            ends.insert(ends.end(), {i, i + 1});
        // The closing segment: three points give 0-1, 1-2 and 2-0. With two points it would only
        // retrace the first segment.
        if (mode == GL_LINE_LOOP && count > 2)
            ends.insert(ends.end(), {count - 1, 0});
    }
    return ends;
}

bool IsLineMode(GLenum mode)
{
    return mode == GL_LINES || mode == GL_LINE_STRIP || mode == GL_LINE_LOOP;
}

} // namespace

// Needs its context current, since it creates GL objects at once. The viewport and scissor box are
// read from the context so that m_state starts out agreeing with it.
Layer::Layer(std::shared_ptr<DisplayLists> sharedLists)
    : m_lists(sharedLists ? std::move(sharedLists) : std::make_shared<DisplayLists>())
{
    glGenBuffers(1, &m_streamBuffer);
    glGenTextures(1, &m_pixelTexture);
    glBindTexture(GL_TEXTURE_2D, m_pixelTexture);
    // ES 2.0 samples a texture without mipmaps, or one whose sides are not powers of two, only
    // with such a filter and clamped edges.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glBindTexture(GL_TEXTURE_2D, 0);
    glGetIntegerv(GL_VIEWPORT, m_state.viewport.data());
    glGetIntegerv(GL_SCISSOR_BOX, m_state.scissorBox.data());
    // glUniform1i writes to the program in use, so the program comes first. The sampler stays on
    // texture unit 0.
    glUseProgram(m_shaders.program);
    glUniform1i(m_shaders.sampler, 0);
}

// Lists that another layer still shares outlive this one.
Layer::~Layer()
{
    // The last layer of a share group deletes the lists' buffers while its context is current.
    m_lists.reset();
    glDeleteBuffers(1, &m_streamBuffer);
    glDeleteTextures(1, &m_pixelTexture);
}

void Layer::Do(std::function<void(Layer &)> call)
{
    if (!m_listMaking) {
        call(*this);
        return;
    }
    // Runs before the move below, which leaves call empty. Stored calls run later, so a lambda
    // given to Do must capture its arguments by value.
    if (m_listRunsToo)
        call(*this);
    m_lists->calls[m_listMaking].push_back(std::move(call));
}

// --- immediate mode ---

void Layer::Begin(GLenum mode)
{
    m_mode = mode;
    m_inPrimitive = true;
    m_vertices.clear();
    // Settled once for the whole primitive: with no colour set so far in the list, it is drawn in
    // the colour current when the list runs.
    m_primitiveInherits = m_listMaking && !m_listColourKnown;
}

LayerVertex Layer::CurrentVertex(float x, float y, float z, float w) const
{
    // Zeroed, so side is 0 as a triangle's vertex needs; Assemble fills in side and otherEnd for
    // lines.
    LayerVertex v{};
    v.position = {x, y, z, w};
    v.colour = m_listMaking ? m_listColour : m_state.colour;
    v.textureCoordinate = m_listMaking ? m_listTextureCoordinate : m_state.textureCoordinate;
    return v;
}

void Layer::Vertex(float x, float y, float z, float w)
{
    if (m_inPrimitive)
        m_vertices.push_back(CurrentVertex(x, y, z, w));
}

void Layer::Colour(float red, float green, float blue, float alpha)
{
    const std::array<float, 4> colour{red, green, blue, alpha};
    // The list's vertices take their colour now, while the stored call makes it current again
    // whenever the list runs, as the caller expects afterwards.
    if (m_listMaking) {
        m_listColour = colour;
        m_listColourKnown = true;
    }
    Do([colour](Layer &layer) { layer.m_state.colour = colour; });
}

void Layer::TextureCoordinate(float s, float t)
{
    const std::array<float, 2> coordinate{s, t};
    if (m_listMaking)
        m_listTextureCoordinate = coordinate;
    Do([coordinate](Layer &layer) { layer.m_state.textureCoordinate = coordinate; });
}

Batch Layer::Assemble() const
{
    Batch batch;
    batch.colourFromVertices = !m_primitiveInherits;
    if (IsLineMode(m_mode)) {
        batch.lines = true;
        const std::vector<std::size_t> ends = SegmentIndices(m_mode, m_vertices.size());
        // Each segment becomes a quad of two triangles, six vertices; a strip of three points has
        // two segments and so twelve vertices.
        for (std::size_t i = 0; i + 1 < ends.size(); i += 2) {
            LayerVertex a = m_vertices[ends[i]], b = m_vertices[ends[i + 1]];
            a.otherEnd = b.position;
            b.otherEnd = a.position;
            // Seen from b, across is the other way round; its sides are marked 2 so that the
            // shader knows.
            auto corner = [](LayerVertex v, float side) {
                v.side = side;
                return v;
            };
            batch.vertices.insert(batch.vertices.end(), {corner(a, -1), corner(a, 1), corner(b, 2), corner(b, 2),
                                                         corner(a, 1), corner(b, -2)});
        }
    } else {
        for (const std::size_t i : TriangleIndices(m_mode, m_vertices.size()))
            batch.vertices.push_back(m_vertices[i]);
    }
    return batch;
}

void Layer::End()
{
    m_inPrimitive = false;
    if (!m_listMaking) {
        DrawBatch(Assemble());
        return;
    }
    // A std::function must be copyable, so copies of the stored call share one batch. The driver's
    // buffer goes with the last of them, which must happen under a context that owns it.
    auto batch = std::shared_ptr<Batch>(new Batch(Assemble()), [](Batch *b) {
        glDeleteBuffers(1, &b->buffer);
        delete b;
    });
    glGenBuffers(1, &batch->buffer);
    glBindBuffer(GL_ARRAY_BUFFER, batch->buffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(batch->vertices.size() * sizeof(LayerVertex)),
                 batch->vertices.data(), GL_STATIC_DRAW);
    Do([batch](Layer &layer) { layer.DrawBatch(*batch); });
}

void Layer::DrawBatch(const Batch &batch, const Matrix *modelView, const Matrix *projection)
{
    if (batch.vertices.empty())
        return;
    const ShaderPair &s = m_shaders;
    glUseProgram(s.program);
    // Without matrices given, the stacks are read now, which places a list by the matrices of its
    // caller.
    const Matrix &eye = modelView ? *modelView : m_modelView.back();
    glUniformMatrix4fv(s.modelView, 1, GL_FALSE, eye.m.data());
    glUniformMatrix4fv(s.modelViewProjection, 1, GL_FALSE, ((projection ? *projection : m_projection.back()) * eye).m.data());
    glUniform2f(s.halfViewport, static_cast<float>(m_state.viewport[2]) / 2, static_cast<float>(m_state.viewport[3]) / 2);
    // Smooth lines keep their width and fade over a pixel more; others are rounded to whole
    // pixels, at least one.
    const bool smooth = batch.lines && m_state.lineSmooth;
    // Unsmoothed, 2.5 becomes 3 and 0.3 becomes 1; smooth, 1.5 becomes 2.5. The shader gets half,
    // so 1.5, 0.5 and 1.25.
    const float width = smooth ? std::max(m_state.lineWidth, 1.0f) + 1 : std::max(1.0f, std::round(m_state.lineWidth));
    glUniform1f(s.halfLineWidth, width / 2);
    glUniform1i(s.smoothLine, smooth);
    glUniform1i(s.useVertexColour, batch.colourFromVertices);
    glUniform4fv(s.constantColour, 1, m_state.colour.data());
    glUniform1i(s.texturing, m_state.texturing);
    glUniform1i(s.replacing, m_state.textureMode == GL_REPLACE);
    // Other fog modes than GL_LINEAR draw without fog.
    const bool fog = m_state.fog && m_state.fogMode == GL_LINEAR;
    glUniform1i(s.fog, fog);
    glUniform4fv(s.fogColour, 1, m_state.fogColour.data());
    glUniform1f(s.fogStart, m_state.fogStart);
    glUniform1f(s.fogEnd, m_state.fogEnd);
    glUniform1i(s.alphaFunction, m_state.alphaTest ? AlphaFunctionIndex(m_state.alphaFunction) : 0);
    glUniform1f(s.alphaReference, m_state.alphaReference);

    // Buffer 0 marks an immediate batch, uploaded here each time. The binding must precede the
    // attributes, as glVertexAttribPointer takes the buffer bound at that moment.
    glBindBuffer(GL_ARRAY_BUFFER, batch.buffer ? batch.buffer : m_streamBuffer);
    if (!batch.buffer)
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(batch.vertices.size() * sizeof(LayerVertex)),
                     batch.vertices.data(), GL_STREAM_DRAW);
    auto attribute = [](GLint location, int size, std::size_t offset) {
        // An attribute the linked program does not use has location -1.
        if (location < 0)
            return;
        glEnableVertexAttribArray(static_cast<GLuint>(location));
        glVertexAttribPointer(static_cast<GLuint>(location), size, GL_FLOAT, GL_FALSE, sizeof(LayerVertex),
                              reinterpret_cast<const void *>(offset));
    };
    attribute(s.position, 4, offsetof(LayerVertex, position));
    attribute(s.otherEnd, 4, offsetof(LayerVertex, otherEnd));
    attribute(s.side, 1, offsetof(LayerVertex, side));
    attribute(s.colour, 4, offsetof(LayerVertex, colour));
    attribute(s.textureCoordinate, 2, offsetof(LayerVertex, textureCoordinate));
    // OpenGL 1.1 offsets polygons only; the layer's lines are triangles.
    const bool offsetOff = batch.lines && m_state.polygonOffsetFill;
    if (offsetOff)
        glDisable(GL_POLYGON_OFFSET_FILL);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(batch.vertices.size()));
    if (offsetOff)
        glEnable(GL_POLYGON_OFFSET_FILL);
}

std::vector<Matrix> &Layer::Stack(GLenum mode)
{
    if (mode == GL_PROJECTION)
        return m_projection;
    if (mode == GL_TEXTURE)
        return m_texture;
    // GL_MODELVIEW and any unknown mode end here.
    return m_modelView;
}

const Matrix &Layer::Top(GLenum mode) const
{
    return const_cast<Layer *>(this)->Stack(mode).back();
}

void Layer::MatrixMode(GLenum mode)
{
    Do([mode](Layer &layer) { layer.m_state.matrixMode = mode; });
}

void Layer::LoadIdentity()
{
    // The mode is looked up inside the call, so a list works on whichever stack is current when it
    // runs.
    Do([](Layer &layer) { layer.Stack(layer.m_state.matrixMode).back() = Matrix{}; });
}

void Layer::PushMatrix()
{
    Do([](Layer &layer) {
        std::vector<Matrix> &stack = layer.Stack(layer.m_state.matrixMode);
        stack.push_back(stack.back());
    });
}

void Layer::PopMatrix()
{
    Do([](Layer &layer) {
        std::vector<Matrix> &stack = layer.Stack(layer.m_state.matrixMode);
        // The last matrix stays, because back() on an empty stack would be undefined.
        if (stack.size() > 1)
            stack.pop_back();
    });
}

void Layer::Multiply(const Matrix &matrix)
{
    Do([matrix](Layer &layer) {
        Matrix &top = layer.Stack(layer.m_state.matrixMode).back();
        // The matrix given last acts on a vertex first: after a translation by 1 and a scaling by
        // 2, x = 3 lands at 7.
        top = top * matrix;
    });
}
