#pragma once

#include "ViewPose.h"

#include <QQuaternion>

// The turn a pose's three angles make, in the order the view transform applies them: about the
// viewing axis (RotationZ), then X, then Y, so a vertex is turned about Y first.
QQuaternion TurnOfPose(float rotationX, float rotationY, float rotationZ);

// The three angles of a turn in the same order, each the one nearest to the matching angle of
// near (so 350 stays 350 rather than becoming -10).
void AnglesOfTurn(const QQuaternion &turn, const ViewPose &near, ViewPose &pose);

// A camera move from one pose to another over some seconds, eased in and out: the turn along the
// shortest arc, the shifts and the scale in a straight line. It ends exactly at the target pose.
class CameraMove {
public:
    CameraMove(const ViewPose &from, const ViewPose &to, double seconds);

    double Seconds() const { return m_seconds; }
    ViewPose PoseAt(double elapsedSeconds) const;

private:
    ViewPose m_from;
    ViewPose m_to;
    double m_seconds;
    QQuaternion m_fromTurn;
    QQuaternion m_toTurn;
};

// 0 to 1 for 0 to 1, slow at both ends.
double EaseInOut(double fraction);
