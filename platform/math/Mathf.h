#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <type_traits>

namespace Engine
{

namespace MathfDetail
{
/// Doubled permutation table of the gradient noise.
struct Permutation
{
    uint8_t values[512];
    // Fixed-seed shuffle so the table never depends on a library's random engine.
    constexpr Permutation() : values{}
    {
        for (int i = 0; i < 256; ++i)
            values[i] = static_cast<uint8_t>(i);
        uint32_t state = 0x9E3779B9u;
        for (int i = 255; i > 0; --i)
        {
            state = state * 1664525u + 1013904223u;
            int j = static_cast<int>((state >> 8) % static_cast<uint32_t>(i + 1));
            uint8_t swap = values[i];
            values[i] = values[j];
            values[j] = swap;
        }
        for (int i = 0; i < 256; ++i)
            values[256 + i] = values[i];
    }
};
inline constexpr Permutation kPermutation{};
} // namespace MathfDetail

/// Single-precision scalar helpers with the engine's semantics (clamped lerps, Sign(0) == 1, ties-to-even rounding).
struct Mathf
{
    /// Archimedes' constant as a float.
    static constexpr float PI = 3.14159265358979f;
    /// Multiply degrees by this to get radians.
    static constexpr float Deg2Rad = PI * 2.0f / 360.0f;
    /// Multiply radians by this to get degrees.
    static constexpr float Rad2Deg = 1.0f / Deg2Rad;
    /// Positive infinity.
    static constexpr float Infinity = std::numeric_limits<float>::infinity();
    /// Negative infinity.
    static constexpr float NegativeInfinity = -std::numeric_limits<float>::infinity();
    /// The smallest positive float (a denormal), as the engine's float epsilon.
    static constexpr float Epsilon = std::numeric_limits<float>::denorm_min();

    /// Float to int with NaN giving 0 and out-of-range values saturating (a raw cast would be undefined).
    static constexpr int32_t ToIntSaturated(float value)
    {
        if (value != value)
            return 0;
        if (value >= 2147483648.0f)
            return std::numeric_limits<int32_t>::max();
        if (value <= -2147483648.0f)
            return std::numeric_limits<int32_t>::min();
        return static_cast<int32_t>(value);
    }

    /// Sine of an angle in radians.
    static float Sin(float radians) { return std::sin(radians); }
    /// Cosine of an angle in radians.
    static float Cos(float radians) { return std::cos(radians); }
    /// Tangent of an angle in radians.
    static float Tan(float radians) { return std::tan(radians); }
    /// Arc-sine in radians.
    static float Asin(float value) { return std::asin(value); }
    /// Arc-cosine in radians.
    static float Acos(float value) { return std::acos(value); }
    /// Arc-tangent in radians.
    static float Atan(float value) { return std::atan(value); }
    /// Angle in radians of the point (x, y), answering atan(y / x) in the right quadrant.
    static float Atan2(float y, float x) { return std::atan2(y, x); }
    /// Square root.
    static float Sqrt(float value) { return std::sqrt(value); }
    /// Absolute value of a float.
    static constexpr float Abs(float value) { return value < 0.0f ? -value : (value == 0.0f ? 0.0f : value); }
    /// Absolute value of an int (INT_MIN stays INT_MIN, as a wrapping negation would give).
    static constexpr int32_t Abs(int32_t value)
    {
        return value < 0 ? static_cast<int32_t>(0u - static_cast<uint32_t>(value)) : value;
    }
    /// value raised to power.
    static float Pow(float value, float power) { return std::pow(value, power); }
    /// e raised to power.
    static float Exp(float power) { return std::exp(power); }
    /// Natural logarithm.
    static float Log(float value) { return std::log(value); }
    /// Logarithm in a given base.
    static float Log(float value, float base) { return std::log(value) / std::log(base); }
    /// Base-10 logarithm.
    static float Log10(float value) { return std::log10(value); }
    /// Largest whole number not above value.
    static float Floor(float value) { return std::floor(value); }
    /// Smallest whole number not below value.
    static float Ceil(float value) { return std::ceil(value); }
    /// Nearest whole number, ties to even.
    static float Round(float value) { return std::nearbyint(value); }
    /// Floor as an int.
    static int32_t FloorToInt(float value) { return ToIntSaturated(std::floor(value)); }
    /// Ceiling as an int.
    static int32_t CeilToInt(float value) { return ToIntSaturated(std::ceil(value)); }
    /// Nearest int, ties to even (2.5 gives 2, 3.5 gives 4).
    static int32_t RoundToInt(float value) { return ToIntSaturated(std::nearbyint(value)); }

