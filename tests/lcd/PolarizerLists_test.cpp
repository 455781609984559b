/*
 * Plays the two polarizer display lists through GL feedback and compares the polygons that come
 * back with a slab 0.1 thick, 2 deep and as high as the subpixel. FeedBack turns a list into
 * polygons in object coordinates, ExpectedCorners says which texture coordinates the large faces
 * should carry, and ExpectSlab matches the two. Further tests follow the list names through
 * rebuilding and switching size.
 */
#include "FrameSetup.h"
#include "LcdScene.h"
#include "OffscreenGl.h"
#include "PolarizerLists.h"

#include <GL/glu.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

struct TexturedCorner {
    float x, y, z, s, t;
};

// What GL makes of a list: every vertex of every polygon, back in object coordinates.
struct FedBackVertex {
    double x, y, z;
    float s, t;
};
using FedBackPolygon = std::vector<FedBackVertex>;

std::vector<FedBackPolygon> FeedBack(GLuint list)
{
    // Looked at obliquely so that no face is edge-on.
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // The tallest slab is 6 high, so its corners lie about 3.2 from the origin and stay inside
    // this box at any angle. Clipping would add vertices that match no corner.
    glOrtho(-5, 5, -5, 5, -5, 5);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glRotatef(30, 1, 0, 0);
    glRotatef(40, 0, 1, 0);
    GLdouble modelView[16], projection[16];
    GLint viewport[4];
    glGetDoublev(GL_MODELVIEW_MATRIX, modelView);
    glGetDoublev(GL_PROJECTION_MATRIX, projection);
    glGetIntegerv(GL_VIEWPORT, viewport);

    // A quad costs 2 + 4 * 11 = 46 floats, so 89 of them fit. On overflow glRenderMode returns a
    // negative count, no polygon is read and ExpectSlab stops at its empty check.
    std::vector<GLfloat> buffer(4096);
    glFeedbackBuffer(static_cast<GLsizei>(buffer.size()), GL_3D_COLOR_TEXTURE, buffer.data());
    glRenderMode(GL_FEEDBACK);
    glEnable(GL_TEXTURE_2D);
    glTexCoord2f(9, 9);  // what the narrow faces inherit
    glCallList(list);
    const GLint used = glRenderMode(GL_RENDER);

    std::vector<FedBackPolygon> polygons;
    // Position, colour, then texture coordinates, which puts s at index 7 and t at index 8 of a
    // vertex.
    const int floatsPerVertex = 3 + 4 + 4;
    for (GLint i = 0; i < used;) {
        EXPECT_EQ(buffer[i], GL_POLYGON_TOKEN);
        const int count = static_cast<int>(buffer[i + 1]);
        i += 2;
        FedBackPolygon polygon;
        for (int v = 0; v < count; ++v, i += floatsPerVertex) {
            const GLfloat *f = &buffer[i];
            FedBackVertex vertex{0, 0, 0, f[7], f[8]};
            gluUnProject(f[0], f[1], f[2], modelView, projection, viewport, &vertex.x, &vertex.y, &vertex.z);
            polygon.push_back(vertex);
        }
        polygons.push_back(polygon);
    }
    return polygons;
}

// The texture coordinates the slit pattern gets at each corner of the two large faces.
std::vector<TexturedCorner> ExpectedCorners(PolarizerSide side, float p, float r)
{
    // On the exit side t runs along the height and s along the depth; on the entry side they
    // change places, which turns the slits by a quarter. The coordinate along the height goes up
    // to r, the other to 1.
    const float h = p / 2;
    if (side == PolarizerSide::Exit)
        return {{-0.05f, h, 1, 0, 0}, {-0.05f, -h, 1, 0, r}, {-0.05f, -h, -1, 1, r}, {-0.05f, h, -1, 1, 0},
                {0.05f, h, -1, 0, 0},  {0.05f, -h, -1, 0, r}, {0.05f, -h, 1, 1, r},   {0.05f, h, 1, 1, 0}};
    return {{-0.05f, h, 1, 0, 0}, {-0.05f, -h, 1, r, 0}, {-0.05f, -h, -1, r, 1}, {-0.05f, h, -1, 0, 1},
            {0.05f, h, -1, 0, 0},  {0.05f, -h, -1, r, 0}, {0.05f, -h, 1, r, 1},   {0.05f, h, 1, 0, 1}};
}

bool Near(double a, double b)
{
    return std::abs(a - b) < 1e-3;
}

