// Each kind of call the scenes make, drawn with the system's OpenGL 1.1 and through the OpenGL
// ES 2.0 layer, in contexts of their own with no display: the two pictures must match.
#include "CurrentLayer.h"
#include "EglSurfaceless.h"
#include "PictureMatch.h"

#include <GL/gl.h>
#include <GL/glu.h>
#include <gtest/gtest.h>

#include <QDir>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// Width and height of both the surface and the viewport. Under the base projection, two units span
// 96 pixels, so one unit is 48 pixels. The raster and scissor cases count in pixels and have to
// stay inside this size.
constexpr int Side = 96;

// The frame every case starts from: a fresh context's state with the scenes' base settings.
void BaseState()
{
    glViewport(0, 0, Side, Side);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // With near at -1 and far at 1 the eye's z is negated, so a larger z is nearer: z 0.5 gets
    // window depth 0.25, and z -0.5 gets 0.75.
    glOrtho(-1, 1, -1, 1, -1, 1);
    // Left on the modelview stack, so a case's glTranslatef or glRotatef moves the shapes and not
    // the projection.
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
}

// A 4 x 4 texture, each texel another colour, alpha falling to the right.
GLuint CheckerTexture(bool withAlpha)
{
    std::vector<unsigned char> texels;
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) {
            // The largest values still fit a byte: 60 * 3 + 50 is 230, and the alphas from left to
            // right are 255, 175, 95 and 15.
            texels.insert(texels.end(), {static_cast<unsigned char>(60 * x + 50), static_cast<unsigned char>(60 * y + 50),
                                         static_cast<unsigned char>((x + y) % 2 ? 230 : 40)});
            if (withAlpha)
                texels.push_back(static_cast<unsigned char>(255 - 80 * x));
        }
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    // Nearest filtering keeps texel edges hard and samples the base level alone, so the smaller
    // levels built below don't affect the picture.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // As an internal format, 3 is the OpenGL 1 way to ask for three components, that is RGB.
    gluBuild2DMipmaps(GL_TEXTURE_2D, withAlpha ? GL_RGBA : 3, 4, 4, withAlpha ? GL_RGBA : GL_RGB, GL_UNSIGNED_BYTE,
                      texels.data());
    // The texture is still bound, so a caller has only to enable GL_TEXTURE_2D. The caller also
    // deletes the name.
    return name;
}

// Sets no colour, so it takes whatever is current. Display lists and restored attributes show
// their effect through this.
void Rectangle(float left, float bottom, float right, float top, float z = 0)
{
    glBegin(GL_QUADS);
    glVertex3f(left, bottom, z);
    glVertex3f(right, bottom, z);
    glVertex3f(right, top, z);
    glVertex3f(left, top, z);
    glEnd();
}

// Spans the whole texture once, with the first row of texels at the bottom. A side of 1.6 units is
// about 77 pixels, or some 19 for each texel.
void TexturedQuad()
{
    glBegin(GL_QUADS);
    glTexCoord2f(0, 0);
    glVertex2f(-0.8f, -0.8f);
    glTexCoord2f(1, 0);
    glVertex2f(0.8f, -0.8f);
    glTexCoord2f(1, 1);
    glVertex2f(0.8f, 0.8f);
    glTexCoord2f(0, 1);
    glVertex2f(-0.8f, 0.8f);
    glEnd();
}

