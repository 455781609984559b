/*
 * Builds the single GLES program of the layer from two embedded sources and records where its
 * inputs are. The vertex shader places vertices, widens lines and computes fog; the fragment
 * shader applies texture, line smoothing, alpha test and fog colour. Features are switched by
 * uniforms, so one program serves each combination of them. The constructor compiles, links and
 * then looks up the locations, which drawing code reads from the public fields. Construction and
 * destruction both need the GL context to be current.
 */
#include "ShaderPair.h"

#include <stdexcept>
#include <string>

namespace {

// Fog is worked out per vertex, in the vertex shader's full precision: the id pass puts the fog's
// ends at a billion, beyond a fragment shader's medium floats.
const char *const VertexSource = R"(
attribute vec4 aPosition;
attribute vec4 aOtherEnd;
attribute float aSide;
attribute vec4 aColour;
attribute vec2 aTextureCoordinate;
uniform mat4 uModelView;
uniform mat4 uModelViewProjection;  // the product on the processor, rounded as Mesa rounds it
uniform vec2 uHalfViewport;  // pixels from the centre to the edges
uniform float uHalfLineWidth;
uniform bool uUseVertexColour;
uniform vec4 uConstantColour;
uniform bool uFog;
uniform float uFogStart;
uniform float uFogEnd;
varying vec4 vColour;
varying vec2 vTextureCoordinate;
varying float vFog;
varying float vAcross;
varying float vHalfLineWidth;
void main() {
    // Pixels from the line's middle, and to its edge: the uniform itself would need the same
    // precision in both shaders.
    // A segment's end vertices see the segment the other way round: their side is 2 or -2.
    float side = sign(aSide);
    vAcross = (abs(aSide) > 1.5 ? -side : side) * uHalfLineWidth;
    vHalfLineWidth = uHalfLineWidth;
    vec4 eye = uModelView * aPosition;
    // One product, not two: coplanar faces then fight for depth as they do in OpenGL 1.1.
    vec4 clip = uModelViewProjection * aPosition;
    if (aSide != 0.0) {
        // A line's corner: half its width across the line, measured in window pixels.
        vec4 other = uModelViewProjection * aOtherEnd;
        vec2 here = clip.xy / clip.w * uHalfViewport;
        vec2 there = other.xy / other.w * uHalfViewport;
        vec2 along = there - here;
        if (dot(along, along) > 0.0) {
            vec2 across = normalize(vec2(-along.y, along.x));
            clip.xy += across * side * uHalfLineWidth / uHalfViewport * clip.w;
        }
    }
    gl_Position = clip;
    vColour = uUseVertexColour ? aColour : uConstantColour;
    vTextureCoordinate = aTextureCoordinate;
    vFog = uFog ? clamp((uFogEnd - abs(eye.z)) / (uFogEnd - uFogStart), 0.0, 1.0) : 1.0;
}
)";

// The order of the steps matters: the alpha test sees the alpha after texturing and line
// smoothing, and fog changes only the colour, not the alpha. Replacing drops the vertex colour
// together with its alpha. With vHalfLineWidth 1.5, a pixel 1 from the line's middle keeps half
// its alpha. A vFog of 1 leaves the colour alone and 0 gives pure fog. Any alpha function other
// than 0 to 6 tests for greater or equal.
const char *const FragmentSource = R"(
precision mediump float;
uniform bool uTexturing;
uniform bool uReplacing;
uniform sampler2D uSampler;
uniform vec4 uFogColour;
uniform int uAlphaFunction;
uniform float uAlphaReference;
uniform bool uSmoothLine;
varying vec4 vColour;
varying vec2 vTextureCoordinate;
varying float vFog;
varying float vAcross;
varying float vHalfLineWidth;
bool Passes(float a) {
    if (uAlphaFunction == 0) return true;
    if (uAlphaFunction == 1) return false;
    if (uAlphaFunction == 2) return a < uAlphaReference;
    if (uAlphaFunction == 3) return a == uAlphaReference;
    if (uAlphaFunction == 4) return a <= uAlphaReference;
    if (uAlphaFunction == 5) return a > uAlphaReference;
    if (uAlphaFunction == 6) return a != uAlphaReference;
    return a >= uAlphaReference;
}
void main() {
    vec4 colour = vColour;
    if (uTexturing) {
        vec4 texel = texture2D(uSampler, vTextureCoordinate);
        colour = uReplacing ? texel : colour * texel;
    }
    // A smooth line is half a pixel wider on each side, its alpha the pixel's share of its width.
    if (uSmoothLine)
        colour.a *= clamp(vHalfLineWidth - abs(vAcross), 0.0, 1.0);
    if (!Passes(colour.a))
        discard;
    colour.rgb = mix(uFogColour.rgb, colour.rgb, vFog);
    gl_FragColor = colour;
}
)";

