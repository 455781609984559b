// The renamed OpenGL 1.1 and GLU calls: drawn by the current context's layer, or sent on to the
// system's OpenGL and GLU as they are.
#include "CurrentLayer.h"
#include "Layer.h"
#include "Quadrics.h"

#include <GL/gl.h>
#include <GL/glu.h>

// Not GlNames.h: here the system's names are the system's functions.
#include <algorithm>
#include <set>

namespace {

// A quadric the layer handed out: it has no state of its own, since Veloran uses GLU's defaults.
struct LayerQuadric {};

// Remembers which handles came from the layer, so that deletion can tell them from GLU's own. The
// set is made on first use and shared by all contexts.
std::set<GLUquadric *> &LayerQuadrics()
{
    static std::set<GLUquadric *> quadrics;
    return quadrics;
}

} // namespace

// Looks up the layer once per call and evaluates only the side it takes. The do/while makes the
// whole a single statement that ends with the caller's semicolon. Both arguments are pasted as
// they stand, so commas in them must be inside parentheses, and a variable of the caller's called
// layer would be hidden by the macro's own.
#define VIA_LAYER(call, otherwise)                                                                                     \
    do {                                                                                                               \
        if (Layer *layer = CurrentLayer())                                                                             \
            layer->call;                                                                                               \
        else                                                                                                           \
            otherwise;                                                                                                 \
    } while (false)

void VeloranGlBegin(GLenum mode) { VIA_LAYER(Begin(mode), glBegin(mode)); }
void VeloranGlEnd() { VIA_LAYER(End(), glEnd()); }
// Two coordinates mean z = 0, and w defaults to 1 in Vertex.
void VeloranGlVertex2f(GLfloat x, GLfloat y) { VIA_LAYER(Vertex(x, y, 0), glVertex2f(x, y)); }
void VeloranGlVertex3f(GLfloat x, GLfloat y, GLfloat z) { VIA_LAYER(Vertex(x, y, z), glVertex3f(x, y, z)); }
void VeloranGlVertex3fv(const GLfloat *v) { VIA_LAYER(Vertex(v[0], v[1], v[2]), glVertex3fv(v)); }
// Three components mean an opaque colour, alpha 1, as OpenGL defines it.
void VeloranGlColor3f(GLfloat r, GLfloat g, GLfloat b) { VIA_LAYER(Colour(r, g, b, 1), glColor3f(r, g, b)); }
void VeloranGlColor4f(GLfloat r, GLfloat g, GLfloat b, GLfloat a) { VIA_LAYER(Colour(r, g, b, a), glColor4f(r, g, b, a)); }
void VeloranGlColor4fv(const GLfloat *v) { VIA_LAYER(Colour(v[0], v[1], v[2], v[3]), glColor4fv(v)); }
void VeloranGlTexCoord2f(GLfloat s, GLfloat t) { VIA_LAYER(TextureCoordinate(s, t), glTexCoord2f(s, t)); }

void VeloranGlMatrixMode(GLenum mode) { VIA_LAYER(MatrixMode(mode), glMatrixMode(mode)); }
void VeloranGlLoadIdentity() { VIA_LAYER(LoadIdentity(), glLoadIdentity()); }
void VeloranGlPushMatrix() { VIA_LAYER(PushMatrix(), glPushMatrix()); }
void VeloranGlPopMatrix() { VIA_LAYER(PopMatrix(), glPopMatrix()); }
// The transformations build a matrix and hand it to Multiply, so they act on the current stack and
// are kept in a list without code of their own.
void VeloranGlTranslatef(GLfloat x, GLfloat y, GLfloat z) { VIA_LAYER(Multiply(Translation(x, y, z)), glTranslatef(x, y, z)); }
void VeloranGlRotatef(GLfloat angle, GLfloat x, GLfloat y, GLfloat z)
{
    VIA_LAYER(Multiply(Rotation(angle, x, y, z)), glRotatef(angle, x, y, z));
}
void VeloranGlScalef(GLfloat x, GLfloat y, GLfloat z) { VIA_LAYER(Multiply(Scaling(x, y, z)), glScalef(x, y, z)); }
void VeloranGlOrtho(GLdouble l, GLdouble r, GLdouble b, GLdouble t, GLdouble n, GLdouble f)
{
    VIA_LAYER(Multiply(Orthographic(l, r, b, t, n, f)), glOrtho(l, r, b, t, n, f));
}
void VeloranGlMultMatrixf(const GLfloat *m)
{
    Matrix matrix;
    // Sixteen floats are read whether or not there is a layer. The layer gets its own copy, so a
    // list does not depend on the caller's array.
    std::copy(m, m + 16, matrix.m.begin());
    VIA_LAYER(Multiply(matrix), glMultMatrixf(m));
}
void VeloranGlLoadMatrixf(const GLfloat *m)
{
    Matrix matrix;
    std::copy(m, m + 16, matrix.m.begin());
    if (Layer *layer = CurrentLayer()) {
        // Identity times the matrix is the matrix itself. Both steps go through Do, so a list
        // being made keeps them in this order; swapped, the identity would wipe out the matrix.
        layer->LoadIdentity();
        layer->Multiply(matrix);
    } else {
        glLoadMatrixf(m);
    }
}

