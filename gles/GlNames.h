/*
 * Puts a C++ function between the program and OpenGL for each call named here. A macro turns the
 * usual gl name into the Veloran one, so calling code keeps its spelling, and most of the
 * functions choose afresh at each call between the current layer and OpenGL. The system's gl.h has
 * to come first: it supplies GLenum and the other types, and if it came after the macros its own
 * prototypes would be renamed too.
 */
#pragma once

// With VELORAN_GLES, the OpenGL 1.1 calls Veloran makes reach the layer by these names: in an
// OpenGL ES context that has a layer they are drawn by it, in any other they go on to OpenGL as
// they are. Included by the GL/gl.h in mapped/, after the system's.

void VeloranGlBegin(GLenum mode);
// Ends the primitive begun last. With a layer nothing is drawn before this, as the vertices are
// only gathered until then.
void VeloranGlEnd();
void VeloranGlVertex2f(GLfloat x, GLfloat y);
void VeloranGlVertex3f(GLfloat x, GLfloat y, GLfloat z);
// Reads three floats during the call and keeps no pointer, so the caller's array may change
// straight after.
void VeloranGlVertex3fv(const GLfloat *v);
void VeloranGlColor3f(GLfloat red, GLfloat green, GLfloat blue);
void VeloranGlColor4f(GLfloat red, GLfloat green, GLfloat blue, GLfloat alpha);
void VeloranGlColor4fv(const GLfloat *v);
void VeloranGlTexCoord2f(GLfloat s, GLfloat t);
void VeloranGlMatrixMode(GLenum mode);
void VeloranGlLoadIdentity();
void VeloranGlPushMatrix();
// With a layer, popping the last matrix of a stack leaves it in place, so there is always a
// current one.
void VeloranGlPopMatrix();
void VeloranGlTranslatef(GLfloat x, GLfloat y, GLfloat z);
void VeloranGlRotatef(GLfloat angle, GLfloat x, GLfloat y, GLfloat z);
void VeloranGlScalef(GLfloat x, GLfloat y, GLfloat z);
void VeloranGlOrtho(GLdouble left, GLdouble right, GLdouble bottom, GLdouble top, GLdouble nearVal, GLdouble farVal);
// Takes sixteen floats, column after column as OpenGL lays them out, and multiplies the current
// matrix by them.
void VeloranGlMultMatrixf(const GLfloat *m);
void VeloranGlLoadMatrixf(const GLfloat *m);
void VeloranGlEnable(GLenum cap);
void VeloranGlDisable(GLenum cap);
GLboolean VeloranGlIsEnabled(GLenum cap);
void VeloranGlBlendFunc(GLenum sfactor, GLenum dfactor);
void VeloranGlDepthFunc(GLenum func);
void VeloranGlDepthMask(GLboolean flag);
void VeloranGlDepthRange(GLclampd nearVal, GLclampd farVal);
void VeloranGlColorMask(GLboolean red, GLboolean green, GLboolean blue, GLboolean alpha);
void VeloranGlAlphaFunc(GLenum func, GLclampf ref);
void VeloranGlScissor(GLint x, GLint y, GLsizei width, GLsizei height);
void VeloranGlViewport(GLint x, GLint y, GLsizei width, GLsizei height);
void VeloranGlClear(GLbitfield mask);
void VeloranGlClearColor(GLclampf red, GLclampf green, GLclampf blue, GLclampf alpha);
void VeloranGlLineWidth(GLfloat width);
void VeloranGlPolygonOffset(GLfloat factor, GLfloat units);
void VeloranGlFinish();
void VeloranGlFlush();
void VeloranGlFogf(GLenum pname, GLfloat param);
void VeloranGlFogi(GLenum pname, GLint param);
void VeloranGlFogfv(GLenum pname, const GLfloat *params);
// The four glGet calls ask the layer first and go to the context for names it does not answer.
void VeloranGlGetIntegerv(GLenum pname, GLint *params);
void VeloranGlGetBooleanv(GLenum pname, GLboolean *params);
void VeloranGlGetDoublev(GLenum pname, GLdouble *params);
void VeloranGlGetFloatv(GLenum pname, GLfloat *params);
void VeloranGlPushAttrib(GLbitfield mask);
void VeloranGlPopAttrib();
void VeloranGlEnableClientState(GLenum array);
void VeloranGlDisableClientState(GLenum array);
// With a layer the pointer is kept, not the data behind it, so the array must live and hold its
// values until glDrawArrays has read it. Types other than GL_FLOAT, and sizes outside 2 to 4,
// leave the earlier pointer in force.
void VeloranGlVertexPointer(GLint size, GLenum type, GLsizei stride, const void *pointer);
void VeloranGlDrawArrays(GLenum mode, GLint first, GLsizei count);
void VeloranGlPolygonMode(GLenum face, GLenum mode);
void VeloranGlPushClientAttrib(GLbitfield mask);
void VeloranGlPopClientAttrib();
GLuint VeloranGlGenLists(GLsizei range);
// Between this and glEndList the layer keeps calls for the list instead of running them, or does
// both.
void VeloranGlNewList(GLuint list, GLenum mode);
void VeloranGlEndList();
void VeloranGlCallList(GLuint list);
void VeloranGlDeleteLists(GLuint list, GLsizei range);
void VeloranGlGenTextures(GLsizei n, GLuint *textures);
void VeloranGlBindTexture(GLenum target, GLuint texture);
void VeloranGlDeleteTextures(GLsizei n, const GLuint *textures);
void VeloranGlTexParameteri(GLenum target, GLenum pname, GLint param);
void VeloranGlTexEnvi(GLenum target, GLenum pname, GLint param);
void VeloranGlTexImage2D(GLenum target, GLint level, GLint internalFormat, GLsizei width, GLsizei height, GLint border, GLenum format, GLenum type, const GLvoid *pixels);
void VeloranGlPixelStorei(GLenum pname, GLint param);
void VeloranGlPixelTransferf(GLenum pname, GLfloat param);
void VeloranGlRasterPos2f(GLfloat x, GLfloat y);
void VeloranGlDrawPixels(GLsizei width, GLsizei height, GLenum format, GLenum type, const GLvoid *pixels);
void VeloranGlReadPixels(GLint x, GLint y, GLsizei width, GLsizei height, GLenum format, GLenum type, GLvoid *pixels);

