#pragma once

#include "platform/diagnostics/Exceptions.h"
#include "platform/math/Components.h"
#include "platform/math/Mathf.h"
#include "platform/math/Vector4.h"

#include <cmath>
#include <string>

namespace Engine
{

/// Colour of four floats r, g, b, a, normally in 0..1 (above 1 for HDR).
struct Color
{
    /// Red.
    float r = 0.0f;
    /// Green.
    float g = 0.0f;
    /// Blue.
    float b = 0.0f;
    /// Alpha (1 is opaque).
    float a = 0.0f;

    /// Transparent black (0, 0, 0, 0).
    constexpr Color() = default;
    /// An opaque colour (alpha 1).
    constexpr Color(float r_, float g_, float b_) : r(r_), g(g_), b(b_), a(1.0f) {}
    /// A colour from its four channels.
    constexpr Color(float r_, float g_, float b_, float a_) : r(r_), g(g_), b(b_), a(a_) {}
    /// Implicit from a 4-vector (x, y, z, w) -> (r, g, b, a), as the engine allows.
    constexpr Color(Vector4 v) : r(v.x), g(v.y), b(v.z), a(v.w) {}
    /// Implicit to a 4-vector (r, g, b, a) -> (x, y, z, w).
    constexpr operator Vector4() const { return {r, g, b, a}; }

    /// (1, 0, 0, 1).
    static constexpr Color red() { return {1.0f, 0.0f, 0.0f, 1.0f}; }
    /// (0, 1, 0, 1).
    static constexpr Color green() { return {0.0f, 1.0f, 0.0f, 1.0f}; }
    /// (0, 0, 1, 1).
    static constexpr Color blue() { return {0.0f, 0.0f, 1.0f, 1.0f}; }
    /// (1, 1, 1, 1).
    static constexpr Color white() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
    /// (0, 0, 0, 1).
    static constexpr Color black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
    /// The engine's warm yellow (1, 0.92, 0.016, 1), not pure (1, 1, 0).
    static constexpr Color yellow() { return {1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f}; }
    /// (0, 1, 1, 1).
    static constexpr Color cyan() { return {0.0f, 1.0f, 1.0f, 1.0f}; }
    /// (1, 0, 1, 1).
    static constexpr Color magenta() { return {1.0f, 0.0f, 1.0f, 1.0f}; }
    /// (0.5, 0.5, 0.5, 1).
    static constexpr Color gray() { return {0.5f, 0.5f, 0.5f, 1.0f}; }
    /// Same as gray().
    static constexpr Color grey() { return gray(); }
    /// (0, 0, 0, 0).
    static constexpr Color clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }

    /// Channel by index 0..3 (r, g, b, a); throws IndexOutOfRangeException otherwise.
    constexpr float operator[](int index) const { return At(*this, index); }
    /// Writable channel by index 0..3; throws IndexOutOfRangeException otherwise.
    constexpr float& operator[](int index) { return At(*this, index); }

    /// Perceived brightness 0.299 r + 0.587 g + 0.114 b.
    constexpr float grayscale() const { return 0.299f * r + 0.587f * g + 0.114f * b; }
    /// The largest of r, g and b.
    constexpr float maxColorComponent() const { return Mathf::Max(Mathf::Max(r, g), b); }
    /// This sRGB colour converted to linear space (alpha kept).
    Color linear() const
    {
        return {Mathf::GammaToLinearSpace(r), Mathf::GammaToLinearSpace(g), Mathf::GammaToLinearSpace(b), a};
    }
    /// This linear colour converted to sRGB space (alpha kept).
    Color gamma() const
    {
        return {Mathf::LinearToGammaSpace(r), Mathf::LinearToGammaSpace(g), Mathf::LinearToGammaSpace(b), a};
    }
    /// Exact channel-wise equality (`==` is approximate).
    constexpr bool Equals(Color other) const { return r == other.r && g == other.g && b == other.b && a == other.a; }
    /// "RGBA(r, g, b, a)" with three decimals, as logs print it.
    std::string ToString() const;

