#pragma once
// A 4x4 float matrix, stored column by column (the layout glm and GPUs use), acting on column
// vectors: M * p. Builds object-to-world transforms (TRS) and camera projections. Projections
// follow the engine's view space: the camera's own left-handed frame, looking along +z; clip
// depth runs from -1 at the near plane to +1 at the far plane.
#include "platform/math/Quaternion.h"
#include "platform/math/Vector.h"

namespace engine {

struct Matrix4x4 {
    // m[col * 4 + row]
    float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    static const Matrix4x4 identity;

    float& operator()(int row, int col) { return m[col * 4 + row]; }
    float operator()(int row, int col) const { return m[col * 4 + row]; }

    Vector4 GetColumn(int col) const { return {m[col * 4], m[col * 4 + 1], m[col * 4 + 2], m[col * 4 + 3]}; }
    Vector4 GetRow(int row) const { return {m[row], m[4 + row], m[8 + row], m[12 + row]}; }
    void SetColumn(int col, const Vector4& v);

    static Matrix4x4 Translate(const Vector3& t);
    static Matrix4x4 Rotate(const Quaternion& q);
    static Matrix4x4 Scale(const Vector3& s);
    // Scale first, then rotate, then translate: the transform of an object with that local pose.
    static Matrix4x4 TRS(const Vector3& position, const Quaternion& rotation, const Vector3& scale);
    // Vertical field of view in degrees; aspect = width / height.
    static Matrix4x4 Perspective(float fieldOfView, float aspect, float zNear, float zFar);
    static Matrix4x4 Ortho(float left, float right, float bottom, float top, float zNear, float zFar);

    // The identity for a matrix that cannot be inverted.
    Matrix4x4 inverse() const;
    Matrix4x4 transpose() const;
    float determinant() const;

    // A point with the perspective divide (for projections).
    Vector3 MultiplyPoint(const Vector3& p) const;
    // A point through an affine transform (no divide).
    Vector3 MultiplyPoint3x4(const Vector3& p) const;
    // A direction: rotation and scale only.
    Vector3 MultiplyVector(const Vector3& v) const;
};

inline constexpr Matrix4x4 Matrix4x4::identity{};

Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b);
Vector4 operator*(const Matrix4x4& a, const Vector4& v);

}  // namespace engine
