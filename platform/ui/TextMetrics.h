#pragma once

// The headless text metric: every shown character advances half the font size and every line is one font size
// high. Rich-text tags ("<b>", "</color>", "<sprite name=x>") take no room when rich text is on; "\n" starts a line.

#include <cstddef>
#include <string_view>

#include "platform/math/Vector2.h"
#include "platform/text/Utf8.h"

namespace Engine::TextMetrics
{

/// Advance of one character, in font sizes.
inline constexpr float kAdvance = 0.5f;
/// Height of one line, in font sizes.
inline constexpr float kLineHeight = 1.0f;

/// When a rich-text tag starts at byte `offset` ("<" then a letter, "/" or "#", up to the next ">"), its end (one
/// past ">") goes to `end` and the answer is true.
bool TagAt(std::string_view text, size_t offset, size_t& end);

/// Calls `glyph(line, column, codePoint)` for each shown character in order (line breaks are not characters) and
/// answers the number of lines (0 for an empty text).
template <class Glyph> int ForEachGlyph(std::string_view text, bool richText, Glyph&& glyph)
{
    if (text.empty())
        return 0;
    int line = 0;
    int column = 0;
    size_t offset = 0;
    while (offset < text.size())
    {
        size_t tagEnd = 0;
        if (richText && TagAt(text, offset, tagEnd))
        {
            offset = tagEnd;
            continue;
        }
        const char32_t codePoint = DecodeUtf8(text, offset);
        if (codePoint == U'\n')
        {
            ++line;
            column = 0;
            continue;
        }
        glyph(line, column, codePoint);
        ++column;
    }
    return line + 1;
}

/// Number of shown characters (spaces included, line breaks and tags not).
int CharacterCount(std::string_view text, bool richText);
/// Width of the longest line and height of all lines at `fontSize`; (0, 0) for an empty text.
Vector2 PreferredSize(std::string_view text, float fontSize, bool richText);

} // namespace Engine::TextMetrics
