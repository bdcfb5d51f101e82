#pragma once

#include <array>
#include <cstdint>

namespace Cogfront::VitalNumberUtils
{

/// The glyph codes a number's shader reads: 0-9 the digits, then the suffixes.
inline constexpr float THOUSANDS_SUFFIX = 10.0f;
inline constexpr float MILLIONS_SUFFIX = 11.0f;
/// Entries of the glyph array, whatever the count.
inline constexpr int GLYPH_CAPACITY = 32;

/// A number as glyphs: `Count` codes, most significant first, padded with 0.
struct FormattedDigits
{
    int32_t Count = 0;
    std::array<float, GLYPH_CAPACITY> Codes{};
};

/// The magnitude of `number` as glyphs: from 10,000 on, thousands with their suffix (9,999 stays whole), from
/// 10,000,000 on, millions with theirs; 0 is the one glyph 0.
FormattedDigits FormatDigits(int64_t number);

} // namespace Cogfront::VitalNumberUtils
