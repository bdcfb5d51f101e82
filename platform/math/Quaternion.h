#pragma once

#include "platform/diagnostics/Exceptions.h"
#include "platform/math/Components.h"
#include "platform/math/Mathf.h"
#include "platform/math/RotationMatrix.h"
#include "platform/math/Vector3.h"

#include <cmath>
#include <string>

namespace Engine
{

/// Rotation as a unit quaternion (x, y, z, w). Euler angles are degrees applied Z first, then X, then Y,
/// and a positive angle turns clockwise when looking along the axis (left-handed: Euler(0, 90, 0) maps
/// forward to right).
struct Quaternion
{
    /// Dots above 1 - kEpsilon count as the same rotation.
    static constexpr float kEpsilon = 0.000001f;

    /// X component of the axis part.
    float x = 0.0f;
    /// Y component of the axis part.
    float y = 0.0f;
    /// Z component of the axis part.
    float z = 0.0f;
    /// Scalar part.
    float w = 0.0f;

    /// All zero (not a rotation; use identity()).
    constexpr Quaternion() = default;
    /// A quaternion from its components.
    constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

    /// The rotation that changes nothing.
    static constexpr Quaternion identity() { return {0.0f, 0.0f, 0.0f, 1.0f}; }

    /// Component by index 0..3 (x, y, z, w); throws IndexOutOfRangeException otherwise.
    constexpr float operator[](int index) const { return At(*this, index); }
    /// Writable component by index 0..3; throws IndexOutOfRangeException otherwise.
    constexpr float& operator[](int index) { return At(*this, index); }
    /// Sets all four components.
    constexpr void Set(float newX, float newY, float newZ, float newW)
    {
        x = newX;
        y = newY;
        z = newZ;
        w = newW;
    }

    /// 4D dot product; 1 or -1 for the same rotation.
    static constexpr float Dot(Quaternion a, Quaternion b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }

    /// Rotation by angle degrees about axis (normalised here); identity for a zero axis.
    static Quaternion AngleAxis(float angle, Vector3 axis)
    {
        float length = axis.magnitude();
        if (length < Mathf::Epsilon || !(length == length))
            return identity();
        float half = angle * Mathf::Deg2Rad * 0.5f;
        float s = std::sin(half) / length;
        return {axis.x * s, axis.y * s, axis.z * s, std::cos(half)};
    }
    /// The angle in degrees (0..360) and unit axis of this rotation; axis is right() for no rotation.
    void ToAngleAxis(float& angle, Vector3& axis) const
    {
        Quaternion q = Normalize(*this);
        float clampedW = Mathf::Clamp(q.w, -1.0f, 1.0f);
        angle = 2.0f * std::acos(clampedW) * Mathf::Rad2Deg;
        float sine = std::sqrt(1.0f - clampedW * clampedW);
        if (sine < 0.00001f)
            axis = Vector3::right();
        else
            axis = Vector3(q.x / sine, q.y / sine, q.z / sine);
    }

    /// Rotation by z degrees about Z, then x about X, then y about Y (each about the world axes).
    static Quaternion Euler(float x, float y, float z);
    /// Euler from a vector of degrees.
    static Quaternion Euler(Vector3 euler) { return Euler(euler.x, euler.y, euler.z); }
    /// Euler angles in degrees, each in 0..360, that Euler turns back into this rotation.
    Vector3 eulerAngles() const;
    /// Replaces this rotation by Euler(euler).
    void SetEulerAngles(Vector3 euler) { *this = Euler(euler); }

    /// Rotation whose forward (+Z) is along forward and whose up (+Y) is as close to up as possible;
    /// identity for a zero forward.
    static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::up());
    /// Replaces this rotation by LookRotation(view, up).
    void SetLookRotation(Vector3 view, Vector3 up = Vector3::up()) { *this = LookRotation(view, up); }
    /// Shortest rotation that turns direction from into direction to.
    static Quaternion FromToRotation(Vector3 from, Vector3 to);
    /// Replaces this rotation by FromToRotation(from, to).
    void SetFromToRotation(Vector3 from, Vector3 to) { *this = FromToRotation(from, to); }

    /// The opposite rotation (conjugate over squared norm); zero for a zero quaternion.
    static constexpr Quaternion Inverse(Quaternion q)
    {
        float sqrNorm = Dot(q, q);
        if (sqrNorm == 0.0f)
            return {};
        return {-q.x / sqrNorm, -q.y / sqrNorm, -q.z / sqrNorm, q.w / sqrNorm};
    }
    /// q scaled to unit length; identity when its length is below Epsilon.
    static Quaternion Normalize(Quaternion q)
    {
        float length = std::sqrt(Dot(q, q));
        if (length < Mathf::Epsilon)
            return identity();
        return {q.x / length, q.y / length, q.z / length, q.w / length};
    }
    /// Makes this quaternion unit length.
    void Normalize() { *this = Normalize(*this); }
    /// This quaternion at unit length.
    Quaternion normalized() const { return Normalize(*this); }

