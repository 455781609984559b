#pragma once

#include <functional>

class QWidget;

// Runs work once the window has been drawn for the first time, after that drawing has reached the
// screen: for what the first picture does not need, so that the window shows sooner. Needs
// nothing but Qt.
void AfterFirstPaint(QWidget &window, std::function<void()> work);