// Draws a level, an upright and a slanted line, then a closed loop at alpha 0.7, which lets what
// lies beneath show only when blending is on. Smoothing puts a pixel's coverage into its alpha, so
// it too needs blending to soften the edges. The state set here stays set, as each case has its
// own context.
void Lines(float width, bool smooth, bool blend)
{
    if (smooth)
        glEnable(GL_LINE_SMOOTH);
    if (blend) {
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    }
    glLineWidth(width);
    glColor3f(0.9f, 0.8f, 0.3f);
    glBegin(GL_LINES);
    glVertex2f(-0.9f, -0.6f);
    glVertex2f(0.9f, -0.6f);
    glVertex2f(-0.5f, -0.9f);
    glVertex2f(-0.5f, 0.9f);
    glVertex2f(-0.8f, -0.3f);
    glVertex2f(0.7f, 0.8f);
    glEnd();
    glColor4f(0.3f, 0.9f, 0.9f, 0.7f);
    glBegin(GL_LINE_LOOP);
    glVertex2f(0.1f, 0.1f);
    glVertex2f(0.8f, 0.2f);
    glVertex2f(0.6f, 0.7f);
    glEnd();
}

// The name becomes part of the test's name and of the saved pictures' file names, so it must be
// unique and made of letters and digits. The function expects a current context in the base state.
struct CallCase {
    const char *name;
    std::function<void()> draw;
};

