#pragma once

#include "platform/diagnostics/Exceptions.h"
#include "platform/math/Color.h"
#include "platform/math/Components.h"
#include "platform/math/Mathf.h"

#include <cmath>
#include <cstdint>
#include <string>

namespace Engine
{

/// Colour of four bytes r, g, b, a (0..255), as textures and vertex colours store it.
struct Color32
{
    /// Red.
    uint8_t r = 0;
    /// Green.
    uint8_t g = 0;
    /// Blue.
    uint8_t b = 0;
    /// Alpha (255 is opaque).
    uint8_t a = 0;

    /// Transparent black.
    constexpr Color32() = default;
    /// A colour from its four bytes.
    constexpr Color32(uint8_t r_, uint8_t g_, uint8_t b_, uint8_t a_) : r(r_), g(g_), b(b_), a(a_) {}
    /// Implicit from a float colour: each channel clamped to 0..1, times 255, rounded to nearest (ties to even).
    Color32(Color c) : r(ToByte(c.r)), g(ToByte(c.g)), b(ToByte(c.b)), a(ToByte(c.a)) {}
    /// Implicit to a float colour: each byte divided by 255.
    constexpr operator Color() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }

    /// Byte by index 0..3 (r, g, b, a); throws IndexOutOfRangeException otherwise.
    constexpr uint8_t operator[](int index) const { return At(*this, index); }
    /// Writable byte by index 0..3; throws IndexOutOfRangeException otherwise.
    constexpr uint8_t& operator[](int index) { return At(*this, index); }

    /// Per-channel interpolation, t limited to 0..1; the result is truncated to a byte.
    static Color32 Lerp(Color32 from, Color32 to, float t) { return LerpUnclamped(from, to, Mathf::Clamp01(t)); }
    /// Per-channel interpolation with no limit on t; the result is truncated and wraps to a byte like the
    /// engine's byte cast.
    static Color32 LerpUnclamped(Color32 from, Color32 to, float t)
    {
        return {LerpByte(from.r, to.r, t), LerpByte(from.g, to.g, t), LerpByte(from.b, to.b, t),
                LerpByte(from.a, to.a, t)};
    }
    /// "RGBA(r, g, b, a)", as logs print it.
    std::string ToString() const;
    /// Exact equality of the four bytes.
    friend constexpr bool operator==(Color32 x, Color32 y) = default;

private:
    // The component both indexers answer.
    template <class Self> static constexpr auto At(Self& self, int index) -> decltype((self.r))
    {
        return Detail::ComponentAt<&Color32::r, &Color32::g, &Color32::b, &Color32::a>(
            self, index, [index] { return "Invalid Color32 index(" + std::to_string(index) + ")!"; });
    }

    static uint8_t ToByte(float channel)
    {
        // NaN becomes 0 through the saturating helper rather than an undefined cast.
        return static_cast<uint8_t>(Mathf::ToIntSaturated(std::nearbyint(Mathf::Clamp01(channel) * 255.0f)));
    }
    static uint8_t LerpByte(uint8_t from, uint8_t to, float t)
    {
        float value = from + (to - from) * t;
        return static_cast<uint8_t>(static_cast<uint32_t>(Mathf::ToIntSaturated(value)) & 0xFFu);
    }
};

} // namespace Engine