// Returns a shader the caller must delete, or throws with the driver's log after deleting it.
GLuint Compiled(GLenum kind, const char *source)
{
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        // Zeroed, so that the message is still a terminated string if the driver writes no log.
        // The log has to be read before the shader is deleted.
        char log[1024] = {};
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        glDeleteShader(shader);
        throw std::runtime_error(std::string("the layer's shader does not compile: ") + log);
    }
    return shader;
}

} // namespace

ShaderPair::ShaderPair()
{
    const GLuint vertex = Compiled(GL_VERTEX_SHADER, VertexSource);
    const GLuint fragment = Compiled(GL_FRAGMENT_SHADER, FragmentSource);
    program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    // Attribute 0 always enabled, as some drivers want.
    glBindAttribLocation(program, 0, "aPosition");
    // Linking is what makes the binding of attribute 0 take effect, so the binding must come
    // first.
    glLinkProgram(program);
    // Only marks the shaders for deletion: GL keeps them while they are attached, and they go with
    // the program.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[1024] = {};
        glGetProgramInfoLog(program, sizeof log, nullptr, log);
        // The destructor does not run for an object whose constructor throws, so the program is
        // released here.
        glDeleteProgram(program);
        throw std::runtime_error(std::string("the layer's shaders do not link: ") + log);
    }
    // Locations exist only after a successful link. A name the linker has dropped as unused gives
    // -1, which the glUniform calls ignore but the attribute calls do not.
    position = glGetAttribLocation(program, "aPosition");
    otherEnd = glGetAttribLocation(program, "aOtherEnd");
    // A side of 0 marks a vertex that belongs to no widened line. On a segment, the start vertex
    // with side 1 and the end vertex with side -2 lie on the same edge: the end sees the direction
    // reversed, so the two signs cancel in the position, and vAcross comes out as plus half the
    // width at both.
    side = glGetAttribLocation(program, "aSide");
    colour = glGetAttribLocation(program, "aColour");
    textureCoordinate = glGetAttribLocation(program, "aTextureCoordinate");
    // Used only for the eye depth that fog needs; the position comes from the combined matrix.
    modelView = glGetUniformLocation(program, "uModelView");
    modelViewProjection = glGetUniformLocation(program, "uModelViewProjection");
    halfViewport = glGetUniformLocation(program, "uHalfViewport");
    halfLineWidth = glGetUniformLocation(program, "uHalfLineWidth");
    useVertexColour = glGetUniformLocation(program, "uUseVertexColour");
    constantColour = glGetUniformLocation(program, "uConstantColour");
    texturing = glGetUniformLocation(program, "uTexturing");
    replacing = glGetUniformLocation(program, "uReplacing");
    sampler = glGetUniformLocation(program, "uSampler");
    fog = glGetUniformLocation(program, "uFog");
    fogColour = glGetUniformLocation(program, "uFogColour");
    // With start 10 and end 30, a vertex at depth 15 gets (30 - 15) / 20 = 0.75 of its own colour.
    // The shader divides by the difference of the two.
    fogStart = glGetUniformLocation(program, "uFogStart");
    fogEnd = glGetUniformLocation(program, "uFogEnd");
    alphaFunction = glGetUniformLocation(program, "uAlphaFunction");
    alphaReference = glGetUniformLocation(program, "uAlphaReference");
    smoothLine = glGetUniformLocation(program, "uSmoothLine");
}

ShaderPair::~ShaderPair()
{
    glDeleteProgram(program);
}
