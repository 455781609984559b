#pragma once

#include <array>

// A 4 x 4 matrix as GL keeps it: columns one after the other, in floats as Mesa stores them.
struct Matrix {
    std::array<float, 16> m{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    static const Matrix &Identity();

    float &at(int row, int column) { return m[static_cast<std::size_t>(column * 4 + row)]; }
    float at(int row, int column) const { return m[static_cast<std::size_t>(column * 4 + row)]; }
    // This matrix times `right`, as glMultMatrix makes it.
    Matrix operator*(const Matrix &right) const;
    std::array<float, 4> operator*(const std::array<float, 4> &v) const;
};

Matrix Translation(float x, float y, float z);
Matrix Scaling(float x, float y, float z);
// Degrees about the axis, which need not be of unit length.
Matrix Rotation(float degrees, float x, float y, float z);
Matrix Orthographic(double left, double right, double bottom, double top, double nearPlane, double farPlane);
Matrix Perspective(double fieldOfViewDegrees, double aspect, double nearPlane, double farPlane);
Matrix LookAt(const std::array<double, 3> &eye, const std::array<double, 3> &centre, const std::array<double, 3> &up);
