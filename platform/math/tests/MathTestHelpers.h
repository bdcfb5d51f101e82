/*
 * Provides tolerant comparisons for vectors and rotations in tests. Each returns an
 * AssertionResult, so wrapping the call in EXPECT_TRUE prints both values on failure. The
 * functions are inline so that several test sources can include this header.
 */
#pragma once

#include "platform/math/Quaternion.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/math/Vector4.h"

#include <gtest/gtest.h>

#include <cmath>

namespace MathTest
{

// Component-wise closeness with an explicit tolerance, so failures print both vectors.
inline ::testing::AssertionResult Near(Engine::Vector3 actual, Engine::Vector3 expected, float tolerance = 1e-5f)
{
    // The tolerance limits each component separately, not the distance, and a NaN component fails.
    if (std::fabs(actual.x - expected.x) <= tolerance && std::fabs(actual.y - expected.y) <= tolerance &&
        std::fabs(actual.z - expected.z) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "actual (" << actual.x << ", " << actual.y << ", " << actual.z
                                         << ") expected (" << expected.x << ", " << expected.y << ", " << expected.z
                                         << ")";
}

inline ::testing::AssertionResult Near(Engine::Vector2 actual, Engine::Vector2 expected, float tolerance = 1e-5f)
{
    if (std::fabs(actual.x - expected.x) <= tolerance && std::fabs(actual.y - expected.y) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "actual (" << actual.x << ", " << actual.y << ") expected (" << expected.x
                                         << ", " << expected.y << ")";
}

// Vector4 converts implicitly to both Vector3 and Vector2, so without this exact overload a call
// would be ambiguous; it also makes w count.
inline ::testing::AssertionResult Near(Engine::Vector4 actual, Engine::Vector4 expected, float tolerance = 1e-5f)
{
    if (std::fabs(actual.x - expected.x) <= tolerance && std::fabs(actual.y - expected.y) <= tolerance &&
        std::fabs(actual.z - expected.z) <= tolerance && std::fabs(actual.w - expected.w) <= tolerance)
        return ::testing::AssertionSuccess();
    // Vector4::ToString keeps two decimals and would show 1.00002 as 1.00, so the components are
    // streamed directly.
    return ::testing::AssertionFailure() << "actual (" << actual.x << ", " << actual.y << ", " << actual.z << ", "
                                         << actual.w << ") expected (" << expected.x << ", " << expected.y << ", "
                                         << expected.z << ", " << expected.w << ")";
}

// Same rotation regardless of the sign of the quaternion.
inline ::testing::AssertionResult SameRotation(Engine::Quaternion actual, Engine::Quaternion expected,
                                               float tolerance = 1e-5f)
{
    // q and -q describe the same rotation and have a dot product of -1, which the absolute value
    // turns into 1.
    float dot = std::fabs(Engine::Quaternion::Dot(actual, expected));
    // For unit quaternions, which this check assumes, the value is the cosine of half the angle
    // between the rotations. The default 1e-5 therefore accepts about 0.009 radians, or half a
    // degree.
    if (dot >= 1.0f - tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "actual " << actual.ToString() << " expected " << expected.ToString()
                                         << " |dot| " << dot;
}

} // namespace MathTest
