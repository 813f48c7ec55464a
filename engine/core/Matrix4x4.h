/*
 * A 4x4 matrix for transforms and projections, applied to column vectors on its right.
 */
#pragma once

#include "engine/core/Quaternion.h"
#include "engine/core/Vector.h"

namespace engine {

// Column-major 4x4 matrix: m[col * 4 + row].
struct Matrix4x4 {
    // Starts as the identity, and TRS and Ortho rely on that for the entries they do not write.
    float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    static Matrix4x4 identity() { return {}; }
    static Matrix4x4 TRS(Vector3 t, const Quaternion& r, Vector3 s);
    // Left-handed perspective looking down +z, depth mapped to [-1, 1].
    static Matrix4x4 Perspective(float fovYDeg, float aspect, float nearClip, float farClip);
    static Matrix4x4 Ortho(float left, float right, float bottom, float top, float nearClip, float farClip);

    // Indices are not checked. (0, 3), the x translation, is m[12].
    float operator()(int row, int col) const { return m[col * 4 + row]; }
    float& operator()(int row, int col) { return m[col * 4 + row]; }
    Matrix4x4 operator*(const Matrix4x4& o) const;
    Vector3 MultiplyPoint(Vector3 p) const;  // with perspective divide
    Vector3 MultiplyPoint3x4(Vector3 p) const;
    Vector3 MultiplyVector(Vector3 v) const;
    Vector4 Multiply(Vector4 v) const;
    // Gives the identity when the determinant is close to 0.
    Matrix4x4 inverse() const;
};

}  // namespace engine