    /// The smaller of two values; int when both are integers, float otherwise (like the engine's overloads).
    template <class A, class B> static constexpr auto Min(A a, B b)
    {
        using T = Common<A, B>;
        return static_cast<T>(a) < static_cast<T>(b) ? static_cast<T>(a) : static_cast<T>(b);
    }
    /// The larger of two values; int when both are integers, float otherwise.
    template <class A, class B> static constexpr auto Max(A a, B b)
    {
        using T = Common<A, B>;
        return static_cast<T>(a) > static_cast<T>(b) ? static_cast<T>(a) : static_cast<T>(b);
    }
    /// The smallest of several floats; 0 for none.
    static constexpr float Min(std::initializer_list<float> values)
    {
        if (values.size() == 0)
            return 0.0f;
        float result = *values.begin();
        for (float v : values)
            result = v < result ? v : result;
        return result;
    }
    /// The largest of several floats; 0 for none.
    static constexpr float Max(std::initializer_list<float> values)
    {
        if (values.size() == 0)
            return 0.0f;
        float result = *values.begin();
        for (float v : values)
            result = v > result ? v : result;
        return result;
    }

    /// 1 for zero and positive values, -1 for negative ones.
    static constexpr float Sign(float f) { return f >= 0.0f ? 1.0f : -1.0f; }

    /// value limited to min..max; int when all three are integers, float otherwise.
    template <class V, class A, class B> static constexpr auto Clamp(V value, A min, B max)
    {
        using T = Common<V, Common<A, B>>;
        T v = static_cast<T>(value);
        if (v < static_cast<T>(min))
            v = static_cast<T>(min);
        else if (v > static_cast<T>(max))
            v = static_cast<T>(max);
        return v;
    }
    /// value limited to 0..1.
    static constexpr float Clamp01(float value) { return value < 0.0f ? 0.0f : (value > 1.0f ? 1.0f : value); }

    /// a + (b - a) * t with t limited to 0..1.
    static constexpr float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
    /// a + (b - a) * t with no limit on t.
    static constexpr float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
    /// Where value lies between a and b as 0..1; 0 when a == b.
    static constexpr float InverseLerp(float a, float b, float value)
    {
        return a != b ? Clamp01((value - a) / (b - a)) : 0.0f;
    }

    /// t wrapped into 0..length (never above length).
    static float Repeat(float t, float length) { return Clamp(t - std::floor(t / length) * length, 0.0f, length); }
    /// t bouncing between 0 and length.
    static float PingPong(float t, float length)
    {
        t = Repeat(t, length * 2.0f);
        return length - Abs(t - length);
    }
    /// Shortest signed difference target - current in degrees, in -180..180.
    static float DeltaAngle(float current, float target)
    {
        float delta = Repeat(target - current, 360.0f);
        if (delta > 180.0f)
            delta -= 360.0f;
        return delta;
    }
    /// Lerp between angles in degrees along the shortest way round; t limited to 0..1.
    static float LerpAngle(float a, float b, float t)
    {
        float delta = Repeat(b - a, 360.0f);
        if (delta > 180.0f)
            delta -= 360.0f;
        return a + delta * Clamp01(t);
    }
    /// current moved towards target by at most maxDelta (a negative maxDelta moves away).
    static constexpr float MoveTowards(float current, float target, float maxDelta)
    {
        if (Abs(target - current) <= maxDelta)
            return target;
        return current + Sign(target - current) * maxDelta;
    }
    /// MoveTowards for angles in degrees, taking the shortest way round.
    static float MoveTowardsAngle(float current, float target, float maxDelta)
    {
        float deltaAngle = DeltaAngle(current, target);
        if (-maxDelta < deltaAngle && deltaAngle < maxDelta)
            return target;
        target = current + deltaAngle;
        return MoveTowards(current, target, maxDelta);
    }
    /// Hermite ease between from and to with t limited to 0..1.
    static constexpr float SmoothStep(float from, float to, float t)
    {
        t = Clamp01(t);
        t = -2.0f * t * t * t + 3.0f * t * t;
        return to * t + from * (1.0f - t);
    }
    /// Critically damped spring towards target; deltaTime is explicit because time is injected.
    static float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed,
                            float deltaTime)
    {
        smoothTime = Max(0.0001f, smoothTime);
        float omega = 2.0f / smoothTime;
        float x = omega * deltaTime;
        float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
        float change = current - target;
        float originalTarget = target;
        float maxChange = maxSpeed * smoothTime;
        change = Clamp(change, -maxChange, maxChange);
        target = current - change;
        float temp = (currentVelocity + omega * change) * deltaTime;
        currentVelocity = (currentVelocity - omega * temp) * decay;
        float result = target + (change + temp) * decay;
        // Never overshoot the target.
        if ((originalTarget - current > 0.0f) == (result > originalTarget))
        {
            result = originalTarget;
            currentVelocity = (result - originalTarget) / deltaTime;
        }
        return result;
    }