void VeloranGlEnable(GLenum cap) { VIA_LAYER(Enable(cap, true), glEnable(cap)); }
void VeloranGlDisable(GLenum cap) { VIA_LAYER(Enable(cap, false), glDisable(cap)); }
GLboolean VeloranGlIsEnabled(GLenum cap)
{
    // The layer answers with a bool, which turns into GL_TRUE or GL_FALSE, 1 or 0.
    if (Layer *layer = CurrentLayer())
        return layer->IsEnabled(cap);
    return glIsEnabled(cap);
}
void VeloranGlBlendFunc(GLenum s, GLenum d) { VIA_LAYER(BlendFunction(s, d), glBlendFunc(s, d)); }
void VeloranGlDepthFunc(GLenum f) { VIA_LAYER(DepthFunction(f), glDepthFunc(f)); }
void VeloranGlDepthMask(GLboolean flag) { VIA_LAYER(DepthMask(flag), glDepthMask(flag)); }
void VeloranGlDepthRange(GLclampd n, GLclampd f) { VIA_LAYER(DepthRange(n, f), glDepthRange(n, f)); }
void VeloranGlColorMask(GLboolean r, GLboolean g, GLboolean b, GLboolean a) { VIA_LAYER(ColourMask(r, g, b, a), glColorMask(r, g, b, a)); }
void VeloranGlAlphaFunc(GLenum f, GLclampf ref) { VIA_LAYER(AlphaFunction(f, ref), glAlphaFunc(f, ref)); }
void VeloranGlScissor(GLint x, GLint y, GLsizei w, GLsizei h) { VIA_LAYER(Scissor(x, y, w, h), glScissor(x, y, w, h)); }
void VeloranGlViewport(GLint x, GLint y, GLsizei w, GLsizei h) { VIA_LAYER(Viewport(x, y, w, h), glViewport(x, y, w, h)); }
void VeloranGlClear(GLbitfield mask) { VIA_LAYER(Clear(mask), glClear(mask)); }
void VeloranGlClearColor(GLclampf r, GLclampf g, GLclampf b, GLclampf a) { VIA_LAYER(ClearColour(r, g, b, a), glClearColor(r, g, b, a)); }
void VeloranGlLineWidth(GLfloat width) { VIA_LAYER(LineWidth(width), glLineWidth(width)); }
void VeloranGlPolygonOffset(GLfloat factor, GLfloat units) { VIA_LAYER(PolygonOffset(factor, units), glPolygonOffset(factor, units)); }
// The ES entry points are the same functions by the same names.
void VeloranGlFinish() { glFinish(); }
// Nothing to ask of the layer here, since it draws each batch at once with OpenGL calls and holds
// none back.
void VeloranGlFlush() { glFlush(); }

// The pointer is to this function's own parameter and holds one value, good only until Fog
// returns.
void VeloranGlFogf(GLenum pname, GLfloat param) { VIA_LAYER(Fog(pname, &param), glFogf(pname, param)); }
void VeloranGlFogi(GLenum pname, GLint param)
{
    // The layer takes fog values as floats alone. An enum survives the change exactly: GL_LINEAR
    // is 9729, far below 2 to the 24th, where floats start to skip integers.
    const GLfloat value = static_cast<GLfloat>(param);
    VIA_LAYER(Fog(pname, &value), glFogi(pname, param));
}
void VeloranGlFogfv(GLenum pname, const GLfloat *params) { VIA_LAYER(Fog(pname, params), glFogfv(pname, params)); }

