/*
 * Sends seven GLU calls through Veloran's own functions, which choose between the layer and the
 * system's GLU.
 */
#pragma once

// The GLU calls Veloran makes, renamed as GlNames.h renames OpenGL's. Included by the GL/glu.h
// in mapped/, after the system's.

void VeloranGluPerspective(GLdouble fovy, GLdouble aspect, GLdouble zNear, GLdouble zFar);
void VeloranGluLookAt(GLdouble eyeX, GLdouble eyeY, GLdouble eyeZ, GLdouble centerX, GLdouble centerY, GLdouble centerZ, GLdouble upX, GLdouble upY, GLdouble upZ);
GLUquadric * VeloranGluNewQuadric();
// Goes by who made the quadric, not by the context current now, so it may be deleted under another
// context.
void VeloranGluDeleteQuadric(GLUquadric *quad);
void VeloranGluCylinder(GLUquadric *quad, GLdouble base, GLdouble top, GLdouble height, GLint slices, GLint stacks);
void VeloranGluDisk(GLUquadric *quad, GLdouble inner, GLdouble outer, GLint slices, GLint loops);
// Returns 0 for success, as GLU does; with a layer it is always 0.
GLint VeloranGluBuild2DMipmaps(GLenum target, GLint internalFormat, GLsizei width, GLsizei height, GLenum format, GLenum type, const void *data);

#define gluPerspective VeloranGluPerspective
#define gluLookAt VeloranGluLookAt
#define gluNewQuadric VeloranGluNewQuadric
#define gluDeleteQuadric VeloranGluDeleteQuadric
#define gluCylinder VeloranGluCylinder
#define gluDisk VeloranGluDisk
#define gluBuild2DMipmaps VeloranGluBuild2DMipmaps