    /// Angle in degrees (0..180) between two rotations.
    static float Angle(Quaternion a, Quaternion b)
    {
        float dot = Mathf::Min(Mathf::Abs(Dot(a, b)), 1.0f);
        return IsEqualUsingDot(dot) ? 0.0f : std::acos(dot) * 2.0f * Mathf::Rad2Deg;
    }
    /// Spherical interpolation along the shortest arc, t limited to 0..1.
    static Quaternion Slerp(Quaternion a, Quaternion b, float t) { return SlerpUnclamped(a, b, Mathf::Clamp01(t)); }
    /// Spherical interpolation along the shortest arc with no limit on t.
    static Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t);
    /// Component-wise interpolation along the shortest arc, normalised; t limited to 0..1.
    static Quaternion Lerp(Quaternion a, Quaternion b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
    /// Component-wise interpolation along the shortest arc, normalised, with no limit on t.
    static Quaternion LerpUnclamped(Quaternion a, Quaternion b, float t)
    {
        float sign = Dot(a, b) < 0.0f ? -1.0f : 1.0f;
        return Normalize({a.x + (b.x * sign - a.x) * t, a.y + (b.y * sign - a.y) * t, a.z + (b.z * sign - a.z) * t,
                          a.w + (b.w * sign - a.w) * t});
    }
    /// from turned towards to by at most maxDegreesDelta (a negative value turns away).
    static Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta)
    {
        float angle = Angle(from, to);
        if (angle == 0.0f)
            return to;
        return SlerpUnclamped(from, to, Mathf::Min(1.0f, maxDegreesDelta / angle));
    }

    /// Exact component-wise equality (`==` is approximate).
    constexpr bool Equals(Quaternion other) const
    {
        return x == other.x && y == other.y && z == other.z && w == other.w;
    }
    /// "(x, y, z, w)" with five decimals, as logs print it.
    std::string ToString() const;

    /// Composition: lhs * rhs rotates by rhs first, then by lhs.
    friend constexpr Quaternion operator*(Quaternion lhs, Quaternion rhs)
    {
        return {lhs.w * rhs.x + lhs.x * rhs.w + lhs.y * rhs.z - lhs.z * rhs.y,
                lhs.w * rhs.y + lhs.y * rhs.w + lhs.z * rhs.x - lhs.x * rhs.z,
                lhs.w * rhs.z + lhs.z * rhs.w + lhs.x * rhs.y - lhs.y * rhs.x,
                lhs.w * rhs.w - lhs.x * rhs.x - lhs.y * rhs.y - lhs.z * rhs.z};
    }
    /// point rotated by rotation (rotation assumed unit length).
    friend constexpr Vector3 operator*(Quaternion rotation, Vector3 point)
    {
        const Detail::RotationMatrix m = Detail::RotationMatrixOf(rotation.x, rotation.y, rotation.z, rotation.w);
        return {m.m00 * point.x + m.m01 * point.y + m.m02 * point.z,
                m.m10 * point.x + m.m11 * point.y + m.m12 * point.z,
                m.m20 * point.x + m.m21 * point.y + m.m22 * point.z};
    }
    /// Composes in place: *this = *this * rhs.
    constexpr Quaternion& operator*=(Quaternion rhs) { return *this = *this * rhs; }
    /// Approximate equality, like the engine: Dot(a, b) above 1 - kEpsilon (so q and -q differ). Use Equals
    /// for exact.
    friend constexpr bool operator==(Quaternion a, Quaternion b) { return IsEqualUsingDot(Dot(a, b)); }
    /// Negation of the approximate `==`.
    friend constexpr bool operator!=(Quaternion a, Quaternion b) { return !(a == b); }

private:
    // The component both indexers answer.
    template <class Self> static constexpr auto At(Self& self, int index) -> decltype((self.x))
    {
        return Detail::ComponentAt<&Quaternion::x, &Quaternion::y, &Quaternion::z, &Quaternion::w>(
            self, index, [] { return "Invalid Quaternion index!"; });
    }

    // Below this |cos x| the pitch is taken as exactly +-90 degrees when reading Euler angles.
    static constexpr float kGimbalCosine = 0.0001f;
    static constexpr bool IsEqualUsingDot(float dot) { return dot > 1.0f - kEpsilon; }
    static Quaternion FromBasis(Vector3 right, Vector3 up, Vector3 forward);
};

inline Quaternion Quaternion::Euler(float x, float y, float z)
{
    // Z first, then X, then Y about the fixed axes: q = qY * qX * qZ.
    float halfX = x * Mathf::Deg2Rad * 0.5f;
    float halfY = y * Mathf::Deg2Rad * 0.5f;
    float halfZ = z * Mathf::Deg2Rad * 0.5f;
    Quaternion qx(std::sin(halfX), 0.0f, 0.0f, std::cos(halfX));
    Quaternion qy(0.0f, std::sin(halfY), 0.0f, std::cos(halfY));
    Quaternion qz(0.0f, 0.0f, std::sin(halfZ), std::cos(halfZ));
    return qy * qx * qz;
}

