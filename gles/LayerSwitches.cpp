// The layer's switches and settings, what it answers about them, and the attribute stacks.
#include "Layer.h"

// OpenGL 1.1's names for what ES 2.0 lacks; only the constants are used from it.
#include <GL/gl.h>

#include <algorithm>

namespace {

void Switch(GLenum capability, bool on)
{
    if (on)
        glEnable(capability);
    else
        glDisable(capability);
}

} // namespace

// Capabilities ES 2.0 knows break out of the switch and reach the driver. Those it lacks return
// early, as glEnable would raise GL_INVALID_ENUM for them; for these the flag in m_state is the
// whole effect.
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

// Answers from the mirror without asking the driver. A capability that Enable ignores is reported
// as off, even after the program has enabled it.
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

// As in the other setters of passed-on state, the mirror and the driver change together inside one
// Do. If one changed without the other, the queries would answer wrongly and PopAttributes would
// bring back the wrong value.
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

// OpenGL clamps both ends itself. Clamping here first keeps the mirror equal to what the driver
// uses, which matters as RasterPosition computes depths from it. Near may be greater than far, and
// the two are not swapped.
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

// ES 2.0 has no alpha test, so this is only stored. The reference is clamped as glAlphaFunc does
// it.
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

// The mirror is more than a record for queries: RasterPosition maps onto this rectangle, and
// DrawPixels builds its window projection from it.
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

// Drops bits ES 2.0 lacks, such as the accumulation buffer's. One unknown bit would make the
// driver raise GL_INVALID_VALUE and clear nothing.
void Layer::Clear(GLbitfield mask)
{
    Do([mask](Layer &) { glClear(mask & (GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT)); });
}

// Stored only: the width is not handed to glLineWidth here, and ApplyPassedState leaves it out as
// well.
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

// The values are copied before Do, since the caller's array may be gone when a list runs. Only
// GL_FOG_COLOR comes with four floats; for the other names just the first is read, as the pointer
// may lead to a single value.
void Layer::Fog(GLenum name, const float *values)
{
    const std::array<float, 4> v{values[0], name == GL_FOG_COLOR ? values[1] : 0, name == GL_FOG_COLOR ? values[2] : 0,
                                 name == GL_FOG_COLOR ? values[3] : 0};
    Do([name, v](Layer &layer) {
        LayerState &s = layer.m_state;
        switch (name) {
        // The mode arrives as a float. The GL constants are small whole numbers, which a float
        // holds exactly, so the cast gives the same constant back: GL_EXP, 0x0800, comes as
        // 2048.0.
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

// DrawPixels binds a texture of its own and relies on boundTexture to find its way back to this
// one.
void Layer::BindTexture(GLuint texture)
{
    Do([texture](Layer &layer) {
        layer.m_state.boundTexture = texture;
        glBindTexture(GL_TEXTURE_2D, texture);
    });
}

// True means the layer knew the name and wrote the answer. On false nothing has been written, so
// the caller has to get the value elsewhere. GetInteger and GetDouble keep the same rule.
bool Layer::GetBoolean(GLenum name, GLboolean *value) const
{
    if (name == GL_DEPTH_WRITEMASK) {
        *value = m_state.depthMask;
        return true;
    }
    // Writes four values, so the caller's array needs room for all of them.
    if (name == GL_COLOR_WRITEMASK) {
        for (std::size_t i = 0; i < 4; ++i)
            value[i] = m_state.colourMask[i];
        return true;
    }
    return false;
}

// The viewport and the scissor box fill four integers, the other names one.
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

// A matrix fills sixteen doubles, column after column as OpenGL orders them, widened from the
// floats the layer keeps. The viewport fills four.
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

// Brings the driver into line with m_state after it has been replaced as a whole. A field newly
// passed on to the driver must be added here too, or after a pop the mirror and the driver would
// disagree. Fog, the alpha test and the like are absent because the driver holds no copy of them.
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
    // The copy is the entire LayerState, so the current colour, the raster position and the pixel
    // transfer are saved along with the switches. The matrices themselves are not part of it, only
    // the matrix mode.
    Do([](Layer &layer) { layer.m_attributeStack.push_back(layer.m_state); });
}

// A pop with nothing pushed changes nothing.
void Layer::PopAttributes()
{
    Do([](Layer &layer) {
        if (layer.m_attributeStack.empty())
            return;
        // The state must be in place before ApplyPassedState, which reads m_state.
        layer.m_state = layer.m_attributeStack.back();
        layer.m_attributeStack.pop_back();
        layer.ApplyPassedState();
    });
}

// Runs at once, outside Do, as OpenGL never compiles client state into a list. For the vertex
// array the pointer is saved, not the vertices, so the program's array must outlive the push.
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
    // Of the client state the driver is told only the alignments.
    glPixelStorei(GL_PACK_ALIGNMENT, m_client.packAlignment);
    glPixelStorei(GL_UNPACK_ALIGNMENT, m_client.unpackAlignment);
}
