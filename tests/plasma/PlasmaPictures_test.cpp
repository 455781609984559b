#include "PlasmaFrames.h"

namespace {

class PlasmaPicturesTest : public PlasmaFramesTest {
protected:
    void SetUp() override
    {
        PlasmaFramesTest::SetUp();
        full.LoadSceneResources(env);
        bounded.LoadSceneResources(env);
    }

    void TearDown() override
    {
        full.ReleaseSceneResources();
        bounded.ReleaseSceneResources();
    }

    PlasmaScene full{[this] { return options; }};
    PlasmaScene bounded{[this] { return options; }, PlasmaScene::Culling::BoundFrameCost};
};

const ViewPose Initial = InitialPose(DisplayKind::Plasma);

} // namespace

// Where the full drawing is cheap enough, bounding its cost changes not a single pixel.
TEST_F(PlasmaPicturesTest, CheapFramesAreTheFullDrawing)
{
    const PlasmaView views[] = {
        {"one cell, layers apart, captions", Initial, true, {1, 1, 100, false, true}},
        {"one cell in perspective, ribs hidden", Initial, false, {1, 1, 200, true, false}},
        {"the longest row, three cells of it in view, ribs hidden", Initial, true, {9999, 1, 0, true, false}},
        {"2 x 2 from above, zoomed out", {90, 0, 0, 0, 0, -17.5f, 0.5f}, true, {2, 2, 50, false, true}},
    };
    for (const PlasmaView &view : views) {
        SCOPED_TRACE(view.name);
        const QImage expected = Render(full, view);
        const QImage actual = Render(bounded, view);
        EXPECT_TRUE(bounded.LastPlan().full);
        EXPECT_TRUE(actual == expected);
    }
}

// The same state gives the same picture, whatever was drawn before: pictures made for other
// sizes and options do not leak into it.
TEST_F(PlasmaPicturesTest, TheSameStateGivesTheSamePicture)
{
    const PlasmaView deep{"9999 x 9999 edge-on", Initial, true, {9999, 9999, 0, false, false}};
    const PlasmaView other{"zoomed out, captions", {20, 30, 0, 0, 0, -17.5f, 0.05f}, true, {400, 400, 200, true, true}};
    const QImage first = Render(bounded, deep);
    ASSERT_FALSE(bounded.LastPlan().full);
    Render(bounded, other);
    EXPECT_TRUE(Render(bounded, deep) == first);
}
