#pragma once

#include "platform/diagnostics/Exceptions.h"
#include "platform/math/Mathf.h"
#include "platform/math/Quaternion.h"
#include "platform/math/RotationMatrix.h"
#include "platform/math/Vector3.h"
#include "platform/math/Vector4.h"

#include <cmath>
#include <string>

namespace Engine
{

/// 4x4 float matrix acting on column vectors (M * v), stored column-major; mRC is row R, column C.
/// TRS(t, r, s) scales, then rotates, then translates; projections use OpenGL clip space (z in -1..1,
/// camera looking down -Z).
struct Matrix4x4
{
    // Column-major order: the fields of column 0 come first, so a linear index is row + 4 * column.
    /// Row 0, column 0.
    float m00 = 0.0f;
    /// Row 1, column 0.
    float m10 = 0.0f;
    /// Row 2, column 0.
    float m20 = 0.0f;
    /// Row 3, column 0.
    float m30 = 0.0f;
    /// Row 0, column 1.
    float m01 = 0.0f;
    /// Row 1, column 1.
    float m11 = 0.0f;
    /// Row 2, column 1.
    float m21 = 0.0f;
    /// Row 3, column 1.
    float m31 = 0.0f;
    /// Row 0, column 2.
    float m02 = 0.0f;
    /// Row 1, column 2.
    float m12 = 0.0f;
    /// Row 2, column 2.
    float m22 = 0.0f;
    /// Row 3, column 2.
    float m32 = 0.0f;
    /// Row 0, column 3 (translation x).
    float m03 = 0.0f;
    /// Row 1, column 3 (translation y).
    float m13 = 0.0f;
    /// Row 2, column 3 (translation z).
    float m23 = 0.0f;
    /// Row 3, column 3.
    float m33 = 0.0f;

    /// The zero matrix.
    constexpr Matrix4x4() = default;
    /// A matrix from its four columns.
    constexpr Matrix4x4(Vector4 column0, Vector4 column1, Vector4 column2, Vector4 column3)
        : m00(column0.x), m10(column0.y), m20(column0.z), m30(column0.w), m01(column1.x), m11(column1.y),
          m21(column1.z), m31(column1.w), m02(column2.x), m12(column2.y), m22(column2.z), m32(column2.w),
          m03(column3.x), m13(column3.y), m23(column3.z), m33(column3.w)
    {
    }

    /// All zero.
    static constexpr Matrix4x4 zero() { return {}; }
    /// Ones on the diagonal.
    static constexpr Matrix4x4 identity()
    {
        return {{1.0f, 0.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f, 0.0f}, {0.0f, 0.0f, 0.0f, 1.0f}};
    }

    /// Element by linear column-major index 0..15; throws IndexOutOfRangeException otherwise.
    constexpr float operator[](int index) const
    {
        if (index < 0 || index >= 16)
            throw IndexOutOfRangeException("Invalid matrix index!");
        return this->*kElements[index];
    }
    /// Writable element by linear column-major index 0..15; throws IndexOutOfRangeException otherwise.
    constexpr float& operator[](int index)
    {
        if (index < 0 || index >= 16)
            throw IndexOutOfRangeException("Invalid matrix index!");
        return this->*kElements[index];
    }
    /// Element at row, column (each 0..3); throws IndexOutOfRangeException otherwise.
    constexpr float operator()(int row, int column) const
    {
        if (row < 0 || row >= 4 || column < 0 || column >= 4)
            throw IndexOutOfRangeException("Invalid matrix index!");
        return this->*kElements[row + column * 4];
    }
    /// Writable element at row, column (each 0..3); throws IndexOutOfRangeException otherwise.
    constexpr float& operator()(int row, int column)
    {
        if (row < 0 || row >= 4 || column < 0 || column >= 4)
            throw IndexOutOfRangeException("Invalid matrix index!");
        return this->*kElements[row + column * 4];
    }

    /// Column 0..3 as a 4-vector.
    constexpr Vector4 GetColumn(int index) const
    {
        const Matrix4x4& m = *this;
        return {m(0, index), m(1, index), m(2, index), m(3, index)};
    }
    /// Row 0..3 as a 4-vector.
    constexpr Vector4 GetRow(int index) const
    {
        const Matrix4x4& m = *this;
        return {m(index, 0), m(index, 1), m(index, 2), m(index, 3)};
    }
    /// Replaces column 0..3.
    constexpr void SetColumn(int index, Vector4 column)
    {
        Matrix4x4& m = *this;
        m(0, index) = column.x;
        m(1, index) = column.y;
        m(2, index) = column.z;
        m(3, index) = column.w;
    }
    /// Replaces row 0..3.
    constexpr void SetRow(int index, Vector4 row)
    {
        Matrix4x4& m = *this;
        m(index, 0) = row.x;
        m(index, 1) = row.y;
        m(index, 2) = row.z;
        m(index, 3) = row.w;
    }
    /// The translation column's x, y, z.
    constexpr Vector3 GetPosition() const { return {m03, m13, m23}; }

