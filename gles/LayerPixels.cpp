// The layer's pixels: storage, the pixel transfer, textures, the raster position, drawing and
// reading.
#include "Layer.h"

// OpenGL 1.1's names for what ES 2.0 lacks; only the constants are used from it.
#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>

namespace {

// Colours stay in the 0 to 255 range through the transfer, while a bias counts 1 as full
// intensity, so Transferred multiplies the bias by this before adding it.
constexpr float ByteScale = 255.0f;

// Bytes per pixel in the caller's memory for unsigned byte data. The default covers GL_LUMINANCE
// and GL_ALPHA, and also any format not listed.
int ChannelsOf(GLenum format)
{
    switch (format) {
    case GL_RGBA: return 4;
    case GL_RGB: return 3;
    case GL_LUMINANCE_ALPHA: return 2;
    default: return 1;
    }
}

// The plain 4 is a component count, which OpenGL 1.1 takes in place of a format name. When this is
// false, TextureImage makes the whole image opaque.
bool HasAlpha(GLint internalFormat)
{
    return internalFormat == 4 || internalFormat == GL_RGBA || internalFormat == GL_RGBA8 ||
           internalFormat == GL_LUMINANCE_ALPHA || internalFormat == GL_ALPHA;
}

// Rounds a row up to the alignment, which must not be zero: 3 pixels of 3 bytes are 9 bytes, and
// with an alignment of 4 the next row starts at byte 12.
std::size_t RowBytes(GLsizei width, int bytesPerPixel, GLint alignment)
{
    const std::size_t bytes = static_cast<std::size_t>(width) * bytesPerPixel;
    return (bytes + alignment - 1) / alignment * alignment;
}

// n & (n - 1) clears the lowest set bit, so only a power of two leaves nothing: 8 & 7 is 0, 6 & 5
// is 4.
bool PowerOfTwo(GLsizei n)
{
    return n > 0 && (n & (n - 1)) == 0;
}

} // namespace

// Acts at once instead of going through Do, as OpenGL keeps glPixelStore out of display lists.
// Other names stop here, since ES 2.0 knows only the two alignments.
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

// ES 2.0 has no pixel transfer, so nothing goes to the driver: Transferred applies these values on
// the processor to images given later.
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

// Unpacks the caller's image into RGBA bytes with no padding between rows. The result always has
// the full size, so for a null pointer or another type than unsigned bytes it is all zeros,
// transparent black. Width and height must not be negative, as they are cast to an unsigned size.
std::vector<unsigned char> Layer::Transferred(GLsizei width, GLsizei height, GLenum format, GLenum type,
                                              const void *pixels) const
{
    std::vector<unsigned char> rgba(static_cast<std::size_t>(width) * height * 4);
    if (type != GL_UNSIGNED_BYTE || !pixels)
        return rgba;
    const int channels = ChannelsOf(format);
    const std::size_t stride = RowBytes(width, channels, m_client.unpackAlignment);
    const auto *bytes = static_cast<const unsigned char *>(pixels);
    // With scales of 1 and biases of 0 the arithmetic is skipped and the bytes come through
    // unchanged.
    const bool identity = m_state.pixelScale == std::array<float, 4>{1, 1, 1, 1} &&
                          m_state.pixelBias == std::array<float, 4>{};
    for (GLsizei y = 0; y < height; ++y)
        for (GLsizei x = 0; x < width; ++x) {
            const unsigned char *in = bytes + y * stride + static_cast<std::size_t>(x) * channels;
            std::array<float, 4> c{};
            // A format without alpha gets 255, and luminance is repeated in red, green and blue.
            // The filled-in values go through the transfer too: an alpha scale of 0.5 turns an RGB
            // pixel's 255 into 128.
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
                // A byte of 200 with scale 0.5 and bias 0.25 gives 100 + 63.75, stored as 164. The
                // clamp must come before the cast, as a larger value would wrap round in a byte.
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
    // The upload below is RGBA whatever was asked for, so an alpha in the source has to be
    // overwritten when the internal format has none.
    if (!HasAlpha(internalFormat))
        for (std::size_t i = 3; i < rgba.size(); i += 4)
            rgba[i] = 255;
    // The converted rows are packed at 4 bytes a pixel, so the program's own alignment must not
    // apply: with 8, a row of 3 pixels would be read as 16 bytes, not 12. It is put back after the
    // upload.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    glPixelStorei(GL_UNPACK_ALIGNMENT, m_client.unpackAlignment);
}

// Veloran's images have sides of powers of two, which GLU keeps as they are.
void Layer::BuildMipmaps(GLint internalFormat, GLsizei width, GLsizei height, GLenum format, GLenum type,
                         const void *pixels)
{
    TextureImage(0, internalFormat, width, height, format, type, pixels);
    // ES 2.0 refuses to generate mipmaps for other sizes, which then have level 0 alone.
    if (PowerOfTwo(width) && PowerOfTwo(height))
        glGenerateMipmap(GL_TEXTURE_2D);
}

// Takes the point through the modelview and projection matrices as they stand when the call runs,
// divides by w, and maps -1 to 1 onto the viewport and the depth range. With a viewport 640 wide
// at 0, a clip x of 0 lands on 320.
void Layer::RasterPosition(float x, float y, float z)
{
    Do([x, y, z](Layer &layer) {
        const std::array<float, 4> clip = layer.Top(GL_PROJECTION) * (layer.Top(GL_MODELVIEW) * std::array{x, y, z, 1.0f});
        // There is nothing to divide by, so the former raster position stays.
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
    // Converted before Do, because the caller may free its pixels before a list runs. The shared
    // pointer lets copies of the call, such as those CallList makes, use one buffer.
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
        // Orthographic with -1 and 1 negates z, so it is negated here first: a depth of 0.75 gives
        // z = -0.5, which projects to 0.5, and the default depth range takes that back to 0.75.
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
        // Texturing and its mode live only in m_state, so restoring the copy undoes them; the
        // texture binding is the driver's too and needs its own call. Fog, blending and the alpha
        // test are left as the program set them. GL_REPLACE keeps the current colour out of the
        // pixels.
        const LayerState kept = layer.m_state;
        layer.m_state.texturing = true;
        layer.m_state.textureMode = GL_REPLACE;
        layer.DrawBatch(quad, &Matrix::Identity(), &window);
        layer.m_state = kept;
        glBindTexture(GL_TEXTURE_2D, kept.boundTexture);
    });
}

// Reads RGBA, the one format ES 2.0 guarantees with unsigned bytes, then repacks it. The caller's
// buffer must hold the rows at the pack alignment; padding bytes between rows are not written.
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
            // RGB is the first three bytes of RGBA, so one copy serves both.
            if (format == GL_RGBA || format == GL_RGB)
                std::memcpy(to, in, static_cast<std::size_t>(channels));
            else if (format == GL_ALPHA)
                to[0] = in[3];
            else
                to[0] = in[0];
        }
}
