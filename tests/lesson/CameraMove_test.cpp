/*
 * Checks the camera's move from one pose to another: turns convert to quaternions and back without
 * changing the view, and a move hits both ends exactly, eases in between and takes the short way
 * round. Rotations are compared as matrices, because different angles can describe the same turn.
 */
#include "CameraMove.h"

#include <QMatrix4x4>
#include <gtest/gtest.h>

namespace {

ViewPose Pose(float rx, float ry, float rz, float tx = 0, float ty = 0, float tz = -12, float scale = 0.9f)
{
    return {rx, ry, rz, tx, ty, tz, scale};
}

// The rotation the view transform builds, with the same calls in the same order as glRotatef.
QMatrix4x4 ViewRotation(const ViewPose &pose)
{
    QMatrix4x4 m;
    // Each call multiplies on the right, so a point is turned about Y first, then X, then Z.
    // Another order gives another view for the same angles.
    m.rotate(pose.RotationZ, 0, 0, 1);
    m.rotate(pose.RotationX, 1, 0, 0);
    m.rotate(pose.RotationY, 0, 1, 0);
    return m;
}

void ExpectSameRotation(const QMatrix4x4 &a, const QMatrix4x4 &b, const char *what)
{
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            EXPECT_NEAR(a(row, column), b(row, column), 1e-4) << what << " at " << row << "," << column;
}

} // namespace

TEST(CameraMove, TurnsInTheViewTransformsOrderBothWays)
{
    // The poses with X at 90 or -90 are the hard ones: there the Y and Z turns share an axis, so
    // the single angles cannot be recovered, just the rotation as a whole.
    const ViewPose poses[] = {Pose(0, 0, 0),      Pose(30, 0, 0),    Pose(0, 40, 0),  Pose(0, 0, 50),
                              Pose(20, -70, 35),  Pose(-45, 135, 10), Pose(90, 30, 0), Pose(-90, -20, 60),
                              Pose(45, -45, 0),   Pose(170, 200, -300)};
    for (const ViewPose &pose : poses) {
        const std::string name = std::to_string(pose.RotationX) + " " + std::to_string(pose.RotationY) + " " +
                                 std::to_string(pose.RotationZ);
        const QQuaternion turn = TurnOfPose(pose.RotationX, pose.RotationY, pose.RotationZ);
        QMatrix4x4 fromQuaternion;
        fromQuaternion.rotate(turn);
        ExpectSameRotation(fromQuaternion, ViewRotation(pose), name.c_str());

        ViewPose back = pose;
        back.RotationX = back.RotationY = back.RotationZ = 1000;  // must not leak through
        AnglesOfTurn(turn, pose, back);
        ExpectSameRotation(ViewRotation(back), ViewRotation(pose), name.c_str());
    }
}

TEST(CameraMove, EndsExactlyAtTheTargetAndStartsWhereItWas)
{
    const ViewPose from = Pose(10, 20, 30, 1, 2, -12, 0.9f);
    const ViewPose to = Pose(-33.3f, 123.4f, 0.1f, -1, 6, -17.5f, 2.5f);
    const CameraMove move(from, to, 1.5);
    EXPECT_EQ(move.PoseAt(0), from);
    // Exact equality: the end has to be the target itself, since angles such as -33.3 need not
    // survive a trip through a quaternion unchanged. Times past the end, like 9, stay there.
    EXPECT_EQ(move.PoseAt(1.5), to);
    EXPECT_EQ(move.PoseAt(9), to);
    // No length: already there.
    EXPECT_EQ(CameraMove(from, to, 0).PoseAt(0), to);
}

TEST(CameraMove, EasesInAndOutAndMovesTheRestInAStraightLine)
{
    const CameraMove move(Pose(0, 0, 0, 0, 0, -10, 1), Pose(0, 0, 0, 4, -8, -20, 3), 2);
    const ViewPose middle = move.PoseAt(1);
    // Half the time is half the way: (0 + 4) / 2 = 2, -8 / 2 = -4, (-10 - 20) / 2 = -15 and (1 +
    // 3) / 2 = 2.
    EXPECT_FLOAT_EQ(middle.TranslationX, 2);
    EXPECT_FLOAT_EQ(middle.TranslationY, -4);
    EXPECT_FLOAT_EQ(middle.TranslationZ, -15);
    EXPECT_FLOAT_EQ(middle.Scale, 2);
    // A tenth of the time covers far less than a tenth of the way at the start and at the end.
    EXPECT_LT(move.PoseAt(0.2).TranslationX, 0.4f * 0.5f);
    EXPECT_GT(move.PoseAt(1.8).TranslationX, 4 - 0.4f * 0.5f);
    EXPECT_DOUBLE_EQ(EaseInOut(0.5), 0.5);
}

TEST(CameraMove, TurnsTheShortWayRound)
{
    struct Case {
        ViewPose from, to;
        float middleY;  // RotationY halfway, up to whole turns
    };
    // From 350 to 10 is 20 degrees through 0, not 340 back. 720 + 90 is a plain quarter turn, so
    // its halfway point is 45.
    const Case cases[] = {
        {Pose(0, 350, 0), Pose(0, 10, 0), 0},
        {Pose(0, 10, 0), Pose(0, 350, 0), 0},
        {Pose(0, -170, 0), Pose(0, 170, 0), 180},
        {Pose(0, 0, 0), Pose(0, 720 + 90, 0), 45},
    };
    for (const Case &c : cases) {
        const CameraMove move(c.from, c.to, 2);
        // Every step of the way turns by at most the short arc's share: never the long way round.
        ViewPose previous = move.PoseAt(0);
        for (int i = 1; i <= 100; ++i) {
            const ViewPose pose = move.PoseAt(i * 0.02);
            const QQuaternion a = TurnOfPose(previous.RotationX, previous.RotationY, previous.RotationZ);
            const QQuaternion b = TurnOfPose(pose.RotationX, pose.RotationY, pose.RotationZ);
            // Quaternions of opposite sign are the same turn, hence the absolute value. The cosine
            // of half the angle must exceed that of 1 degree, so a step turns by less than 2
            // degrees; 340 degrees in 100 steps would need 3.4 on average.
            const float cosHalf = std::abs(QQuaternion::dotProduct(a.normalized(), b.normalized()));
            EXPECT_GT(cosHalf, std::cos(qDegreesToRadians(2.0f) / 2)) << "step " << i;
            previous = pose;
        }
        const ViewPose middle = move.PoseAt(1);
        ExpectSameRotation(ViewRotation(middle), ViewRotation(Pose(0, c.middleY, 0)), "halfway");
    }
}