    /// a + (b - a) * t per channel, t limited to 0..1.
    static constexpr Color Lerp(Color from, Color to, float t) { return LerpUnclamped(from, to, Mathf::Clamp01(t)); }
    /// a + (b - a) * t per channel with no limit on t.
    static constexpr Color LerpUnclamped(Color from, Color to, float t)
    {
        return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
                from.a + (to.a - from.a) * t};
    }
    /// Hue (0..1, red at 0), saturation and value of an RGB colour; alpha ignored.
    static constexpr void RGBToHSV(Color rgb, float& hue, float& saturation, float& value)
    {
        float maxChannel = Mathf::Max(Mathf::Max(rgb.r, rgb.g), rgb.b);
        float minChannel = Mathf::Min(Mathf::Min(rgb.r, rgb.g), rgb.b);
        float delta = maxChannel - minChannel;
        value = maxChannel;
        saturation = maxChannel > 0.0f ? delta / maxChannel : 0.0f;
        if (delta <= 0.0f)
        {
            hue = 0.0f;
            return;
        }
        float sector;
        if (maxChannel == rgb.r)
            sector = (rgb.g - rgb.b) / delta;
        else if (maxChannel == rgb.g)
            sector = 2.0f + (rgb.b - rgb.r) / delta;
        else
            sector = 4.0f + (rgb.r - rgb.g) / delta;
        hue = sector / 6.0f;
        if (hue < 0.0f)
            hue += 1.0f;
    }
    /// Opaque colour of hue (0..1, wrapping), saturation and value; with hdr false the channels are clamped to 0..1.
    static Color HSVToRGB(float hue, float saturation, float value, bool hdr = true)
    {
        Color result(value, value, value, 1.0f);
        if (saturation != 0.0f && value != 0.0f)
        {
            float scaled = (hue - std::floor(hue)) * 6.0f;
            float sector = std::floor(scaled);
            float fraction = scaled - sector;
            float p = value * (1.0f - saturation);
            float q = value * (1.0f - saturation * fraction);
            float t = value * (1.0f - saturation * (1.0f - fraction));
            switch (static_cast<int>(sector) % 6)
            {
            case 0:
                result = {value, t, p, 1.0f};
                break;
            case 1:
                result = {q, value, p, 1.0f};
                break;
            case 2:
                result = {p, value, t, 1.0f};
                break;
            case 3:
                result = {p, q, value, 1.0f};
                break;
            case 4:
                result = {t, p, value, 1.0f};
                break;
            default:
                result = {value, p, q, 1.0f};
                break;
            }
        }
        if (!hdr)
        {
            result.r = Mathf::Clamp01(result.r);
            result.g = Mathf::Clamp01(result.g);
            result.b = Mathf::Clamp01(result.b);
        }
        return result;
    }

    /// Channel-wise sum.
    friend constexpr Color operator+(Color x, Color y) { return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a}; }
    /// Channel-wise difference.
    friend constexpr Color operator-(Color x, Color y) { return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a}; }
    /// Channel-wise product (tinting).
    friend constexpr Color operator*(Color x, Color y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
    /// All four channels scaled.
    friend constexpr Color operator*(Color x, float d) { return {x.r * d, x.g * d, x.b * d, x.a * d}; }
    /// All four channels scaled.
    friend constexpr Color operator*(float d, Color x) { return x * d; }
    /// All four channels divided.
    friend constexpr Color operator/(Color x, float d) { return {x.r / d, x.g / d, x.b / d, x.a / d}; }
    /// Adds in place.
    constexpr Color& operator+=(Color y) { return *this = *this + y; }
    /// Subtracts in place.
    constexpr Color& operator-=(Color y) { return *this = *this - y; }
    /// Tints in place.
    constexpr Color& operator*=(Color y) { return *this = *this * y; }
    /// Scales in place.
    constexpr Color& operator*=(float d) { return *this = *this * d; }
    /// Approximate equality, like the engine: as 4-vectors, squared distance below 1e-10. Use Equals for exact.
    friend constexpr bool operator==(Color x, Color y) { return Vector4(x) == Vector4(y); }
    /// Negation of the approximate `==`.
    friend constexpr bool operator!=(Color x, Color y) { return !(x == y); }

private:
    // The component both indexers answer.
    template <class Self> static constexpr auto At(Self& self, int index) -> decltype((self.r))
    {
        return Detail::ComponentAt<&Color::r, &Color::g, &Color::b, &Color::a>(
            self, index, [index] { return "Invalid Color index(" + std::to_string(index) + ")!"; });
    }
};

} // namespace Engine
