#pragma once

#include "ModelControls.h"
#include "ViewPose.h"

#include <QSize>
#include <QString>

// The command line's readers of single values. Each returns the usage error naming the option
// and quoting the text, or an empty string when the value was good and stored.

// --set NAME=VALUE, onto the named controls of the model.
QString ApplySetting(DisplayKind kind, const QString &setting, ControlState &state);
// --pose RX,RY,RZ,TX,TY,TZ,S: seven finite numbers.
QString ParsePose(const QString &text, ViewPose &pose);
// --size WIDTHxHEIGHT, each side from 1 to the largest framebuffer.
QString ParsePictureSize(const QString &text, QSize &size);
// --frames N, from 0 to a million.
QString ParseFrameCount(const QString &text, int &frames);