void VeloranGlGetIntegerv(GLenum pname, GLint *params)
{
    // False from the layer means it has no answer for this name, and the context is asked instead.
    // Without a layer the test stops at the null pointer.
    if (Layer *layer = CurrentLayer(); !layer || !layer->GetInteger(pname, params))
        glGetIntegerv(pname, params);
}
void VeloranGlGetBooleanv(GLenum pname, GLboolean *params)
{
    if (Layer *layer = CurrentLayer(); !layer || !layer->GetBoolean(pname, params))
        glGetBooleanv(pname, params);
}
void VeloranGlGetDoublev(GLenum pname, GLdouble *params)
{
    Layer *layer = CurrentLayer();
    if (!layer) {
        glGetDoublev(pname, params);
    } else if (!layer->GetDouble(pname, params)) {
        // ES 2.0 has no glGetDoublev, so a name the layer does not answer is read as floats and
        // widened. Sixteen is enough for a matrix, and the zeros stand for whatever OpenGL leaves
        // unwritten.
        GLfloat values[16] = {};
        glGetFloatv(pname, values);
        std::copy(values, values + 16, params);
    }
}
void VeloranGlGetFloatv(GLenum pname, GLfloat *params)
{
    Layer *layer = CurrentLayer();
    double values[16] = {};
    // Uses the layer's double query and narrows the result, so that the layer needs no float one.
    // A viewport is four numbers, and a caller's array for it need hold no more.
    if (layer && layer->GetDouble(pname, values))
        std::copy(values, values + (pname == GL_VIEWPORT ? 4 : 16), params);
    else
        glGetFloatv(pname, params);
}

// The layer is not told the mask; only OpenGL's own stack is pushed by it.
void VeloranGlPushAttrib(GLbitfield mask) { VIA_LAYER(PushAttributes(), glPushAttrib(mask)); }
void VeloranGlPopAttrib() { VIA_LAYER(PopAttributes(), glPopAttrib()); }
// With a layer only GL_VERTEX_ARRAY has an effect; the other arrays are ignored.
void VeloranGlEnableClientState(GLenum array) { VIA_LAYER(ClientArray(array, true), glEnableClientState(array)); }
void VeloranGlDisableClientState(GLenum array) { VIA_LAYER(ClientArray(array, false), glDisableClientState(array)); }
void VeloranGlVertexPointer(GLint size, GLenum type, GLsizei stride, const void *pointer)
{
    // A stride of 0 means tightly packed: three floats to a vertex make it 12 bytes in the layer.
    VIA_LAYER(VertexPointer(size, type, stride, pointer), glVertexPointer(size, type, stride, pointer));
}
void VeloranGlDrawArrays(GLenum mode, GLint first, GLsizei count)
{
    // The layer reads the vertices during this call, passing them through Begin, Vertex and End. A
    // list being made thus keeps their values, not the pointer.
    VIA_LAYER(DrawArrays(mode, first, count), glDrawArrays(mode, first, count));
}
// The layer fills every polygon, the only mode Veloran draws them in.
void VeloranGlPolygonMode(GLenum face, GLenum mode)
{
    // Asks for the layer only to stay quiet when there is one, as ES 2.0 has no glPolygonMode.
    if (!CurrentLayer())
        glPolygonMode(face, mode);
}
void VeloranGlPushClientAttrib(GLbitfield mask) { VIA_LAYER(PushClientAttributes(), glPushClientAttrib(mask)); }
void VeloranGlPopClientAttrib() { VIA_LAYER(PopClientAttributes(), glPopClientAttrib()); }

GLuint VeloranGlGenLists(GLsizei range)
{
    // Names from the layer belong to its DisplayLists, not to OpenGL, so they mean something only
    // to this layer and those that share its lists.
    if (Layer *layer = CurrentLayer())
        return layer->GenerateLists(range);
    return glGenLists(range);
}
void VeloranGlNewList(GLuint list, GLenum mode) { VIA_LAYER(NewList(list, mode), glNewList(list, mode)); }
void VeloranGlEndList() { VIA_LAYER(EndList(), glEndList()); }
void VeloranGlCallList(GLuint list) { VIA_LAYER(CallList(list), glCallList(list)); }
void VeloranGlDeleteLists(GLuint list, GLsizei range) { VIA_LAYER(DeleteLists(list, range), glDeleteLists(list, range)); }