// These macros take no parameters, so they replace the bare name wherever it follows, also where a
// function's address is taken. A name without a macro goes straight to the system's OpenGL. To add
// a call, declare it above, define its macro here and give it a body in LayerCalls.cpp, which must
// not see these macros: there the glBegin inside VeloranGlBegin would become VeloranGlBegin again
// and call itself without end.
#define glBegin VeloranGlBegin
#define glEnd VeloranGlEnd
#define glVertex2f VeloranGlVertex2f
#define glVertex3f VeloranGlVertex3f
#define glVertex3fv VeloranGlVertex3fv
#define glColor3f VeloranGlColor3f
#define glColor4f VeloranGlColor4f
#define glColor4fv VeloranGlColor4fv
#define glTexCoord2f VeloranGlTexCoord2f
#define glMatrixMode VeloranGlMatrixMode
#define glLoadIdentity VeloranGlLoadIdentity
#define glPushMatrix VeloranGlPushMatrix
#define glPopMatrix VeloranGlPopMatrix
#define glTranslatef VeloranGlTranslatef
#define glRotatef VeloranGlRotatef
#define glScalef VeloranGlScalef
#define glOrtho VeloranGlOrtho
#define glMultMatrixf VeloranGlMultMatrixf
#define glLoadMatrixf VeloranGlLoadMatrixf
#define glEnable VeloranGlEnable
#define glDisable VeloranGlDisable
#define glIsEnabled VeloranGlIsEnabled
#define glBlendFunc VeloranGlBlendFunc
#define glDepthFunc VeloranGlDepthFunc
#define glDepthMask VeloranGlDepthMask
#define glDepthRange VeloranGlDepthRange
#define glColorMask VeloranGlColorMask
#define glAlphaFunc VeloranGlAlphaFunc
#define glScissor VeloranGlScissor
#define glViewport VeloranGlViewport
#define glClear VeloranGlClear
#define glClearColor VeloranGlClearColor
#define glLineWidth VeloranGlLineWidth
#define glPolygonOffset VeloranGlPolygonOffset
#define glFinish VeloranGlFinish
#define glFlush VeloranGlFlush
#define glFogf VeloranGlFogf
#define glFogi VeloranGlFogi
#define glFogfv VeloranGlFogfv
#define glGetIntegerv VeloranGlGetIntegerv
#define glGetBooleanv VeloranGlGetBooleanv
#define glGetDoublev VeloranGlGetDoublev
#define glGetFloatv VeloranGlGetFloatv
#define glPushAttrib VeloranGlPushAttrib
#define glPopAttrib VeloranGlPopAttrib
#define glEnableClientState VeloranGlEnableClientState
#define glDisableClientState VeloranGlDisableClientState
#define glVertexPointer VeloranGlVertexPointer
#define glDrawArrays VeloranGlDrawArrays
#define glPolygonMode VeloranGlPolygonMode
#define glPushClientAttrib VeloranGlPushClientAttrib
#define glPopClientAttrib VeloranGlPopClientAttrib
#define glGenLists VeloranGlGenLists
#define glNewList VeloranGlNewList
#define glEndList VeloranGlEndList
#define glCallList VeloranGlCallList
#define glDeleteLists VeloranGlDeleteLists
#define glGenTextures VeloranGlGenTextures
#define glBindTexture VeloranGlBindTexture
#define glDeleteTextures VeloranGlDeleteTextures
#define glTexParameteri VeloranGlTexParameteri
#define glTexEnvi VeloranGlTexEnvi
#define glTexImage2D VeloranGlTexImage2D
#define glPixelStorei VeloranGlPixelStorei
#define glPixelTransferf VeloranGlPixelTransferf
#define glRasterPos2f VeloranGlRasterPos2f
#define glDrawPixels VeloranGlDrawPixels
#define glReadPixels VeloranGlReadPixels
