/*
 * Records the characters a font lacks, not those it has, so an untouched font accepts any text;
 * removals add up, and one lacking character fails the text.
 */
#include "platform/ui/FontAsset.h"

#include "platform/text/Utf8.h"

namespace Engine
{

bool FontAsset::HasCharacters(std::string_view text) const
{
    if (_missingCharacters.empty())
        return true;
    for (const char32_t character : DecodeUtf8(text))
        if (_missingCharacters.contains(character))
            return false;
    return true;
}

void FontAsset::RemoveCharacters(std::string_view text)
{
    for (const char32_t character : DecodeUtf8(text))
        _missingCharacters.insert(character);
}

} // namespace Engine
