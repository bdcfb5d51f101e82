#pragma once

// A cursor over a text for the fixed-layout parsers of dates and durations: digits by count, single characters.

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace Engine
{

/// Reads a text left to right; every Try* call moves on only when it matches.
class TextScanner
{
public:
    /// A scanner at the start of `text`.
    explicit TextScanner(std::string_view text) : _text(text) {}

    /// True once every character was read.
    bool AtEnd() const { return _position == _text.size(); }
    /// The character under the cursor, or '\0' at the end.
    char Peek() const { return AtEnd() ? '\0' : _text[_position]; }
    /// Skips spaces, tabs, CR, LF, VT and FF.
    void SkipWhiteSpace();
    /// Reads `expected` when it is next.
    bool TryChar(char expected);
    /// Reads between minDigits and maxDigits decimal digits (as many as there are, up to maxDigits) into value.
    /// Fails, reading nothing, when fewer than minDigits follow.
    bool TryDigits(int minDigits, int maxDigits, int64_t& value);
    /// Like TryDigits, and also fails when more digits follow than maxDigits.
    bool TryExactDigits(int minDigits, int maxDigits, int64_t& value);
    /// Reads one to seven fraction digits as ticks of 100 ns ("5" is 5000000); fails when more follow.
    bool TryFractionTicks(int64_t& ticks);

private:
    static bool IsDigit(char c) { return c >= '0' && c <= '9'; }

    std::string_view _text;
    size_t _position = 0;
};

} // namespace Engine
