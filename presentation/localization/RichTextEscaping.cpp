/*
 * Copies text byte by byte, making each "<" literal: "a<b" becomes "a<noparse><</noparse>b".
 */
#include "presentation/localization/RichTextEscaping.h"

namespace Vesk::Localization::RichTextEscaping
{

std::string EscapeTags(std::string_view text)
{
    std::string result;
    // A lower bound only, as each "<" grows the result.
    result.reserve(text.size());
    for (const char c : text)
    {
        if (c == '<')
            result += "<noparse><</noparse>";
        else
            result += c;
    }
    return result;
}

} // namespace Vesk::Localization::RichTextEscaping