    /// Translation, then rotation, then scale applied to a point in reverse: M * p = t + r * (s * p).
    static Matrix4x4 TRS(Vector3 position, Quaternion rotation, Vector3 scale)
    {
        Matrix4x4 m = Rotate(rotation);
        m.m00 *= scale.x;
        m.m10 *= scale.x;
        m.m20 *= scale.x;
        m.m01 *= scale.y;
        m.m11 *= scale.y;
        m.m21 *= scale.y;
        m.m02 *= scale.z;
        m.m12 *= scale.z;
        m.m22 *= scale.z;
        m.m03 = position.x;
        m.m13 = position.y;
        m.m23 = position.z;
        return m;
    }
    /// Replaces this matrix by TRS(position, rotation, scale).
    void SetTRS(Vector3 position, Quaternion rotation, Vector3 scale) { *this = TRS(position, rotation, scale); }
    /// Translation by v.
    static constexpr Matrix4x4 Translate(Vector3 v)
    {
        Matrix4x4 m = identity();
        m.m03 = v.x;
        m.m13 = v.y;
        m.m23 = v.z;
        return m;
    }
    /// Rotation by q (q assumed unit length).
    static constexpr Matrix4x4 Rotate(Quaternion q)
    {
        const Detail::RotationMatrix r = Detail::RotationMatrixOf(q.x, q.y, q.z, q.w);
        Matrix4x4 m;
        m.m00 = r.m00;
        m.m10 = r.m10;
        m.m20 = r.m20;
        m.m01 = r.m01;
        m.m11 = r.m11;
        m.m21 = r.m21;
        m.m02 = r.m02;
        m.m12 = r.m12;
        m.m22 = r.m22;
        m.m33 = 1.0f;
        return m;
    }
    /// Scaling by v along the axes.
    static constexpr Matrix4x4 Scale(Vector3 v)
    {
        Matrix4x4 m;
        m.m00 = v.x;
        m.m11 = v.y;
        m.m22 = v.z;
        m.m33 = 1.0f;
        return m;
    }
    /// Object-to-world matrix of an object at from whose forward points at to (up as LookRotation takes it).
    static Matrix4x4 LookAt(Vector3 from, Vector3 to, Vector3 up)
    {
        return TRS(from, Quaternion::LookRotation(to - from, up), Vector3::one());
    }
    /// Orthographic projection into OpenGL clip space: view z = -zNear maps to -1, z = -zFar to +1.
    static constexpr Matrix4x4 Ortho(float left, float right, float bottom, float top, float zNear, float zFar)
    {
        Matrix4x4 m = identity();
        m.m00 = 2.0f / (right - left);
        m.m11 = 2.0f / (top - bottom);
        m.m22 = -2.0f / (zFar - zNear);
        m.m03 = -(right + left) / (right - left);
        m.m13 = -(top + bottom) / (top - bottom);
        m.m23 = -(zFar + zNear) / (zFar - zNear);
        return m;
    }
    /// Perspective projection into OpenGL clip space; fov is the vertical field of view in degrees and
    /// view z = -zNear maps to -1, z = -zFar to +1 after the divide by w.
    static Matrix4x4 Perspective(float fov, float aspect, float zNear, float zFar)
    {
        float cotangent = 1.0f / std::tan(fov * Mathf::Deg2Rad * 0.5f);
        float depth = zNear - zFar;
        Matrix4x4 m;
        m.m00 = cotangent / aspect;
        m.m11 = cotangent;
        m.m22 = (zFar + zNear) / depth;
        m.m23 = 2.0f * zFar * zNear / depth;
        m.m32 = -1.0f;
        return m;
    }
    /// Perspective projection of an off-centre view volume whose near plane spans left..right, bottom..top.
    static constexpr Matrix4x4 Frustum(float left, float right, float bottom, float top, float zNear, float zFar)
    {
        Matrix4x4 m;
        m.m00 = 2.0f * zNear / (right - left);
        m.m02 = (right + left) / (right - left);
        m.m11 = 2.0f * zNear / (top - bottom);
        m.m12 = (top + bottom) / (top - bottom);
        m.m22 = (zFar + zNear) / (zNear - zFar);
        m.m23 = 2.0f * zFar * zNear / (zNear - zFar);
        m.m32 = -1.0f;
        return m;
    }

