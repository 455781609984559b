#include "Layer.h"

// OpenGL 1.1's names for what ES 2.0 lacks; only the constants are used from it.
#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>

namespace {

constexpr float ByteScale = 255.0f;

void Switch(GLenum capability, bool on)
{
    if (on)
        glEnable(capability);
    else
        glDisable(capability);
}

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
    default: return 0;
    }
}

int ChannelsOf(GLenum format)
{
    switch (format) {
    case GL_RGBA: return 4;
    case GL_RGB: return 3;
    case GL_LUMINANCE_ALPHA: return 2;
    default: return 1;
    }
}

bool HasAlpha(GLint internalFormat)
{
    return internalFormat == 4 || internalFormat == GL_RGBA || internalFormat == GL_RGBA8 ||
           internalFormat == GL_LUMINANCE_ALPHA || internalFormat == GL_ALPHA;
}

std::size_t RowBytes(GLsizei width, int bytesPerPixel, GLint alignment)
{
    const std::size_t bytes = static_cast<std::size_t>(width) * bytesPerPixel;
    return (bytes + alignment - 1) / alignment * alignment;
}

bool PowerOfTwo(GLsizei n)
{
    return n > 0 && (n & (n - 1)) == 0;
}

// The triangles GL 1.1 splits a primitive into, as vertex indices, in Mesa's order.
std::vector<std::size_t> TriangleIndices(GLenum mode, std::size_t count)
{
    std::vector<std::size_t> indices;
    switch (mode) {
    case GL_TRIANGLES:
        for (std::size_t i = 0; i + 2 < count; i += 3)
            indices.insert(indices.end(), {i, i + 1, i + 2});
        break;
    case GL_TRIANGLE_STRIP:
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

Layer::Layer()
{
    glGenBuffers(1, &m_streamBuffer);
    glGenTextures(1, &m_pixelTexture);
    glBindTexture(GL_TEXTURE_2D, m_pixelTexture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glBindTexture(GL_TEXTURE_2D, 0);
    glGetIntegerv(GL_VIEWPORT, m_state.viewport.data());
    glGetIntegerv(GL_SCISSOR_BOX, m_state.scissorBox.data());
    glUseProgram(m_shaders.program);
    glUniform1i(m_shaders.sampler, 0);
}

Layer::~Layer()
{
    m_lists.clear();
    glDeleteBuffers(1, &m_streamBuffer);
    glDeleteTextures(1, &m_pixelTexture);
}

void Layer::Do(std::function<void(Layer &)> call)
{
    if (!m_listMaking) {
        call(*this);
        return;
    }
    if (m_listRunsToo)
        call(*this);
    m_lists[m_listMaking].push_back(std::move(call));
}

// --- immediate mode ---

void Layer::Begin(GLenum mode)
{
    m_mode = mode;
    m_inPrimitive = true;
    m_vertices.clear();
    m_primitiveInherits = m_listMaking && !m_listColourKnown;
}

LayerVertex Layer::CurrentVertex(float x, float y, float z, float w) const
{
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
    const Matrix &eye = modelView ? *modelView : m_modelView.back();
    glUniformMatrix4fv(s.modelView, 1, GL_FALSE, eye.m.data());
    glUniformMatrix4fv(s.modelViewProjection, 1, GL_FALSE, ((projection ? *projection : m_projection.back()) * eye).m.data());
    glUniform2f(s.halfViewport, static_cast<float>(m_state.viewport[2]) / 2, static_cast<float>(m_state.viewport[3]) / 2);
    // Smooth lines keep their width and fade over a pixel more; others are rounded to whole
    // pixels, at least one.
    const bool smooth = batch.lines && m_state.lineSmooth;
    const float width = smooth ? std::max(m_state.lineWidth, 1.0f) + 1 : std::max(1.0f, std::round(m_state.lineWidth));
    glUniform1f(s.halfLineWidth, width / 2);
    glUniform1i(s.smoothLine, smooth);
    glUniform1i(s.useVertexColour, batch.colourFromVertices);
    glUniform4fv(s.constantColour, 1, m_state.colour.data());
    glUniform1i(s.texturing, m_state.texturing);
    glUniform1i(s.replacing, m_state.textureMode == GL_REPLACE);
    const bool fog = m_state.fog && m_state.fogMode == GL_LINEAR;
    glUniform1i(s.fog, fog);
    glUniform4fv(s.fogColour, 1, m_state.fogColour.data());
    glUniform1f(s.fogStart, m_state.fogStart);
    glUniform1f(s.fogEnd, m_state.fogEnd);
    glUniform1i(s.alphaFunction, m_state.alphaTest ? AlphaFunctionIndex(m_state.alphaFunction) : 0);
    glUniform1f(s.alphaReference, m_state.alphaReference);

    glBindBuffer(GL_ARRAY_BUFFER, batch.buffer ? batch.buffer : m_streamBuffer);
    if (!batch.buffer)
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(batch.vertices.size() * sizeof(LayerVertex)),
                     batch.vertices.data(), GL_STREAM_DRAW);
    auto attribute = [](GLint location, int size, std::size_t offset) {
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

// --- matrices ---

std::vector<Matrix> &Layer::Stack(GLenum mode)
{
    if (mode == GL_PROJECTION)
        return m_projection;
    if (mode == GL_TEXTURE)
        return m_texture;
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
        if (stack.size() > 1)
            stack.pop_back();
    });
}

void Layer::Multiply(const Matrix &matrix)
{
    Do([matrix](Layer &layer) {
        Matrix &top = layer.Stack(layer.m_state.matrixMode).back();
        top = top * matrix;
    });
}

// --- switches ---

void Layer::Enable(GLenum capability, bool on)
{
    Do([capability, on](Layer &layer) {
        LayerState &s = layer.m_state;
        switch (capability) {
        case GL_BLEND: s.blend = on; break;
        case GL_DEPTH_TEST: s.depthTest = on; break;
        case GL_SCISSOR_TEST: s.scissorTest = on; break;
        case GL_DITHER: s.dither = on; break;
        case GL_POLYGON_OFFSET_FILL: s.polygonOffsetFill = on; break;
        case GL_TEXTURE_2D: s.texturing = on; return;
        case GL_FOG: s.fog = on; return;
        case GL_ALPHA_TEST: s.alphaTest = on; return;
        case GL_LINE_SMOOTH: s.lineSmooth = on; return;
        // No scene lights anything; everything else ES lacks is left off.
        default: return;
        }
        Switch(capability, on);
    });
}

bool Layer::IsEnabled(GLenum capability) const
{
    const LayerState &s = m_state;
    switch (capability) {
    case GL_BLEND: return s.blend;
    case GL_DEPTH_TEST: return s.depthTest;
    case GL_SCISSOR_TEST: return s.scissorTest;
    case GL_DITHER: return s.dither;
    case GL_POLYGON_OFFSET_FILL: return s.polygonOffsetFill;
    case GL_TEXTURE_2D: return s.texturing;
    case GL_FOG: return s.fog;
    case GL_ALPHA_TEST: return s.alphaTest;
    case GL_LINE_SMOOTH: return s.lineSmooth;
    default: return false;
    }
}

void Layer::BlendFunction(GLenum source, GLenum destination)
{
    Do([source, destination](Layer &layer) {
        layer.m_state.blendSource = source;
        layer.m_state.blendDestination = destination;
        glBlendFunc(source, destination);
    });
}

void Layer::DepthFunction(GLenum function)
{
    Do([function](Layer &layer) {
        layer.m_state.depthFunction = function;
        glDepthFunc(function);
    });
}

void Layer::DepthMask(bool on)
{
    Do([on](Layer &layer) {
        layer.m_state.depthMask = on;
        glDepthMask(on);
    });
}

void Layer::DepthRange(double nearValue, double farValue)
{
    Do([nearValue, farValue](Layer &layer) {
        layer.m_state.depthNear = static_cast<float>(std::clamp(nearValue, 0.0, 1.0));
        layer.m_state.depthFar = static_cast<float>(std::clamp(farValue, 0.0, 1.0));
        glDepthRangef(layer.m_state.depthNear, layer.m_state.depthFar);
    });
}

void Layer::ColourMask(bool red, bool green, bool blue, bool alpha)
{
    Do([=](Layer &layer) {
        layer.m_state.colourMask = {red, green, blue, alpha};
        glColorMask(red, green, blue, alpha);
    });
}

void Layer::AlphaFunction(GLenum function, float reference)
{
    Do([function, reference](Layer &layer) {
        layer.m_state.alphaFunction = function;
        layer.m_state.alphaReference = std::clamp(reference, 0.0f, 1.0f);
    });
}

void Layer::Scissor(GLint x, GLint y, GLsizei width, GLsizei height)
{
    Do([=](Layer &layer) {
        layer.m_state.scissorBox = {x, y, width, height};
        glScissor(x, y, width, height);
    });
}

void Layer::Viewport(GLint x, GLint y, GLsizei width, GLsizei height)
{
    Do([=](Layer &layer) {
        layer.m_state.viewport = {x, y, width, height};
        glViewport(x, y, width, height);
    });
}

void Layer::ClearColour(float red, float green, float blue, float alpha)
{
    Do([=](Layer &layer) {
        layer.m_state.clearColour = {red, green, blue, alpha};
        glClearColor(red, green, blue, alpha);
    });
}

void Layer::Clear(GLbitfield mask)
{
    Do([mask](Layer &) { glClear(mask & (GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT)); });
}

void Layer::LineWidth(float width)
{
    Do([width](Layer &layer) { layer.m_state.lineWidth = width; });
}

void Layer::PolygonOffset(float factor, float units)
{
    Do([factor, units](Layer &layer) {
        layer.m_state.offsetFactor = factor;
        layer.m_state.offsetUnits = units;
        glPolygonOffset(factor, units);
    });
}

void Layer::Fog(GLenum name, const float *values)
{
    const std::array<float, 4> v{values[0], name == GL_FOG_COLOR ? values[1] : 0, name == GL_FOG_COLOR ? values[2] : 0,
                                 name == GL_FOG_COLOR ? values[3] : 0};
    Do([name, v](Layer &layer) {
        LayerState &s = layer.m_state;
        switch (name) {
        case GL_FOG_MODE: s.fogMode = static_cast<GLenum>(v[0]); break;
        case GL_FOG_START: s.fogStart = v[0]; break;
        case GL_FOG_END: s.fogEnd = v[0]; break;
        case GL_FOG_DENSITY: s.fogDensity = v[0]; break;
        case GL_FOG_COLOR:
            for (std::size_t i = 0; i < 4; ++i)
                s.fogColour[i] = std::clamp(v[i], 0.0f, 1.0f);
            break;
        default: break;
        }
    });
}

void Layer::TextureEnvironment(GLenum mode)
{
    Do([mode](Layer &layer) { layer.m_state.textureMode = mode; });
}

void Layer::BindTexture(GLuint texture)
{
    Do([texture](Layer &layer) {
        layer.m_state.boundTexture = texture;
        glBindTexture(GL_TEXTURE_2D, texture);
    });
}

// --- queries ---

bool Layer::GetBoolean(GLenum name, GLboolean *value) const
{
    if (name == GL_DEPTH_WRITEMASK) {
        *value = m_state.depthMask;
        return true;
    }
    if (name == GL_COLOR_WRITEMASK) {
        for (std::size_t i = 0; i < 4; ++i)
            value[i] = m_state.colourMask[i];
        return true;
    }
    return false;
}

bool Layer::GetInteger(GLenum name, GLint *values) const
{
    switch (name) {
    case GL_VIEWPORT: std::copy(m_state.viewport.begin(), m_state.viewport.end(), values); return true;
    case GL_SCISSOR_BOX: std::copy(m_state.scissorBox.begin(), m_state.scissorBox.end(), values); return true;
    case GL_PACK_ALIGNMENT: *values = m_client.packAlignment; return true;
    case GL_UNPACK_ALIGNMENT: *values = m_client.unpackAlignment; return true;
    case GL_MATRIX_MODE: *values = static_cast<GLint>(m_state.matrixMode); return true;
    case GL_TEXTURE_BINDING_2D: *values = static_cast<GLint>(m_state.boundTexture); return true;
    default: return false;
    }
}

bool Layer::GetDouble(GLenum name, double *values) const
{
    const Matrix *matrix = name == GL_MODELVIEW_MATRIX    ? &Top(GL_MODELVIEW)
                           : name == GL_PROJECTION_MATRIX ? &Top(GL_PROJECTION)
                           : name == GL_TEXTURE_MATRIX    ? &Top(GL_TEXTURE)
                                                          : nullptr;
    if (matrix) {
        std::copy(matrix->m.begin(), matrix->m.end(), values);
        return true;
    }
    if (name == GL_VIEWPORT) {
        std::copy(m_state.viewport.begin(), m_state.viewport.end(), values);
        return true;
    }
    return false;
}

// --- attribute stacks ---

void Layer::ApplyPassedState() const
{
    const LayerState &s = m_state;
    Switch(GL_BLEND, s.blend);
    Switch(GL_DEPTH_TEST, s.depthTest);
    Switch(GL_SCISSOR_TEST, s.scissorTest);
    Switch(GL_DITHER, s.dither);
    Switch(GL_POLYGON_OFFSET_FILL, s.polygonOffsetFill);
    glBlendFunc(s.blendSource, s.blendDestination);
    glDepthFunc(s.depthFunction);
    glDepthMask(s.depthMask);
    glDepthRangef(s.depthNear, s.depthFar);
    glColorMask(s.colourMask[0], s.colourMask[1], s.colourMask[2], s.colourMask[3]);
    glScissor(s.scissorBox[0], s.scissorBox[1], s.scissorBox[2], s.scissorBox[3]);
    glViewport(s.viewport[0], s.viewport[1], s.viewport[2], s.viewport[3]);
    glClearColor(s.clearColour[0], s.clearColour[1], s.clearColour[2], s.clearColour[3]);
    glPolygonOffset(s.offsetFactor, s.offsetUnits);
    glBindTexture(GL_TEXTURE_2D, s.boundTexture);
}

// Every group is kept whatever the mask asks: Veloran only ever pushes them all.
void Layer::PushAttributes()
{
    Do([](Layer &layer) { layer.m_attributeStack.push_back(layer.m_state); });
}

void Layer::PopAttributes()
{
    Do([](Layer &layer) {
        if (layer.m_attributeStack.empty())
            return;
        layer.m_state = layer.m_attributeStack.back();
        layer.m_attributeStack.pop_back();
        layer.ApplyPassedState();
    });
}

void Layer::PushClientAttributes()
{
    m_clientStack.push_back(m_client);
}

void Layer::PopClientAttributes()
{
    if (m_clientStack.empty())
        return;
    m_client = m_clientStack.back();
    m_clientStack.pop_back();
    glPixelStorei(GL_PACK_ALIGNMENT, m_client.packAlignment);
    glPixelStorei(GL_UNPACK_ALIGNMENT, m_client.unpackAlignment);
}

// --- display lists ---

GLuint Layer::GenerateLists(GLsizei range)
{
    if (range <= 0)
        return 0;
    const GLuint first = m_nextList;
    m_nextList += static_cast<GLuint>(range);
    return first;
}

void Layer::NewList(GLuint list, GLenum mode)
{
    if (list == 0 || m_listMaking)
        return;
    m_lists[list].clear();
    m_listMaking = list;
    m_listRunsToo = mode == GL_COMPILE_AND_EXECUTE;
    m_listColourKnown = false;
}

void Layer::EndList()
{
    m_listMaking = 0;
}

void Layer::CallList(GLuint list)
{
    Do([list](Layer &layer) {
        const auto found = layer.m_lists.find(list);
        if (found == layer.m_lists.end())
            return;
        // A copy: a call in the list may make or delete lists.
        const std::vector<std::function<void(Layer &)>> calls = found->second;
        for (const auto &call : calls)
            call(layer);
    });
}

void Layer::DeleteLists(GLuint list, GLsizei range)
{
    for (GLsizei i = 0; i < range; ++i)
        m_lists.erase(list + static_cast<GLuint>(i));
}

// --- pixels ---

void Layer::PixelStore(GLenum name, GLint value)
{
    if (name == GL_PACK_ALIGNMENT)
        m_client.packAlignment = value;
    else if (name == GL_UNPACK_ALIGNMENT)
        m_client.unpackAlignment = value;
    else
        return;
    glPixelStorei(name, value);
}

void Layer::PixelTransfer(GLenum name, float value)
{
    Do([name, value](Layer &layer) {
        LayerState &s = layer.m_state;
        switch (name) {
        case GL_RED_SCALE: s.pixelScale[0] = value; break;
        case GL_GREEN_SCALE: s.pixelScale[1] = value; break;
        case GL_BLUE_SCALE: s.pixelScale[2] = value; break;
        case GL_ALPHA_SCALE: s.pixelScale[3] = value; break;
        case GL_RED_BIAS: s.pixelBias[0] = value; break;
        case GL_GREEN_BIAS: s.pixelBias[1] = value; break;
        case GL_BLUE_BIAS: s.pixelBias[2] = value; break;
        case GL_ALPHA_BIAS: s.pixelBias[3] = value; break;
        default: break;
        }
    });
}

std::vector<unsigned char> Layer::Transferred(GLsizei width, GLsizei height, GLenum format, GLenum type,
                                              const void *pixels) const
{
    std::vector<unsigned char> rgba(static_cast<std::size_t>(width) * height * 4);
    if (type != GL_UNSIGNED_BYTE || !pixels)
        return rgba;
    const int channels = ChannelsOf(format);
    const std::size_t stride = RowBytes(width, channels, m_client.unpackAlignment);
    const auto *bytes = static_cast<const unsigned char *>(pixels);
    const bool identity = m_state.pixelScale == std::array<float, 4>{1, 1, 1, 1} &&
                          m_state.pixelBias == std::array<float, 4>{};
    for (GLsizei y = 0; y < height; ++y)
        for (GLsizei x = 0; x < width; ++x) {
            const unsigned char *in = bytes + y * stride + static_cast<std::size_t>(x) * channels;
            std::array<float, 4> c{};
            switch (format) {
            case GL_RGBA: c = {float(in[0]), float(in[1]), float(in[2]), float(in[3])}; break;
            case GL_RGB: c = {float(in[0]), float(in[1]), float(in[2]), ByteScale}; break;
            case GL_LUMINANCE_ALPHA: c = {float(in[0]), float(in[0]), float(in[0]), float(in[1])}; break;
            case GL_ALPHA: c = {0, 0, 0, float(in[0])}; break;
            default: c = {float(in[0]), float(in[0]), float(in[0]), ByteScale}; break;
            }
            unsigned char *out = rgba.data() + (static_cast<std::size_t>(y) * width + x) * 4;
            for (std::size_t i = 0; i < 4; ++i) {
                float value = c[i];
                if (!identity)
                    value = std::clamp(value * m_state.pixelScale[i] + m_state.pixelBias[i] * ByteScale, 0.0f,
                                       ByteScale);
                out[i] = static_cast<unsigned char>(std::lround(value));
            }
        }
    return rgba;
}

void Layer::TextureImage(GLint level, GLint internalFormat, GLsizei width, GLsizei height, GLenum format,
                         GLenum type, const void *pixels)
{
    std::vector<unsigned char> rgba = Transferred(width, height, format, type, pixels);
    if (!HasAlpha(internalFormat))
        for (std::size_t i = 3; i < rgba.size(); i += 4)
            rgba[i] = 255;
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    glPixelStorei(GL_UNPACK_ALIGNMENT, m_client.unpackAlignment);
}

// Veloran's images have sides of powers of two, which GLU keeps as they are.
void Layer::BuildMipmaps(GLint internalFormat, GLsizei width, GLsizei height, GLenum format, GLenum type,
                         const void *pixels)
{
    TextureImage(0, internalFormat, width, height, format, type, pixels);
    if (PowerOfTwo(width) && PowerOfTwo(height))
        glGenerateMipmap(GL_TEXTURE_2D);
}

void Layer::RasterPosition(float x, float y, float z)
{
    Do([x, y, z](Layer &layer) {
        const std::array<float, 4> clip = layer.Top(GL_PROJECTION) * (layer.Top(GL_MODELVIEW) * std::array{x, y, z, 1.0f});
        if (clip[3] == 0)
            return;
        const std::array<GLint, 4> &v = layer.m_state.viewport;
        const float depth = (clip[2] / clip[3] + 1) / 2;
        layer.m_state.rasterPosition = {v[0] + (clip[0] / clip[3] + 1) * v[2] / 2,
                                        v[1] + (clip[1] / clip[3] + 1) * v[3] / 2,
                                        layer.m_state.depthNear + depth * (layer.m_state.depthFar - layer.m_state.depthNear),
                                        1};
    });
}

void Layer::DrawPixels(GLsizei width, GLsizei height, GLenum format, GLenum type, const void *pixels)
{
    auto rgba = std::make_shared<std::vector<unsigned char>>(Transferred(width, height, format, type, pixels));
    Do([width, height, rgba](Layer &layer) {
        glBindTexture(GL_TEXTURE_2D, layer.m_pixelTexture);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba->data());
        glPixelStorei(GL_UNPACK_ALIGNMENT, layer.m_client.unpackAlignment);
        // The pixels as a rectangle in window coordinates, each texel on one pixel's centre.
        const std::array<GLint, 4> &v = layer.m_state.viewport;
        const Matrix window = Orthographic(v[0], v[0] + v[2], v[1], v[1] + v[3], -1, 1);
        const auto [x, y, depth, w] = layer.m_state.rasterPosition;
        const float z = -(2 * depth - 1);
        Batch quad;
        auto corner = [&](float cx, float cy, float s, float t) {
            LayerVertex vertex{};
            vertex.position = {cx, cy, z, 1};
            vertex.textureCoordinate = {s, t};
            return vertex;
        };
        const float right = x + static_cast<float>(width), top = y + static_cast<float>(height);
        quad.vertices = {corner(x, y, 0, 0), corner(right, y, 1, 0), corner(right, top, 1, 1),
                         corner(x, y, 0, 0), corner(right, top, 1, 1), corner(x, top, 0, 1)};
        const LayerState kept = layer.m_state;
        layer.m_state.texturing = true;
        layer.m_state.textureMode = GL_REPLACE;
        layer.DrawBatch(quad, &Matrix::Identity(), &window);
        layer.m_state = kept;
        glBindTexture(GL_TEXTURE_2D, kept.boundTexture);
    });
}

void Layer::ReadPixels(GLint x, GLint y, GLsizei width, GLsizei height, GLenum format, GLenum type,
                       void *pixels) const
{
    if (type != GL_UNSIGNED_BYTE || width <= 0 || height <= 0)
        return;
    std::vector<unsigned char> rgba(static_cast<std::size_t>(width) * height * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    glPixelStorei(GL_PACK_ALIGNMENT, m_client.packAlignment);
    const int channels = ChannelsOf(format);
    const std::size_t stride = RowBytes(width, channels, m_client.packAlignment);
    auto *out = static_cast<unsigned char *>(pixels);
    for (GLsizei row = 0; row < height; ++row)
        for (GLsizei column = 0; column < width; ++column) {
            const unsigned char *in = rgba.data() + (static_cast<std::size_t>(row) * width + column) * 4;
            unsigned char *to = out + row * stride + static_cast<std::size_t>(column) * channels;
            if (format == GL_RGBA || format == GL_RGB)
                std::memcpy(to, in, static_cast<std::size_t>(channels));
            else if (format == GL_ALPHA)
                to[0] = in[3];
            else
                to[0] = in[0];
        }
}
