#pragma once

namespace Engine::Detail
{

/// The 3x3 rotation matrix of a unit quaternion; mRC is row R, column C.
struct RotationMatrix
{
    float m00, m01, m02;
    float m10, m11, m12;
    float m20, m21, m22;
};

/// The rotation matrix of the unit quaternion (x, y, z, w): what rotating a point and the rotation matrix of
/// a transform both use, so the two agree to the bit.
constexpr RotationMatrix RotationMatrixOf(float x, float y, float z, float w)
{
    float x2 = x * 2.0f;
    float y2 = y * 2.0f;
    float z2 = z * 2.0f;
    float xx = x * x2;
    float yy = y * y2;
    float zz = z * z2;
    float xy = x * y2;
    float xz = x * z2;
    float yz = y * z2;
    float wx = w * x2;
    float wy = w * y2;
    float wz = w * z2;
    return {1.0f - (yy + zz), xy - wz,          xz + wy, //
            xy + wz,          1.0f - (xx + zz), yz - wx, //
            xz - wy,          yz + wx,          1.0f - (xx + yy)};
}

} // namespace Engine::Detail