    /// Point transformed with the full matrix and divided by the resulting w (no guard against w == 0).
    constexpr Vector3 MultiplyPoint(Vector3 point) const
    {
        float px = m00 * point.x + m01 * point.y + m02 * point.z + m03;
        float py = m10 * point.x + m11 * point.y + m12 * point.z + m13;
        float pz = m20 * point.x + m21 * point.y + m22 * point.z + m23;
        float pw = m30 * point.x + m31 * point.y + m32 * point.z + m33;
        float inverseW = 1.0f / pw;
        return {px * inverseW, py * inverseW, pz * inverseW};
    }
    /// Point transformed by the upper 3x4 part (affine: rotation, scale and translation, no divide).
    constexpr Vector3 MultiplyPoint3x4(Vector3 point) const
    {
        return {m00 * point.x + m01 * point.y + m02 * point.z + m03,
                m10 * point.x + m11 * point.y + m12 * point.z + m13,
                m20 * point.x + m21 * point.y + m22 * point.z + m23};
    }
    /// Direction transformed by the upper 3x3 part (translation ignored).
    constexpr Vector3 MultiplyVector(Vector3 vector) const
    {
        return {m00 * vector.x + m01 * vector.y + m02 * vector.z, m10 * vector.x + m11 * vector.y + m12 * vector.z,
                m20 * vector.x + m21 * vector.y + m22 * vector.z};
    }

    /// Determinant of the whole matrix.
    constexpr float determinant() const { return SubDeterminants().Determinant(); }
    /// The inverse, or the zero matrix when the determinant is zero.
    constexpr Matrix4x4 inverse() const
    {
        // Cofactor expansion by 2x2 sub-determinants of the top two and bottom two rows.
        const SubDeterminantSet sub = SubDeterminants();
        const auto [s0, s1, s2, s3, s4, s5, c0, c1, c2, c3, c4, c5] = sub;
        float det = sub.Determinant();
        if (det == 0.0f)
            return zero();
        float inv = 1.0f / det;
        Matrix4x4 r;
        r.m00 = (m11 * c5 - m12 * c4 + m13 * c3) * inv;
        r.m01 = (-m01 * c5 + m02 * c4 - m03 * c3) * inv;
        r.m02 = (m31 * s5 - m32 * s4 + m33 * s3) * inv;
        r.m03 = (-m21 * s5 + m22 * s4 - m23 * s3) * inv;
        r.m10 = (-m10 * c5 + m12 * c2 - m13 * c1) * inv;
        r.m11 = (m00 * c5 - m02 * c2 + m03 * c1) * inv;
        r.m12 = (-m30 * s5 + m32 * s2 - m33 * s1) * inv;
        r.m13 = (m20 * s5 - m22 * s2 + m23 * s1) * inv;
        r.m20 = (m10 * c4 - m11 * c2 + m13 * c0) * inv;
        r.m21 = (-m00 * c4 + m01 * c2 - m03 * c0) * inv;
        r.m22 = (m30 * s4 - m31 * s2 + m33 * s0) * inv;
        r.m23 = (-m20 * s4 + m21 * s2 - m23 * s0) * inv;
        r.m30 = (-m10 * c3 + m11 * c1 - m12 * c0) * inv;
        r.m31 = (m00 * c3 - m01 * c1 + m02 * c0) * inv;
        r.m32 = (-m30 * s3 + m31 * s1 - m32 * s0) * inv;
        r.m33 = (m20 * s3 - m21 * s1 + m22 * s0) * inv;
        return r;
    }
    /// Rows and columns swapped.
    constexpr Matrix4x4 transpose() const { return {GetRow(0), GetRow(1), GetRow(2), GetRow(3)}; }
    /// Inverse of m (static form of inverse()).
    static constexpr Matrix4x4 Inverse(const Matrix4x4& m) { return m.inverse(); }
    /// Transpose of m.
    static constexpr Matrix4x4 Transpose(const Matrix4x4& m) { return m.transpose(); }
    /// Determinant of m.
    static constexpr float Determinant(const Matrix4x4& m) { return m.determinant(); }
    /// True when this is exactly the identity.
    constexpr bool isIdentity() const { return Equals(identity()); }

