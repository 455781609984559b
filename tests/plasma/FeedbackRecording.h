#pragma once

#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <stdexcept>
#include <vector>

// What a piece of drawing hands to the rasterizer, read back through GL's feedback mode, in the
// scene's own coordinates: the drawing runs under an identity projection and a model-view scale
// of 1/ModelReach, so every coordinate within +-ModelReach comes back unclipped.
namespace feedback {

constexpr float ModelReach = 40;

struct Vertex {
    float x, y, z;
    float r, g, b, a;
    float s, t;
};

struct Primitive {
    bool isLine;  // otherwise a polygon
    std::vector<Vertex> vertices;
};

inline std::vector<Primitive> Record(const std::function<void()> &draw, int width = 800, int height = 600)
{
    std::vector<GLfloat> buffer(1 << 23);
    glViewport(0, 0, width, height);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glScalef(1 / ModelReach, 1 / ModelReach, 1 / ModelReach);
    glFeedbackBuffer(static_cast<GLsizei>(buffer.size()), GL_3D_COLOR_TEXTURE, buffer.data());
    glRenderMode(GL_FEEDBACK);
    draw();
    const GLint used = glRenderMode(GL_RENDER);
    if (used < 0)
        throw std::runtime_error("feedback buffer overflow");

    const auto readVertex = [&](GLint &k) {
        // Window coordinates back to model coordinates; depth 0..1 is clip z -1..1.
        Vertex v{};
        v.x = (buffer[k] / width * 2 - 1) * ModelReach;
        v.y = (buffer[k + 1] / height * 2 - 1) * ModelReach;
        v.z = (buffer[k + 2] * 2 - 1) * ModelReach;
        v.r = buffer[k + 3];
        v.g = buffer[k + 4];
        v.b = buffer[k + 5];
        v.a = buffer[k + 6];
        v.s = buffer[k + 7];
        v.t = buffer[k + 8];
        k += 11;
        return v;
    };
    std::vector<Primitive> primitives;
    for (GLint k = 0; k < used;) {
        const auto token = static_cast<GLint>(buffer[k++]);
        if (token == GL_POLYGON_TOKEN) {
            const auto n = static_cast<GLint>(buffer[k++]);
            Primitive p{false, {}};
            for (GLint v = 0; v < n; ++v)
                p.vertices.push_back(readVertex(k));
            primitives.push_back(p);
        } else if (token == GL_LINE_TOKEN || token == GL_LINE_RESET_TOKEN) {
            Primitive p{true, {}};
            p.vertices.push_back(readVertex(k));
            p.vertices.push_back(readVertex(k));
            primitives.push_back(p);
        } else {
            throw std::runtime_error("unexpected feedback token");
        }
    }
    return primitives;
}

inline bool HasColour(const Primitive &p, float r, float g, float b, float a)
{
    const Vertex &v = p.vertices.front();
    constexpr float e = 0.002f;
    return std::abs(v.r - r) < e && std::abs(v.g - g) < e && std::abs(v.b - b) < e && std::abs(v.a - a) < e;
}

constexpr float Tolerance = 2e-5f;

// The distinct values one coordinate takes over the selected primitives, ascending; values
// closer than Tolerance count as one.
inline std::vector<float> DistinctValues(const std::vector<Primitive> &primitives,
                                         const std::function<bool(const Primitive &)> &select,
                                         float Vertex::*axis)
{
    std::vector<float> values;
    for (const Primitive &p : primitives)
        if (select(p))
            for (const Vertex &v : p.vertices)
                values.push_back(v.*axis);
    std::sort(values.begin(), values.end());
    std::vector<float> distinct;
    for (const float value : values)
        if (distinct.empty() || value - distinct.back() >= Tolerance)
            distinct.push_back(value);
    return distinct;
}

} // namespace feedback