// Texture names, parameters and filters mean the same in ES 2.0.
void VeloranGlGenTextures(GLsizei n, GLuint *textures) { glGenTextures(n, textures); }
void VeloranGlDeleteTextures(GLsizei n, const GLuint *textures) { glDeleteTextures(n, textures); }
// BindTexture is given the name alone; the target reaches only the system's OpenGL.
void VeloranGlBindTexture(GLenum target, GLuint texture) { VIA_LAYER(BindTexture(texture), glBindTexture(target, texture)); }
void VeloranGlTexParameteri(GLenum target, GLenum pname, GLint param)
{
    // The function is the same in ES, but it goes through Do so that a list can hold it. The three
    // values are captured by copy, and they apply to the texture bound when the list runs.
    VIA_LAYER(Do([=](Layer &) { glTexParameteri(target, pname, param); }), glTexParameteri(target, pname, param));
}
void VeloranGlTexEnvi(GLenum target, GLenum pname, GLint param)
{
    if (Layer *layer = CurrentLayer()) {
        // Other texture environment parameters than the mode are dropped when there is a layer.
        if (pname == GL_TEXTURE_ENV_MODE)
            layer->TextureEnvironment(static_cast<GLenum>(param));
    } else {
        glTexEnvi(target, pname, param);
    }
}
void VeloranGlTexImage2D(GLenum target, GLint level, GLint internalFormat, GLsizei width, GLsizei height, GLint border,
                         GLenum format, GLenum type, const GLvoid *pixels)
{
    // The layer is given neither target nor border.
    VIA_LAYER(TextureImage(level, internalFormat, width, height, format, type, pixels),
              glTexImage2D(target, level, internalFormat, width, height, border, format, type, pixels));
}
void VeloranGlPixelStorei(GLenum pname, GLint param) { VIA_LAYER(PixelStore(pname, param), glPixelStorei(pname, param)); }
void VeloranGlPixelTransferf(GLenum pname, GLfloat param) { VIA_LAYER(PixelTransfer(pname, param), glPixelTransferf(pname, param)); }
// The raster position lies at z = 0, as two coordinates mean in OpenGL.
void VeloranGlRasterPos2f(GLfloat x, GLfloat y) { VIA_LAYER(RasterPosition(x, y, 0), glRasterPos2f(x, y)); }
void VeloranGlDrawPixels(GLsizei width, GLsizei height, GLenum format, GLenum type, const GLvoid *pixels)
{
    VIA_LAYER(DrawPixels(width, height, format, type, pixels), glDrawPixels(width, height, format, type, pixels));
}
void VeloranGlReadPixels(GLint x, GLint y, GLsizei width, GLsizei height, GLenum format, GLenum type, GLvoid *pixels)
{
    VIA_LAYER(ReadPixels(x, y, width, height, format, type, pixels),
              glReadPixels(x, y, width, height, format, type, pixels));
}

void VeloranGluPerspective(GLdouble fovy, GLdouble aspect, GLdouble zNear, GLdouble zFar)
{
    // Multiplies the current matrix like gluPerspective, not replacing it, so callers load the
    // identity first when they want the projection alone. The angle is in degrees.
    VIA_LAYER(Multiply(Perspective(fovy, aspect, zNear, zFar)), gluPerspective(fovy, aspect, zNear, zFar));
}
void VeloranGluLookAt(GLdouble eyeX, GLdouble eyeY, GLdouble eyeZ, GLdouble centerX, GLdouble centerY, GLdouble centerZ,
                      GLdouble upX, GLdouble upY, GLdouble upZ)
{
    // The braces group the nine numbers into eye, centre and up; as they stand inside parentheses,
    // the macro still sees one argument.
    VIA_LAYER(Multiply(LookAt({eyeX, eyeY, eyeZ}, {centerX, centerY, centerZ}, {upX, upY, upZ})),
              gluLookAt(eyeX, eyeY, eyeZ, centerX, centerY, centerZ, upX, upY, upZ));
}
GLUquadric *VeloranGluNewQuadric()
{
    if (!CurrentLayer())
        return gluNewQuadric();
    // GLUquadric is opaque to callers, so the address serves purely as a handle. It must never
    // reach GLU, which would take it for one of its own.
    auto *quadric = reinterpret_cast<GLUquadric *>(new LayerQuadric);
    LayerQuadrics().insert(quadric);
    return quadric;
}
void VeloranGluDeleteQuadric(GLUquadric *quad)
{
    // The set decides, not CurrentLayer, because another context may be current by now. erase
    // returns 1 for a handle of the layer's, which is then cast back to the type it was created
    // with before delete.
    if (LayerQuadrics().erase(quad))
        delete reinterpret_cast<LayerQuadric *>(quad);
    else
        gluDeleteQuadric(quad);
}
void VeloranGluCylinder(GLUquadric *quad, GLdouble base, GLdouble top, GLdouble height, GLint slices, GLint stacks)
{
    if (Layer *layer = CurrentLayer())
        DrawCylinder(*layer, base, top, height, slices, stacks);
    else
        gluCylinder(quad, base, top, height, slices, stacks);
}
void VeloranGluDisk(GLUquadric *quad, GLdouble inner, GLdouble outer, GLint slices, GLint loops)
{
    if (Layer *layer = CurrentLayer())
        DrawDisk(*layer, inner, outer, slices, loops);
    else
        gluDisk(quad, inner, outer, slices, loops);
}
GLint VeloranGluBuild2DMipmaps(GLenum target, GLint internalFormat, GLsizei width, GLsizei height, GLenum format,
                               GLenum type, const void *data)
{
    if (Layer *layer = CurrentLayer()) {
        layer->BuildMipmaps(internalFormat, width, height, format, type, data);
        // GLU's code for success, so callers that check the result carry on.
        return 0;
    }
    return gluBuild2DMipmaps(target, internalFormat, width, height, format, type, data);
}
