#pragma once

#include <QImage>

// How far one picture is from another, in 8-bit colour steps, the way an eye would notice it:
// single pixels, and the means of small blocks.
struct PictureDifference {
    double withinTwoSteps = 1;  // share of pixels within 2 steps in every channel
    int worstPixel = 0;         // largest step in any channel of any pixel
    double worstBlock4 = 0;     // largest difference of a 4 x 4 block's mean, in any channel
    double worstBlock8 = 0;     // the same for 8 x 8 blocks
    double meanDifference = 0;  // mean absolute step over all pixels and channels
};

PictureDifference ComparePictures(const QImage &a, const QImage &b);

// Leaving out what cannot reach the picture: at least 99.5 % of pixels within 2 steps and every
// 4 x 4 block's mean within 2 steps.
bool UnchangedToTheEye(const PictureDifference &d);
// Cells drawn as stand-ins: every 8 x 8 block's mean within 8 steps, the mean difference at most 2.
bool SameLookAtThatSize(const PictureDifference &d);
