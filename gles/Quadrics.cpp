/*
 * Draws an open cylinder or cone and a flat disk as strips and fans of vertices sent to a Layer.
 * Both shapes reject impossible arguments, take one shared table of sines and cosines, then walk
 * it once per band or ring between Begin and End. Neighbouring bands compute their common edge
 * with the same expression, so no cracks open between them.
 */
#include "Quadrics.h"

#include "Layer.h"

#include <GL/gl.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace {

// Sine and cosine round the circle in `slices` steps, the last equal to the first, as GLU has them.
struct Circle {
    std::vector<float> sine, cosine;
};

// Holds slices + 1 entries. The last is copied rather than computed, since the sine of 2 pi is not
// exactly 0 in floating point and the seam would not close.
Circle CircleOf(int slices)
{
    Circle circle;
    for (int i = 0; i < slices; ++i) {
        const double angle = 2 * std::numbers::pi * i / slices;
        circle.sine.push_back(static_cast<float>(std::sin(angle)));
        circle.cosine.push_back(static_cast<float>(std::cos(angle)));
    }
    circle.sine.push_back(circle.sine.front());
    circle.cosine.push_back(circle.cosine.front());
    return circle;
}

} // namespace

void DrawCylinder(Layer &layer, double baseRadius, double topRadius, double height, int slices, int stacks)
{
    // Bad arguments draw nothing. A radius of 0 is allowed and gives a cone.
    if (slices < 2 || stacks < 1 || baseRadius < 0 || topRadius < 0 || height < 0)
        return;
    const Circle circle = CircleOf(slices);
    const double deltaRadius = baseRadius - topRadius;
    for (int j = 0; j < stacks; ++j) {
        const auto low = static_cast<float>(j * height / stacks), high = static_cast<float>((j + 1) * height / stacks);
        // With radii 3 and 1, height 4 and 2 stacks, the bands run from radius 3 at z 0 to 2 at z
        // 2, then to 1 at z 4.
        const auto lowRadius = static_cast<float>(baseRadius - deltaRadius * j / stacks);
        const auto highRadius = static_cast<float>(baseRadius - deltaRadius * (j + 1) / stacks);
        layer.Begin(GL_QUAD_STRIP);
        for (int i = 0; i <= slices; ++i) {
            layer.Vertex(lowRadius * circle.sine[i], lowRadius * circle.cosine[i], low);
            layer.Vertex(highRadius * circle.sine[i], highRadius * circle.cosine[i], high);
        }
        layer.End();
    }
}

void DrawDisk(Layer &layer, double innerRadius, double outerRadius, int slices, int loops)
{
    if (slices < 2 || loops < 1 || innerRadius < 0 || outerRadius < innerRadius)
        return;
    const Circle circle = CircleOf(slices);
    const double deltaRadius = (outerRadius - innerRadius) / loops;
    int rings = loops;
    if (innerRadius == 0) {
        // The innermost ring as a fan round the centre.
        rings = loops - 1;
        // One loop's width remains here: outer radius 3 in 3 loops gives a fan of radius 1 and
        // strips from 3 to 2 and 2 to 1. With one loop the fan is the whole disk.
        const auto radius = static_cast<float>(outerRadius - deltaRadius * rings);
        layer.Begin(GL_TRIANGLE_FAN);
        layer.Vertex(0, 0, 0);
        // Counted down because rising steps run clockwise seen from +z; the fan then faces +z, as
        // the strips below do.
        for (int i = slices; i >= 0; --i)
            layer.Vertex(radius * circle.sine[i], radius * circle.cosine[i], 0);
        layer.End();
    }
    for (int j = 0; j < rings; ++j) {
        const auto outer = static_cast<float>(outerRadius - deltaRadius * j);
        const auto inner = static_cast<float>(outerRadius - deltaRadius * (j + 1));
        layer.Begin(GL_QUAD_STRIP);
        for (int i = 0; i <= slices; ++i) {
            layer.Vertex(outer * circle.sine[i], outer * circle.cosine[i], 0);
            layer.Vertex(inner * circle.sine[i], inner * circle.cosine[i], 0);
        }
        layer.End();
    }
}