// The functions are only stored here; their GL calls wait until Drawn has made a context.
const CallCase Cases[] = {
    {"SmoothColoursOnQuadsAndQuadStrips",
     [] {
         // The colour changes before each pair of corners, so red runs into green and green into
         // blue across two quads that share the middle pair.
         glBegin(GL_QUAD_STRIP);
         glColor3f(1, 0, 0);
         glVertex2f(-0.9f, 0.1f);
         glVertex2f(-0.9f, 0.9f);
         glColor3f(0, 1, 0);
         glVertex2f(0, 0.1f);
         glVertex2f(0, 0.9f);
         glColor3f(0, 0, 1);
         glVertex2f(0.9f, 0.1f);
         glVertex2f(0.9f, 0.9f);
         glEnd();
         glColor4f(0.5f, 0.7f, 0.2f, 1);
         Rectangle(-0.9f, -0.9f, 0.9f, -0.1f, 0);
     }},
    {"OneWideLines", [] { Lines(1, false, false); }},
    {"ThreeWideLines", [] { Lines(3, false, false); }},
    {"SmoothLinesBlended", [] { Lines(2, true, true); }},
    {"SmoothLinesUnblended", [] { Lines(2, true, false); }},
    {"TextureModulatedByColour",
     [] {
         const GLuint texture = CheckerTexture(false);
         glEnable(GL_TEXTURE_2D);
         glColor3f(0.9f, 0.6f, 1);
         TexturedQuad();
         glDisable(GL_TEXTURE_2D);
         glDeleteTextures(1, &texture);
     }},
    {"TextureAlphaBlendedAndTested",
     [] {
         const GLuint texture = CheckerTexture(true);
         glEnable(GL_TEXTURE_2D);
         glEnable(GL_BLEND);
         glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
         glEnable(GL_ALPHA_TEST);
         // Alpha 175 is about 0.69 and passes, while 95 is about 0.37 and fails, so only the two
         // left columns of texels are drawn.
         glAlphaFunc(GL_GREATER, 0.5f);
         glColor3f(1, 1, 1);
         TexturedQuad();
         glDeleteTextures(1, &texture);
     }},
    {"FogOfTheIdPassGivesItsColourAlone",
     [] {
         const GLuint texture = CheckerTexture(false);
         glEnable(GL_TEXTURE_2D);
         glEnable(GL_FOG);
         glFogi(GL_FOG_MODE, GL_LINEAR);
         // Start lies beyond end, so at these small distances the linear factor is about (1e9 - 0)
         // / (1e9 - 2e9) = -1, clamped to 0. Nothing of the texture's colour is left, and the fog
         // colour comes out exactly as bytes 30, 45, 0.
         glFogf(GL_FOG_START, 2e9f);
         glFogf(GL_FOG_END, 1e9f);
         const GLfloat id[4] = {30 / 255.0f, 45 / 255.0f, 0, 1};
         glFogfv(GL_FOG_COLOR, id);
         TexturedQuad();
         glDeleteTextures(1, &texture);
     }},
    {"DepthTestRangeAndMasks",
     [] {
         glEnable(GL_DEPTH_TEST);
         glDepthFunc(GL_LESS);
         glColor3f(0, 0.8f, 0);
         Rectangle(-0.9f, -0.9f, 0.3f, 0.3f, 0.5f);
         // Behind the first, on the far plane where only uncovered pixels let it through.
         glDepthRange(1, 1);
         // The cleared depth is 1, as is every depth written under this range, so GL_LESS would
         // reject the red everywhere. Over the green, at depth 0.25, it still fails.
         glDepthFunc(GL_LEQUAL);
         glColor3f(0.9f, 0, 0);
         Rectangle(-0.3f, -0.3f, 0.9f, 0.9f, -0.5f);
         glDepthRange(0, 1);
         glColorMask(GL_FALSE, GL_TRUE, GL_TRUE, GL_TRUE);
         glColor3f(1, 1, 1);
         // At depth 0.95 this is hidden by the green but passes over the red. With red masked off,
         // the pixels there keep their red of 0.9 and take full green and blue.
         Rectangle(-0.2f, -0.8f, 0.1f, 0.8f, -0.9f);
         glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
     }},
    {"AttributesPoppedAsPushed",
     [] {
         glEnable(GL_BLEND);
         // The result is source + destination * source. The white rectangle stays white on black;
         // the later line gives 0.7 + 0.7, clamped to 1, then 0.4 and 1 over it, which shows that
         // blending came back.
         glBlendFunc(GL_ONE, GL_SRC_COLOR);
         glPushAttrib(GL_ALL_ATTRIB_BITS);
         glDisable(GL_BLEND);
         glColor3f(0.2f, 0.9f, 0.2f);
         glLineWidth(4);
         glPopAttrib();
         // Blended again, in the colour and width before the push.
         Rectangle(-0.8f, -0.8f, 0.8f, 0.8f);
         glColor3f(0.7f, 0.2f, 0.5f);
         glBegin(GL_LINES);
         glVertex2f(-0.9f, 0.5f);
         glVertex2f(0.9f, 0.5f);
         glEnd();
     }},
    {"DisplayListsKeepTheirCallsAndTakeTheCallersColour",
     [] {
         // The two names are consecutive, so the second list is lists + 1.
         const GLuint lists = glGenLists(2);
         glNewList(lists, GL_COMPILE);
         glTranslatef(0.1f, 0.1f, 0);
         Rectangle(-0.9f, -0.9f, -0.1f, -0.1f);
         glEndList();
         glNewList(lists + 1, GL_COMPILE);
         glColor3f(0.2f, 0.4f, 1);
         glRotatef(30, 0, 0, 1);
         // Recorded as a call, not run now: the inner list's shift is applied after the rotation
         // each time the outer one runs.
         glCallList(lists);
         glEndList();
         glColor3f(1, 0.5f, 0);
         glCallList(lists);      // orange, moved once
         glCallList(lists + 1);  // blue from now on, turned and moved again
         // A list restores neither colour nor matrix, so this line shows what both calls left
         // behind.
         glBegin(GL_LINES);
         glVertex2f(-0.9f, 0.8f);
         glVertex2f(0.9f, 0.8f);
         glEnd();
         glDeleteLists(lists, 2);
     }},
    {"QuadricsInPerspective",
     [] {
         glMatrixMode(GL_PROJECTION);
         // gluPerspective multiplies the current matrix, so the base projection has to be cleared
         // first.
         glLoadIdentity();
         gluPerspective(60, 1, 1, 20);
         glMatrixMode(GL_MODELVIEW);
         gluLookAt(3, 2, 5, 0, 0, 0, 0, 1, 0);
         glEnable(GL_DEPTH_TEST);
         GLUquadric *quadric = gluNewQuadric();
         glColor3f(0.8f, 0.7f, 0.2f);
         gluCylinder(quadric, 1, 0.5, 2, 12, 2);
         glColor3f(0.3f, 0.5f, 0.9f);
         gluDisk(quadric, 0, 1, 12, 2);
         // Moves to the cylinder's far end, where its radius is 0.5, so the ring from 0.3 to 0.5
         // meets its rim.
         glTranslatef(0, 0, 2);
         gluDisk(quadric, 0.3, 0.5, 12, 1);
         gluDeleteQuadric(quadric);
     }},
    {"DrawPixelsBlendedAtTheRasterPosition",
     [] {
         glColor3f(0.2f, 0.2f, 0.6f);
         Rectangle(-0.9f, -0.9f, 0.9f, 0.9f);
         std::vector<unsigned char> rgba;
         for (int y = 0; y < 20; ++y)
             for (int x = 0; x < 31; ++x)
                 rgba.insert(rgba.end(), {static_cast<unsigned char>(8 * x), static_cast<unsigned char>(12 * y), 200,
                                          static_cast<unsigned char>(x < 15 ? 255 : 110)});
         glMatrixMode(GL_PROJECTION);
         glLoadIdentity();
         // One unit is now one pixel, so raster positions can be given in pixels.
         glOrtho(0, Side, 0, Side, -1, 1);
         glDisable(GL_DEPTH_TEST);
         glEnable(GL_BLEND);
         glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
         glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
         // The quarter keeps the position clear of pixel centres and edges: the image's first
         // column lands on pixel 17 and its first row on 30.
         glRasterPos2f(17.25f, 30.25f);
         glDrawPixels(31, 20, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
         // Adds 0.5 to each red as the pixels are drawn, clamped at 1: column 0 goes from 0 to
         // 0.5, and from column 16 on (128 / 255) red is full.
         glPixelTransferf(GL_RED_BIAS, 0.5f);
         glRasterPos2f(40.25f, 60.25f);
         glDrawPixels(31, 20, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
         glPixelTransferf(GL_RED_BIAS, 0);
     }},
    {"PolygonOffsetMovesFacesNotLines",
     [] {
         glEnable(GL_DEPTH_TEST);
         glDepthFunc(GL_LESS);
         glEnable(GL_POLYGON_OFFSET_FILL);
         // Pushes the face slightly away from the viewer. It has no slope, so only the second
         // value counts here.
         glPolygonOffset(1, 1);
         glColor3f(0.2f, 0.3f, 0.8f);
         Rectangle(-0.8f, -0.8f, 0.8f, 0.8f, 0.2f);
         // In the face's plane: only the face's offset lets the outline through.
         glLineWidth(2);
         glColor3f(1, 1, 0.4f);
         glBegin(GL_LINE_LOOP);
         glVertex3f(-0.5f, -0.5f, 0.2f);
         glVertex3f(0.5f, -0.5f, 0.2f);
         glVertex3f(0.5f, 0.5f, 0.2f);
         glVertex3f(-0.5f, 0.5f, 0.2f);
         glEnd();
     }},
    {"VertexArraysDrawnWhileEnabled",
     [] {
         // Three floats a corner with one left over, as a stride may pass over other data.
         const GLfloat corners[] = {-0.8f, -0.8f, 0, 0.6f, -0.8f, 0, -0.8f, 0.4f, 0, 0.6f, -0.8f, 0, 0.6f, 0.4f, 0,
                                    -0.8f, 0.4f, 0, 0.2f, 0.9f, 0, 0.9f, 0.9f, 0, 0.9f, 0.2f, 0};
         glColor3f(0.9f, 0.3f, 0.6f);
         glPushClientAttrib(GL_CLIENT_VERTEX_ARRAY_BIT);
         glEnableClientState(GL_VERTEX_ARRAY);
         // The stride of 12 bytes reads two floats and skips the third. The array is read from
         // this memory when drawing, so it must outlive the draws.
         glVertexPointer(2, GL_FLOAT, 3 * sizeof(GLfloat), corners);
         glDrawArrays(GL_TRIANGLES, 0, 6);
         glColor3f(0.2f, 0.8f, 0.9f);
         glDrawArrays(GL_TRIANGLES, 6, 3);
         glPopClientAttrib();
         // Popped, the array is off again and draws nothing.
         glColor3f(1, 1, 1);
         glDrawArrays(GL_TRIANGLES, 0, 6);
     }},
    {"ScissoredClear",
     [] {
         glEnable(GL_SCISSOR_TEST);
         // Covers columns 10 to 39 and rows 20 to 59; the rest keeps the base state's clear.
         glScissor(10, 20, 30, 40);
         glClearColor(0.4f, 0.8f, 0.2f, 1);
         glClear(GL_COLOR_BUFFER_BIT);
         glDisable(GL_SCISSOR_TEST);
     }},
};

// The case drawn in a context of each kind, read back as the pictures go to files.
QImage Drawn(const CallCase &c, EglApi api)
{
    // A new context for each call, so nothing a case leaves enabled reaches another case or the
    // other picture.
    EglSurfaceless gl(QSize(Side, Side), api);
    std::unique_ptr<LayerBinding> layer;
    if (api == EglApi::Es2)
        layer = std::make_unique<LayerBinding>();
    BaseState();
    c.draw();
    // Read while the context and, for ES, the layer are still in place.
    QImage picture = gl.Grab();
    layer.reset();
    return picture;
}

// GoogleTest finds this by argument type and prints the case's name in its messages.
void PrintTo(const CallCase &c, std::ostream *out)
{
    *out << c.name;
}

class LayerCalls : public ::testing::TestWithParam<CallCase> {};

TEST_P(LayerCalls, DrawAsOpenGlOneDrawsThem)
{
    const QImage desktop = Drawn(GetParam(), EglApi::DesktopGl);
    const QImage layer = Drawn(GetParam(), EglApi::Es2);
    // Compared in both directions, so that each picture is once the one looked for and once the
    // one searched.
    const Mismatch missing = Unmatched(desktop, layer);
    const Mismatch extra = Unmatched(layer, desktop);
    // Pictures are kept only on a mismatch, under a name fixed by the case, so a later failure
    // replaces them. ADD_FAILURE doesn't end the test, and the counts below are still reported.
    if (missing.count || extra.count) {
        const QString kept = QDir::temp().filePath(QStringLiteral("veloran-layer-call-") + GetParam().name);
        desktop.save(kept + "-gl1.png");
        layer.save(kept + "-gles.png");
        ADD_FAILURE() << "saved as " << kept.toStdString() << "-gl1.png and -gles.png";
    }
    EXPECT_EQ(missing.count, 0) << "the first at " << missing.first.x() << "," << missing.first.y() << ", "
                                << missing.worst << " levels off";
    EXPECT_EQ(extra.count, 0) << "the first at " << extra.first.x() << "," << extra.first.y() << ", " << extra.worst
                              << " levels off";
}

// Names each test after its case, as in Calls/LayerCalls.DrawAsOpenGlOneDrawsThem/ScissoredClear,
// so one can be picked with a filter.
INSTANTIATE_TEST_SUITE_P(Calls, LayerCalls, ::testing::ValuesIn(Cases),
                         [](const auto &info) { return std::string(info.param.name); });

// Through the layer, the context really is OpenGL ES (Mesa gives 3.2 for 2.0, which it
// contains): no desktop call can have drawn.
TEST(LayerContext, IsOpenGlEs)
{
    EglSurfaceless gl(QSize(Side, Side), EglApi::Es2);
    const std::string version = reinterpret_cast<const char *>(glGetString(GL_VERSION));
    // Searching backwards from position 0 can match only at the start, so this is a prefix test: 0
    // if the version begins so, npos otherwise.
    EXPECT_EQ(version.rfind("OpenGL ES ", 0), 0u) << version;
}

} // namespace
