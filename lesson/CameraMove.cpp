#include "CameraMove.h"

#include <QMatrix3x3>
#include <algorithm>
#include <cmath>

namespace {

constexpr double DegreesPerRadian = 57.295779513082320876798154814105;

// The angle plus whole turns that comes closest to near.
float Nearest(double angle, float near)
{
    return static_cast<float>(angle + 360.0 * std::round((near - angle) / 360.0));
}

float Lerp(float from, float to, double fraction)
{
    return static_cast<float>(from + (double(to) - from) * fraction);
}

} // namespace

QQuaternion TurnOfPose(float rotationX, float rotationY, float rotationZ)
{
    return QQuaternion::fromAxisAndAngle(0, 0, 1, rotationZ) * QQuaternion::fromAxisAndAngle(1, 0, 0, rotationX) *
           QQuaternion::fromAxisAndAngle(0, 1, 0, rotationY);
}

void AnglesOfTurn(const QQuaternion &turn, const ViewPose &near, ViewPose &pose)
{
    // The matrix Rz(c) Rx(a) Ry(b) has sin a at (2,1), -cos a sin b at (2,0), cos a cos b at (2,2),
    // -sin c cos a at (0,1) and cos c cos a at (1,1).
    const QMatrix3x3 m = turn.normalized().toRotationMatrix();
    // atan2 rather than asin: exact near the poles, where asin loses half its digits.
    const double cosX = std::hypot(double(m(2, 0)), double(m(2, 2)));
    const double x = std::atan2(double(m(2, 1)), cosX);
    double y = 0;
    double z = 0;
    if (cosX > 1e-4) {
        y = std::atan2(-m(2, 0), m(2, 2));
        z = std::atan2(-m(0, 1), m(1, 1));
    } else {
        // Looking straight along Y: only the sum of the Y and Z turns is fixed; Y keeps its angle.
        y = near.RotationY / DegreesPerRadian;
        const QMatrix3x3 rest = (turn * QQuaternion::fromAxisAndAngle(0, 1, 0, -near.RotationY)).toRotationMatrix();
        z = std::atan2(rest(1, 0), rest(0, 0));
    }
    pose.RotationX = Nearest(x * DegreesPerRadian, near.RotationX);
    pose.RotationY = Nearest(y * DegreesPerRadian, near.RotationY);
    pose.RotationZ = Nearest(z * DegreesPerRadian, near.RotationZ);
}

double EaseInOut(double fraction)
{
    const double t = std::clamp(fraction, 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

CameraMove::CameraMove(const ViewPose &from, const ViewPose &to, double seconds)
    : m_from(from), m_to(to), m_seconds(std::max(0.0, seconds)),
      m_fromTurn(TurnOfPose(from.RotationX, from.RotationY, from.RotationZ)),
      m_toTurn(TurnOfPose(to.RotationX, to.RotationY, to.RotationZ))
{
}

ViewPose CameraMove::PoseAt(double elapsedSeconds) const
{
    if (!(elapsedSeconds < m_seconds))
        return m_to;
    if (elapsedSeconds <= 0)
        return m_from;
    const double t = EaseInOut(elapsedSeconds / m_seconds);
    ViewPose pose;
    pose.TranslationX = Lerp(m_from.TranslationX, m_to.TranslationX, t);
    pose.TranslationY = Lerp(m_from.TranslationY, m_to.TranslationY, t);
    pose.TranslationZ = Lerp(m_from.TranslationZ, m_to.TranslationZ, t);
    pose.Scale = Lerp(m_from.Scale, m_to.Scale, t);
    // slerp takes the shorter way round.
    const QQuaternion turn = QQuaternion::slerp(m_fromTurn, m_toTurn, static_cast<float>(t));
    AnglesOfTurn(turn, t < 0.5 ? m_from : m_to, pose);
    return pose;
}