    /// Scale of the first three columns (their lengths); a mirroring matrix reports it as a negative x.
    Vector3 lossyScale() const
    {
        Vector3 scale(Vector3(m00, m10, m20).magnitude(), Vector3(m01, m11, m21).magnitude(),
                      Vector3(m02, m12, m22).magnitude());
        if (Determinant3x3() < 0.0f)
            scale.x = -scale.x;
        return scale;
    }
    /// Rotation of the first three columns with their scale removed (the mirror, if any, put on x), so that
    /// TRS(GetPosition(), rotation(), lossyScale()) rebuilds an unskewed matrix.
    Quaternion rotation() const
    {
        Vector3 scale = lossyScale();
        if (scale.x == 0.0f || scale.y == 0.0f || scale.z == 0.0f)
            return Quaternion::identity();
        // With the mirror on x, (x, y, z) columns form a proper rotation, so forward and up determine it.
        Vector3 up(m01 / scale.y, m11 / scale.y, m21 / scale.y);
        Vector3 forward(m02 / scale.z, m12 / scale.z, m22 / scale.z);
        return Quaternion::LookRotation(forward, up);
    }
    /// True when the upper 3x3 part is a rotation times a non-zero axis scale and the last row is (0, 0, 0, 1).
    bool ValidTRS() const
    {
        if (m30 != 0.0f || m31 != 0.0f || m32 != 0.0f || m33 != 1.0f)
            return false;
        Vector3 c0(m00, m10, m20), c1(m01, m11, m21), c2(m02, m12, m22);
        float l0 = c0.magnitude(), l1 = c1.magnitude(), l2 = c2.magnitude();
        if (l0 == 0.0f || l1 == 0.0f || l2 == 0.0f)
            return false;
        const float tolerance = 0.0001f;
        return Mathf::Abs(Vector3::Dot(c0, c1) / (l0 * l1)) < tolerance &&
               Mathf::Abs(Vector3::Dot(c0, c2) / (l0 * l2)) < tolerance &&
               Mathf::Abs(Vector3::Dot(c1, c2) / (l1 * l2)) < tolerance;
    }

    /// Exact element-wise equality (`==` is approximate per column).
    constexpr bool Equals(const Matrix4x4& other) const
    {
        for (int i = 0; i < 16; ++i)
            if (this->*kElements[i] != other.*kElements[i])
                return false;
        return true;
    }
    /// Four rows of tab-separated elements with five decimals, as logs print it.
    std::string ToString() const;

    /// Matrix product: (a * b) * v == a * (b * v).
    friend constexpr Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b)
    {
        Matrix4x4 r;
        for (int row = 0; row < 4; ++row)
            for (int column = 0; column < 4; ++column)
                r(row, column) = a(row, 0) * b(0, column) + a(row, 1) * b(1, column) + a(row, 2) * b(2, column) +
                                 a(row, 3) * b(3, column);
        return r;
    }
    /// Matrix times a column vector.
    friend constexpr Vector4 operator*(const Matrix4x4& m, Vector4 v)
    {
        return {m.m00 * v.x + m.m01 * v.y + m.m02 * v.z + m.m03 * v.w,
                m.m10 * v.x + m.m11 * v.y + m.m12 * v.z + m.m13 * v.w,
                m.m20 * v.x + m.m21 * v.y + m.m22 * v.z + m.m23 * v.w,
                m.m30 * v.x + m.m31 * v.y + m.m32 * v.z + m.m33 * v.w};
    }
    /// Approximate equality, like the engine: every column approximately equal as a Vector4.
    friend constexpr bool operator==(const Matrix4x4& a, const Matrix4x4& b)
    {
        return a.GetColumn(0) == b.GetColumn(0) && a.GetColumn(1) == b.GetColumn(1) &&
               a.GetColumn(2) == b.GetColumn(2) && a.GetColumn(3) == b.GetColumn(3);
    }
    /// Negation of the approximate `==`.
    friend constexpr bool operator!=(const Matrix4x4& a, const Matrix4x4& b) { return !(a == b); }

private:
    // The 2x2 sub-determinants of the top two rows (s) and the bottom two rows (c).
    struct SubDeterminantSet
    {
        float s0, s1, s2, s3, s4, s5, c0, c1, c2, c3, c4, c5;

        constexpr float Determinant() const { return s0 * c5 - s1 * c4 + s2 * c3 + s3 * c2 - s4 * c1 + s5 * c0; }
    };

    constexpr SubDeterminantSet SubDeterminants() const
    {
        return {m00 * m11 - m10 * m01, m00 * m12 - m10 * m02, m00 * m13 - m10 * m03, m01 * m12 - m11 * m02,
                m01 * m13 - m11 * m03, m02 * m13 - m12 * m03, m20 * m31 - m30 * m21, m20 * m32 - m30 * m22,
                m20 * m33 - m30 * m23, m21 * m32 - m31 * m22, m21 * m33 - m31 * m23, m22 * m33 - m32 * m23};
    }

    static constexpr float Matrix4x4::* kElements[16] = {
        &Matrix4x4::m00, &Matrix4x4::m10, &Matrix4x4::m20, &Matrix4x4::m30, &Matrix4x4::m01, &Matrix4x4::m11,
        &Matrix4x4::m21, &Matrix4x4::m31, &Matrix4x4::m02, &Matrix4x4::m12, &Matrix4x4::m22, &Matrix4x4::m32,
        &Matrix4x4::m03, &Matrix4x4::m13, &Matrix4x4::m23, &Matrix4x4::m33};

    constexpr float Determinant3x3() const
    {
        return m00 * (m11 * m22 - m12 * m21) - m01 * (m10 * m22 - m12 * m20) + m02 * (m10 * m21 - m11 * m20);
    }
};

} // namespace Engine
