#pragma once

#include "Lesson.h"

#include <QImage>
#include <QSize>
#include <QString>
#include <string>

struct StatePicture {
    QImage picture;
    QString error;  // empty when the picture is drawn
};

// The frame a model window of that size shows of the state, drawn offscreen, its lines widened
// with the size, its highlighted parts tinted: the one drawing of --render's pictures, a lesson's
// and a handout's. A handout asks for its captions at least smallestLabelPixels tall (their cell).
StatePicture DrawStatePicture(const StepState &state, QSize size, const std::string &dataFolder,
                              float smallestLabelPixels = 0);
