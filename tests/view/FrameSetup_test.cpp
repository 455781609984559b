/*
 * Checks the projection for an 800 x 600 window, orthographic for the tube and perspective for
 * plasma.
 */
#include "FrameSetup.h"

#include <gtest/gtest.h>

TEST(ProjectionFor, TubeAt800x600)
{
    const ProjectionParameters ortho = ProjectionFor(DisplayKind::Tube, 800, 600, true);
    // The half height of 8 times 800/600 gives 10.6667.
    EXPECT_NEAR(ortho.left, -10.6667, 1e-4);
    EXPECT_NEAR(ortho.right, 10.6667, 1e-4);
    EXPECT_EQ(ortho.bottom, -8);
    EXPECT_EQ(ortho.top, 8);
    EXPECT_EQ(ortho.farPlane, 1000);
    const ProjectionParameters persp = ProjectionFor(DisplayKind::Plasma, 800, 600, false);
    EXPECT_FALSE(persp.orthographic);
    EXPECT_EQ(persp.fieldOfView, 60);
    EXPECT_NEAR(persp.aspect, 1.3333, 1e-4);
    EXPECT_EQ(persp.farPlane, 10000);
}