void ExpectSlab(GLuint list, PolarizerSide side, float p, float r)
{
    const std::vector<FedBackPolygon> polygons = FeedBack(list);
    ASSERT_FALSE(polygons.empty());
    double highest = 0;
    // GL may hand a quad back as triangles, so corners are ticked off wherever they turn up and no
    // order is expected.
    std::vector<bool> seen(8, false);
    const std::vector<TexturedCorner> expected = ExpectedCorners(side, p, r);
    for (const FedBackPolygon &polygon : polygons) {
        for (const FedBackVertex &v : polygon)
            highest = std::max(highest, std::abs(v.y));
        // Only the two large faces lie wholly in one plane x = +-0.05.
        const double x = polygon.front().x;
        // A narrow face joins x = -0.05 to x = 0.05, so its vertices do not share one x, even when
        // it is split into triangles.
        const bool onLargeFace = std::all_of(polygon.begin(), polygon.end(),
                                             [&](const FedBackVertex &v) { return Near(v.x, x); });
        if (!onLargeFace)
            continue;
        for (const FedBackVertex &v : polygon) {
            bool matched = false;
            for (size_t c = 0; c < expected.size(); ++c) {
                const TexturedCorner &e = expected[c];
                if (!Near(v.x, e.x) || !Near(v.y, e.y) || !Near(v.z, e.z))
                    continue;
                matched = true;
                seen[c] = true;
                EXPECT_FLOAT_EQ(v.s, e.s) << "at " << e.x << ", " << e.y << ", " << e.z;
                EXPECT_FLOAT_EQ(v.t, e.t) << "at " << e.x << ", " << e.y << ", " << e.z;
            }
            EXPECT_TRUE(matched) << "unexpected vertex " << v.x << ", " << v.y << ", " << v.z;
        }
    }
    EXPECT_NEAR(highest, p / 2, 1e-3);
    // Without this a large face missing altogether would go unnoticed, as the loop above checks
    // just what was drawn.
    for (size_t c = 0; c < seen.size(); ++c)
        EXPECT_TRUE(seen[c]) << "corner " << c << " of the large faces not drawn";
}

class PolarizerLists : public ::testing::Test {
protected:
    OffscreenGl gl;
    LcdScene scene{[] { return LcdOptions{}; }};
};

} // namespace

TEST_F(PolarizerLists, SlitsCrossAndRepeatOncePerNormalHeight)
{
    scene.BuildPolarizerLists(false);
    {
        SCOPED_TRACE("exit");
        ExpectSlab(scene.ExitPolarizerList(), PolarizerSide::Exit, 2, 1);
    }
    {
        SCOPED_TRACE("entry");
        ExpectSlab(scene.EntryPolarizerList(), PolarizerSide::Entry, 2, 1);
    }
}

TEST_F(PolarizerLists, FullSizeTriplesHeightAndRepeats)
{
    // Also shows that SetFullSize builds the lists by itself, as no BuildPolarizerLists comes
    // first.
    scene.SetFullSize(true);
    EXPECT_EQ(scene.SubpixelHeight, 6.0f);
    {
        SCOPED_TRACE("exit");
        // Height 6 with 3 repeats is one repeat per 2 units, the same slit width as at normal
        // height.
        ExpectSlab(scene.ExitPolarizerList(), PolarizerSide::Exit, 6, 3);
    }
    {
        SCOPED_TRACE("entry");
        ExpectSlab(scene.EntryPolarizerList(), PolarizerSide::Entry, 6, 3);
    }
    scene.SetFullSize(false);
    EXPECT_EQ(scene.SubpixelHeight, 2.0f);
    ExpectSlab(scene.ExitPolarizerList(), PolarizerSide::Exit, 2, 1);
}

TEST_F(PolarizerLists, RebuildReplacesBothListsAndDeletesTheOldOnes)
{
    EXPECT_EQ(scene.SubpixelHeight, 2.0f);
    EXPECT_EQ(scene.ExitPolarizerList(), 0u);
    scene.BuildPolarizerLists(false);
    const GLuint oldExit = scene.ExitPolarizerList();
    const GLuint oldEntry = scene.EntryPolarizerList();
    ASSERT_TRUE(glIsList(oldExit));
    ASSERT_TRUE(glIsList(oldEntry));
    EXPECT_NE(oldExit, oldEntry);

    scene.SetFullSize(true);
    EXPECT_TRUE(glIsList(scene.ExitPolarizerList()));
    EXPECT_TRUE(glIsList(scene.EntryPolarizerList()));
    // GL may give a deleted name out again, so names that differ from both old ones need the new
    // lists made before the old are deleted.
    for (const GLuint fresh : {scene.ExitPolarizerList(), scene.EntryPolarizerList()}) {
        EXPECT_NE(fresh, oldExit);
        EXPECT_NE(fresh, oldEntry);
    }
    EXPECT_FALSE(glIsList(oldExit));
    EXPECT_FALSE(glIsList(oldEntry));
}

TEST_F(PolarizerLists, SwitchingAThousandTimesKeepsTwoLists)
{
    GLuint highestName = 0;
    for (int i = 0; i < 1000; ++i) {
        // Even i asks for full size and odd i for normal, so every call is a real change and the
        // last leaves the normal height.
        scene.SetFullSize(i % 2 == 0);
        highestName = std::max({highestName, scene.ExitPolarizerList(), scene.EntryPolarizerList()});
    }
    // Counts which names up to the highest seen are still lists. A leak of one list per switch
    // would leave about a thousand.
    int live = 0;
    for (GLuint name = 1; name <= highestName; ++name)
        live += glIsList(name) ? 1 : 0;
    EXPECT_EQ(live, 2);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}
