#pragma once

#include <QString>

// Why a model window could not get an OpenGL context here, or an empty string when it can: a
// context in the program's surface format is created and made current on a small surface.
QString OpenGlProblem();

// The message shown when a model window cannot draw: what is missing, and how to get it.
QString NoOpenGlMessage(const QString &windowTitle, const QString &problem);

// How to get OpenGL on this system.
QString OpenGlAdvice();
