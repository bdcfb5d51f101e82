/*
 * Changes the case of a word, either throughout or in its first character alone; the first
 * character is decoded from UTF-8 and encoded again, so a letter of several bytes is changed
 * whole.
 */
#include "utils/wordgenerator/WordModifierExtensions.h"

#include "platform/text/Utf8.h"

namespace Vesk::Utils::WordGenerating::WordModifierExtensions
{

namespace
{
template <class Change> std::string WithFirst(std::string_view text, Change change)
{
    if (text.empty())
        return std::string(text);
    // Decoding moves `rest` past the first character: for "élan" that is 2 bytes, so "lan" is
    // appended as it was, even when the changed letter has another length.
    size_t rest = 0;
    const char32_t first = Engine::DecodeUtf8(text, rest);
    std::string result = Engine::EncodeUtf8(change(first));
    result.append(text.substr(rest));
    return result;
}
} // namespace

std::string ApplyModifier(WordModifier modifier, std::string_view text)
{
    switch (modifier)
    {
    case WordModifier::AllUpper:
        return Engine::Utf8ToUpper(text);
    case WordModifier::AllLower:
        return Engine::Utf8ToLower(text);
    case WordModifier::FirstUpper:
        return ToFirstUpper(text);
    case WordModifier::FirstLower:
        return ToFirstLower(text);
    case WordModifier::Default:
        break;
    }
    return std::string(text);
}

std::string ToFirstUpper(std::string_view text) { return WithFirst(text, Engine::ToUpperSimple); }

std::string ToFirstLower(std::string_view text) { return WithFirst(text, Engine::ToLowerSimple); }

} // namespace Vesk::Utils::WordGenerating::WordModifierExtensions
