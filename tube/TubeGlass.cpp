#include "TubeGlass.h"

#include <cmath>
#include <initializer_list>
#include <utility>

namespace {

constexpr double ScreenX = 8;
constexpr double NeckHalfWidth = 1;
constexpr double FunnelStartX = 0;
constexpr double ScreenHalfWidth = 4;
constexpr double FunnelSlope = (ScreenHalfWidth - NeckHalfWidth) / (ScreenX - FunnelStartX);

} // namespace

GlassHit StopAtGlass(float fromX, float fromY, float fromZ, float toY, float toZ)
{
    if (std::abs(toY) <= ScreenHalfWidth && std::abs(toZ) <= ScreenHalfWidth)
        return {BeamStop::Screen, static_cast<float>(ScreenX), toY, toZ};
    const double dx = ScreenX - fromX;
    double first = 1;
    BeamStop stop = BeamStop::Funnel;
    // Each side of the square section, in the neck and in the funnel: the path meets a plane
    // there at one parameter t along it, which counts if it falls in that part's stretch of x.
    for (const auto [start, delta] : {std::pair<double, double>{fromY, toY - fromY}, {fromZ, toZ - fromZ}})
        for (const double side : {1.0, -1.0}) {
            if (side * delta > 0) {
                const double inNeck = (side * NeckHalfWidth - start) / delta;
                if (inNeck > 0 && inNeck < first && fromX + inNeck * dx <= FunnelStartX) {
                    first = inNeck;
                    stop = BeamStop::Neck;
                }
            }
            const double closing = side * delta - FunnelSlope * dx;
            if (closing > 0) {
                const double inFunnel = (NeckHalfWidth + FunnelSlope * (fromX - FunnelStartX) - side * start) / closing;
                const double x = fromX + inFunnel * dx;
                if (inFunnel > 0 && inFunnel < first && x >= FunnelStartX) {
                    first = inFunnel;
                    stop = BeamStop::Funnel;
                }
            }
        }
    return {stop, static_cast<float>(fromX + first * dx), static_cast<float>(fromY + first * (toY - fromY)),
            static_cast<float>(fromZ + first * (toZ - fromZ))};
}