inline Vector3 Quaternion::eulerAngles() const
{
    Quaternion q = Normalize(*this);
    // Entries of the rotation matrix R = Ry * Rx * Rz that the angles are read from.
    float m00 = 1.0f - 2.0f * (q.y * q.y + q.z * q.z);
    float m02 = 2.0f * (q.x * q.z + q.w * q.y);
    float m10 = 2.0f * (q.x * q.y + q.w * q.z);
    float m11 = 1.0f - 2.0f * (q.x * q.x + q.z * q.z);
    float m12 = 2.0f * (q.y * q.z - q.w * q.x);
    float m20 = 2.0f * (q.x * q.z - q.w * q.y);
    float m22 = 1.0f - 2.0f * (q.x * q.x + q.y * q.y);
    // |cos x| read from the row it scales; atan2 keeps x accurate near +-90 where asin would not.
    float cosX = std::sqrt(m10 * m10 + m11 * m11);
    float angleX = std::atan2(-m12, cosX);
    float angleY;
    float angleZ;
    if (cosX > kGimbalCosine)
    {
        angleY = std::atan2(m02, m22);
        angleZ = std::atan2(m10, m11);
    }
    else
    {
        // Gimbal lock: Y and Z turn about the same axis, so all of it goes to Y.
        angleY = std::atan2(-m20, m00);
        angleZ = 0.0f;
    }
    auto wrap = [](float radians) {
        float degrees = std::fmod(radians * Mathf::Rad2Deg, 360.0f);
        if (degrees < 0.0f)
            degrees += 360.0f;
        // A tiny negative angle plus 360 rounds to 360 itself.
        return degrees >= 360.0f ? 0.0f : degrees;
    };
    return {wrap(angleX), wrap(angleY), wrap(angleZ)};
}

inline Quaternion Quaternion::FromBasis(Vector3 right, Vector3 up, Vector3 forward)
{
    // Columns right, up, forward of an orthonormal rotation matrix to a quaternion (largest-term method).
    float m00 = right.x, m01 = up.x, m02 = forward.x;
    float m10 = right.y, m11 = up.y, m12 = forward.y;
    float m20 = right.z, m21 = up.z, m22 = forward.z;
    float trace = m00 + m11 + m22;
    Quaternion q;
    if (trace > 0.0f)
    {
        float s = std::sqrt(trace + 1.0f) * 2.0f;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    }
    else if (m00 > m11 && m00 > m22)
    {
        float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    }
    else if (m11 > m22)
    {
        float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    }
    else
    {
        float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return Normalize(q);
}

inline Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up)
{
    Vector3 f = forward.normalized();
    if (f.sqrMagnitude() == 0.0f)
        return identity();
    Vector3 r = Vector3::Cross(up, f).normalized();
    if (r.sqrMagnitude() == 0.0f)
        // up is parallel to forward: no roll is defined, so take the shortest turn from +Z.
        return FromToRotation(Vector3::forward(), f);
    Vector3 u = Vector3::Cross(f, r);
    return FromBasis(r, u, f);
}

inline Quaternion Quaternion::FromToRotation(Vector3 from, Vector3 to)
{
    Vector3 a = from.normalized();
    Vector3 b = to.normalized();
    if (a.sqrMagnitude() == 0.0f || b.sqrMagnitude() == 0.0f)
        return identity();
    float dot = Vector3::Dot(a, b);
    if (dot >= 1.0f - kEpsilon)
        return identity();
    if (dot <= -1.0f + kEpsilon)
    {
        // Opposite directions: half a turn about any axis perpendicular to from.
        Vector3 axis = Vector3::Cross(Vector3::right(), a);
        if (axis.sqrMagnitude() < 0.000001f)
            axis = Vector3::Cross(Vector3::up(), a);
        axis = axis.normalized();
        return {axis.x, axis.y, axis.z, 0.0f};
    }
    // Half-way quaternion: (cross, 1 + dot) normalised is the rotation by the angle between them.
    Vector3 cross = Vector3::Cross(a, b);
    return Normalize({cross.x, cross.y, cross.z, 1.0f + dot});
}

inline Quaternion Quaternion::SlerpUnclamped(Quaternion a, Quaternion b, float t)
{
    float dot = Dot(a, b);
    if (dot < 0.0f)
    {
        b = {-b.x, -b.y, -b.z, -b.w};
        dot = -dot;
    }
    float weightA;
    float weightB;
    if (dot > 0.9995f)
    {
        // Nearly the same rotation: the sine below would lose all precision.
        weightA = 1.0f - t;
        weightB = t;
    }
    else
    {
        float theta = std::acos(dot);
        float sinTheta = std::sin(theta);
        weightA = std::sin((1.0f - t) * theta) / sinTheta;
        weightB = std::sin(t * theta) / sinTheta;
    }
    return Normalize({a.x * weightA + b.x * weightB, a.y * weightA + b.y * weightB, a.z * weightA + b.z * weightB,
                      a.w * weightA + b.w * weightB});
}

} // namespace Engine
