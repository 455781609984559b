#pragma once

#include "ModelControls.h"
#include "ViewPose.h"

#include <QSize>
#include <QString>
#include <array>

// The command line's readers of single values. Each returns the usage error naming the option
// and quoting the text, or an empty string when the value was good and stored.

// --set NAME=VALUE, onto the named controls of the model.
QString ApplySetting(DisplayKind kind, const QString &setting, ControlState &state);
// The one rule for a pose a user writes, on the command line or in a lesson: seven numbers
// (rotation X, Y, Z, translation X, Y, Z, scale), each finite and within a float's range.
// Stores them and returns -1, or returns the index of the first that breaks the rule (a NaN
// stands for what is no number at all).
int ReadPoseNumbers(const std::array<double, 7> &numbers, ViewPose &pose);
// --pose RX,RY,RZ,TX,TY,TZ,S, by that rule.
QString ParsePose(const QString &text, ViewPose &pose);
// --size WIDTHxHEIGHT, each side from 1 to the largest framebuffer.
QString ParsePictureSize(const QString &text, QSize &size);
// --frames N, from 0 to a million.
QString ParseFrameCount(const QString &text, int &frames);
