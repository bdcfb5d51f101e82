/*
 * Moves a cursor over text that the caller keeps alive, since only a view is held. Each read
 * either succeeds and advances or restores the position, so callers can try alternatives in turn.
 */
#include "platform/time/TextScanner.h"

namespace Engine
{

void TextScanner::SkipWhiteSpace()
{
    while (!AtEnd())
    {
        const char c = _text[_position];
        if (c != ' ' && c != '\t' && c != '\r' && c != '\n' && c != '\v' && c != '\f')
            return;
        ++_position;
    }
}

bool TextScanner::TryChar(char expected)
{
    if (AtEnd() || _text[_position] != expected)
        return false;
    ++_position;
    return true;
}

bool TextScanner::TryDigits(int minDigits, int maxDigits, int64_t& value)
{
    size_t end = _position;
    int64_t read = 0;
    // Nothing guards against overflow, so maxDigits must stay at 18 or below.
    while (end < _text.size() && static_cast<int>(end - _position) < maxDigits && IsDigit(_text[end]))
        read = read * 10 + (_text[end++] - '0');
    if (static_cast<int>(end - _position) < minDigits)
        return false;
    value = read;
    _position = end;
    return true;
}

bool TextScanner::TryExactDigits(int minDigits, int maxDigits, int64_t& value)
{
    const size_t start = _position;
    int64_t read = 0;
    if (!TryDigits(minDigits, maxDigits, read))
        return false;
    // TryDigits has already advanced, so the cursor must be put back before failing.
    if (IsDigit(Peek()))
    {
        _position = start;
        return false;
    }
    value = read;
    return true;
}

bool TextScanner::TryFractionTicks(int64_t& ticks)
{
    const size_t start = _position;
    int64_t digits = 0;
    if (!TryExactDigits(1, 7, digits))
        return false;
    // Scales by the digits actually read, leading zeros included: "05" is two characters, so 5 is
    // multiplied five times to 500000.
    for (size_t count = _position - start; count < 7; ++count)
        digits *= 10;
    ticks = digits;
    return true;
}

} // namespace Engine
