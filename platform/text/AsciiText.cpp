/*
 * Trims and compares text byte by byte without consulting a locale.
 */
#include "platform/text/AsciiText.h"

namespace Engine
{

std::string_view TrimAsciiWhiteSpace(std::string_view text)
{
    // Text of white space alone is emptied here, so the second loop has nothing to do.
    while (!text.empty() && IsAsciiWhiteSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsAsciiWhiteSpace(text.back()))
        text.remove_suffix(1);
    return text;
}

bool EqualsIgnoringAsciiCase(std::string_view text, std::string_view other)
{
    if (text.size() != other.size())
        return false;
    // Only A to Z are folded; bytes outside ASCII must match exactly.
    auto lower = [](char ch) { return ch >= 'A' && ch <= 'Z' ? static_cast<char>(ch + ('a' - 'A')) : ch; };
    for (size_t index = 0; index < text.size(); ++index)
        if (lower(text[index]) != lower(other[index]))
            return false;
    return true;
}

} // namespace Engine