    /// True when a and b differ by less than a millionth of the larger magnitude (or 8 epsilons near zero).
    static constexpr bool Approximately(float a, float b)
    {
        return Abs(b - a) < Max(0.000001f * Max(Abs(a), Abs(b)), Epsilon * 8.0f);
    }

    /// Smallest power of two >= value; 0 for values <= 0, and int's minimum past 2^30 (the bit trick's wrap).
    static constexpr int32_t NextPowerOfTwo(int32_t value)
    {
        if (value <= 0)
            return 0;
        uint32_t v = static_cast<uint32_t>(value) - 1u;
        v |= v >> 1;
        v |= v >> 2;
        v |= v >> 4;
        v |= v >> 8;
        v |= v >> 16;
        return static_cast<int32_t>(v + 1u);
    }
    /// The power of two nearest to value (ties go up); 0 for values <= 0.
    static constexpr int32_t ClosestPowerOfTwo(int32_t value)
    {
        if (value <= 0)
            return 0;
        int32_t upper = NextPowerOfTwo(value);
        if (upper <= 0)
            return 1 << 30;
        int32_t lower = upper >> 1;
        return (value - lower) < (upper - value) ? lower : upper;
    }
    /// True for 1, 2, 4, ...; false for zero and negatives.
    static constexpr bool IsPowerOfTwo(int32_t value)
    {
        return value > 0 && (static_cast<uint32_t>(value) & (static_cast<uint32_t>(value) - 1u)) == 0;
    }

    /// sRGB-encoded channel to linear.
    static float GammaToLinearSpace(float value)
    {
        if (value <= 0.04045f)
            return value / 12.92f;
        return std::pow((value + 0.055f) / 1.055f, 2.4f);
    }
    /// Linear channel to sRGB-encoded.
    static float LinearToGammaSpace(float value)
    {
        if (value <= 0.0031308f)
            return value * 12.92f;
        return 1.055f * std::pow(value, 1.0f / 2.4f) - 0.055f;
    }

    /// Smooth 2D gradient noise, roughly in 0..1, deterministic for the same inputs.
    static float PerlinNoise(float x, float y);

private:
    template <class A, class B>
    using Common = std::conditional_t<std::is_integral_v<A> && std::is_integral_v<B>, int32_t, float>;

    static float Fade(float t) { return t * t * t * (t * (t * 6.0f - 15.0f) + 10.0f); }
    static float Gradient(int32_t hash, float x, float y)
    {
        switch (hash & 7)
        {
        case 0:
            return x + y;
        case 1:
            return -x + y;
        case 2:
            return x - y;
        case 3:
            return -x - y;
        case 4:
            return x;
        case 5:
            return -x;
        case 6:
            return y;
        default:
            return -y;
        }
    }
};

inline float Mathf::PerlinNoise(float x, float y)
{
    float floorX = std::floor(x);
    float floorY = std::floor(y);
    // Wrap the cell to the table without a float-to-int cast of a huge value.
    int32_t cellX = static_cast<int32_t>(floorX - std::floor(floorX / 256.0f) * 256.0f) & 255;
    int32_t cellY = static_cast<int32_t>(floorY - std::floor(floorY / 256.0f) * 256.0f) & 255;
    float fx = x - floorX;
    float fy = y - floorY;
    float u = Fade(fx);
    float v = Fade(fy);
    const uint8_t* p = MathfDetail::kPermutation.values;
    int32_t aa = p[p[cellX] + cellY];
    int32_t ab = p[p[cellX] + cellY + 1];
    int32_t ba = p[p[cellX + 1] + cellY];
    int32_t bb = p[p[cellX + 1] + cellY + 1];
    float bottom = LerpUnclamped(Gradient(aa, fx, fy), Gradient(ba, fx - 1.0f, fy), u);
    float top = LerpUnclamped(Gradient(ab, fx, fy - 1.0f), Gradient(bb, fx - 1.0f, fy - 1.0f), u);
    // Gradients of this set reach at most about +-1; map to 0..1.
    return LerpUnclamped(bottom, top, v) * 0.5f + 0.5f;
}

} // namespace Engine
