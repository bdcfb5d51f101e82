/*
 * Recognises rich-text tags and measures text by counting characters. Measuring uses the same
 * ForEachGlyph walk as the label's mesh, so the requested size and the drawn characters agree.
 */
#include "platform/ui/TextMetrics.h"

#include <algorithm>

namespace Engine::TextMetrics
{

bool TagAt(std::string_view text, size_t offset, size_t& end)
{
    // The shortest tag, such as "<b>", takes three bytes; this check also keeps the next read in
    // bounds.
    if (offset + 2 >= text.size() || text[offset] != '<')
        return false;
    const char first = text[offset + 1];
    const bool letter = (first >= 'a' && first <= 'z') || (first >= 'A' && first <= 'Z');
    if (!letter && first != '/' && first != '#')
        return false;
    for (size_t index = offset + 1; index < text.size(); ++index)
    {
        // A second "<" or a line break makes the first "<" plain text: in "<b <i>" only "<i>" is a
        // tag.
        if (text[index] == '<' || text[index] == '\n')
            return false;
        if (text[index] == '>')
        {
            end = index + 1;
            return true;
        }
    }
    return false;
}

int CharacterCount(std::string_view text, bool richText)
{
    int count = 0;
    ForEachGlyph(text, richText, [&](int, int, char32_t) { ++count; });
    return count;
}

Vector2 PreferredSize(std::string_view text, float fontSize, bool richText)
{
    int longest = 0;
    // Columns start at 0, hence the + 1. "ab\nabcd" at size 10 measures 4 * 0.5 * 10 = 20 wide and
    // 20 high.
    const int lines =
        ForEachGlyph(text, richText, [&](int, int column, char32_t) { longest = std::max(longest, column + 1); });
    return Vector2(static_cast<float>(longest) * kAdvance * fontSize,
                   static_cast<float>(lines) * kLineHeight * fontSize);
}

} // namespace Engine::TextMetrics
