/*
 * Measures two pictures pixel by pixel and block by block, then judges the figures against fixed
 * limits. ComparePictures gathers the pixel figures in one pass and gets the block figures from
 * WorstBlockMean; the two judging functions read only the finished struct.
 */
#include "PictureDifference.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

namespace {

// Differences are summed with their sign, so +10 and -10 within a block cancel while an even shift
// remains. Only whole blocks count: strips narrower than size at the right and bottom edges are
// skipped.
double WorstBlockMean(const QImage &a, const QImage &b, int size)
{
    double worst = 0;
    for (int y0 = 0; y0 + size <= a.height(); y0 += size)
        for (int x0 = 0; x0 + size <= a.width(); x0 += size) {
            std::array<long, 3> sum{};
            for (int y = y0; y < y0 + size; ++y)
                for (int x = x0; x < x0 + size; ++x) {
                    const QRgb p = a.pixel(x, y);
                    const QRgb q = b.pixel(x, y);
                    sum[0] += qRed(p) - qRed(q);
                    sum[1] += qGreen(p) - qGreen(q);
                    sum[2] += qBlue(p) - qBlue(q);
                }
            for (const long s : sum)
                worst = std::max(worst, std::abs(static_cast<double>(s)) / (size * size));
        }
    return worst;
}

} // namespace

PictureDifference ComparePictures(const QImage &a, const QImage &b)
{
    PictureDifference d;
    // Pictures that cannot be compared get the worst figures, so both judgements below fail.
    if (a.size() != b.size() || a.isNull())
        return {0, 255, 255, 255, 255};
    long within = 0;
    double total = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            const int steps[] = {std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)), std::abs(qBlue(p) - qBlue(q))};
            const int worst = *std::max_element(std::begin(steps), std::end(steps));
            within += worst <= 2;
            d.worstPixel = std::max(d.worstPixel, worst);
            total += steps[0] + steps[1] + steps[2];
        }
    const double pixels = static_cast<double>(a.width()) * a.height();
    d.withinTwoSteps = within / pixels;
    d.meanDifference = total / (3 * pixels);
    d.worstBlock4 = WorstBlockMean(a, b, 4);
    d.worstBlock8 = WorstBlockMean(a, b, 8);
    return d;
}

bool UnchangedToTheEye(const PictureDifference &d)
{
    // The block limit catches what the pixel share lets pass: one pixel 40 steps off gives its
    // block a mean of 40 / 16 = 2.5.
    return d.withinTwoSteps >= 0.995 && d.worstBlock4 <= 2;
}

bool SameLookAtThatSize(const PictureDifference &d)
{
    return d.worstBlock8 <= 8 && d.meanDifference <= 2;
}
