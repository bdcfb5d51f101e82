/*
 * Turns text into a boolean by comparing a lowercased copy with two fixed word lists; unmatched
 * text either throws or is reported through the return value.
 */
#include "utils/formatting/BooleanHelper.h"

#include <array>
#include <string>

#include "platform/diagnostics/Exceptions.h"

namespace Vesk::Utils::Helpers::BooleanHelper
{
namespace
{
constexpr std::array<std::string_view, 6> TRUE_WORDS = {"1", "true", "t", "yes", "y", "on"};
// The empty entry makes "" and a lone line feed read as false.
constexpr std::array<std::string_view, 7> FALSE_WORDS = {"0", "false", "f", "no", "n", "off", ""};

bool MatchesWord(std::string_view text, const auto& words)
{
    // A regular expression's '$' also matches before one final line feed.
    if (!text.empty() && text.back() == '\n')
        text.remove_suffix(1);
    std::string lower(text);
    // Folds only A to Z, independent of locale: "YES" matches "yes".
    for (char& character : lower)
        if (character >= 'A' && character <= 'Z')
            character = static_cast<char>(character - 'A' + 'a');
    for (std::string_view word : words)
        if (lower == word)
            return true;
    return false;
}
} // namespace

bool ToBoolean(std::string_view str)
{
    if (MatchesWord(str, TRUE_WORDS))
        return true;
    if (MatchesWord(str, FALSE_WORDS))
        return false;
    throw Engine::FormatException("ConfigValue '" + std::string(str) + "' is not a boolean value");
}

bool TryParseBoolean(std::string_view str, bool& result)
{
    result = MatchesWord(str, TRUE_WORDS);
    if (result)
        return true;
    // result is already false here; the return value only says whether the text was recognised.
    return MatchesWord(str, FALSE_WORDS);
}

} // namespace Vesk::Utils::Helpers::BooleanHelper
