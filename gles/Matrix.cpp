/*
 * Builds the 4 x 4 transforms of OpenGL 1.1 and GLU and multiplies them. Each builder starts from
 * a default Matrix, the identity, and writes only the entries that differ, by row and column, so
 * the column order in memory stays hidden in at(). Vectors stand on the right of a matrix, so in a
 * product the right-hand transform acts first.
 */
#include "Matrix.h"

#include <cmath>
#include <numbers>

// One shared object that lives until the program ends, so its address can be passed on, as
// DrawPixels does.
const Matrix &Matrix::Identity()
{
    static const Matrix identity;
    return identity;
}

// Sums into a separate matrix, so a matrix can be multiplied by itself or assigned its own
// product.
Matrix Matrix::operator*(const Matrix &right) const
{
    Matrix product;
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column) {
            float sum = 0;
            for (int k = 0; k < 4; ++k)
                sum += at(row, k) * right.at(k, column);
            product.at(row, column) = sum;
        }
    return product;
}

std::array<float, 4> Matrix::operator*(const std::array<float, 4> &v) const
{
    std::array<float, 4> result{};
    for (int row = 0; row < 4; ++row)
        result[static_cast<std::size_t>(row)] =
            at(row, 0) * v[0] + at(row, 1) * v[1] + at(row, 2) * v[2] + at(row, 3) * v[3];
    return result;
}

Matrix Translation(float x, float y, float z)
{
    Matrix t;
    t.at(0, 3) = x;
    t.at(1, 3) = y;
    t.at(2, 3) = z;
    return t;
}

Matrix Scaling(float x, float y, float z)
{
    Matrix s;
    s.at(0, 0) = x;
    s.at(1, 1) = y;
    s.at(2, 2) = z;
    return s;
}

// Turns anticlockwise when the axis points at the viewer: 90 degrees about z takes (1, 0, 0) to
// (0, 1, 0). An axis of length zero gives the identity instead of a division by zero.
Matrix Rotation(float degrees, float x, float y, float z)
{
    Matrix r;
    const float length = std::sqrt(x * x + y * y + z * z);
    if (length == 0)
        return r;
    x /= length;
    y /= length;
    z /= length;
    const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
    const float c = std::cos(radians), s = std::sin(radians), k = 1 - c;
    r.at(0, 0) = x * x * k + c;
    r.at(0, 1) = x * y * k - z * s;
    r.at(0, 2) = x * z * k + y * s;
    r.at(1, 0) = y * x * k + z * s;
    r.at(1, 1) = y * y * k + c;
    r.at(1, 2) = y * z * k - x * s;
    r.at(2, 0) = x * z * k - y * s;
    r.at(2, 1) = y * z * k + x * s;
    r.at(2, 2) = z * z * k + c;
    return r;
}

// Maps each range onto -1 to 1, with z negated: for 0 to 640, x = 320 gives 0. The two ends of a
// range must differ.
Matrix Orthographic(double left, double right, double bottom, double top, double nearPlane, double farPlane)
{
    Matrix o;
    o.at(0, 0) = static_cast<float>(2 / (right - left));
    o.at(1, 1) = static_cast<float>(2 / (top - bottom));
    o.at(2, 2) = static_cast<float>(-2 / (farPlane - nearPlane));
    o.at(0, 3) = static_cast<float>(-(right + left) / (right - left));
    o.at(1, 3) = static_cast<float>(-(top + bottom) / (top - bottom));
    o.at(2, 3) = static_cast<float>(-(farPlane + nearPlane) / (farPlane - nearPlane));
    return o;
}

Matrix Perspective(double fieldOfViewDegrees, double aspect, double nearPlane, double farPlane)
{
    // Dividing by 360 halves the angle as it turns into radians: 90 degrees gives f = 1.
    const double f = 1 / std::tan(fieldOfViewDegrees * std::numbers::pi / 360);
    Matrix p;
    p.at(0, 0) = static_cast<float>(f / aspect);
    p.at(1, 1) = static_cast<float>(f);
    p.at(2, 2) = static_cast<float>((farPlane + nearPlane) / (nearPlane - farPlane));
    p.at(2, 3) = static_cast<float>(2 * farPlane * nearPlane / (nearPlane - farPlane));
    // Puts -z into w, so the later division shrinks what is far. With planes at 1 and 3, z = -1
    // ends at -1 and z = -3 at 1.
    p.at(3, 2) = -1;
    p.at(3, 3) = 0;
    return p;
}

namespace {

std::array<double, 3> Cross(const std::array<double, 3> &a, const std::array<double, 3> &b)
{
    return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}

std::array<double, 3> Normalised(std::array<double, 3> v)
{
    const double length = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
    if (length != 0)
        for (double &c : v)
            c /= length;
    return v;
}

} // namespace

// The rows are the camera's axes, with forward negated because the view looks down -z. The
// translation stands on the right so that the eye moves to the origin before the turn. The up
// vector must not run along the line of sight, or side and upright become zero.
Matrix LookAt(const std::array<double, 3> &eye, const std::array<double, 3> &centre, const std::array<double, 3> &up)
{
    const std::array<double, 3> forward =
        Normalised({centre[0] - eye[0], centre[1] - eye[1], centre[2] - eye[2]});
    const std::array<double, 3> side = Normalised(Cross(forward, up));
    const std::array<double, 3> upright = Cross(side, forward);
    Matrix look;
    for (int i = 0; i < 3; ++i) {
        look.at(0, i) = static_cast<float>(side[static_cast<std::size_t>(i)]);
        look.at(1, i) = static_cast<float>(upright[static_cast<std::size_t>(i)]);
        look.at(2, i) = static_cast<float>(-forward[static_cast<std::size_t>(i)]);
    }
    return look * Translation(static_cast<float>(-eye[0]), static_cast<float>(-eye[1]), static_cast<float>(-eye[2]));
}
