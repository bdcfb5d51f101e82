#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/localization/NumberFormatInfo.h"
#include "platform/localization/RegionInfo.h"

namespace Engine
{

/// The display names of a culture, from a small built-in table of the languages the game ships, and for the specific
/// cultures of a second table their region and money format (no system locale data is read, so every device answers
/// the same).
struct CultureInfo
{
    /// The culture's code ("en", "pt-BR", "zh-Hans").
    std::string name;
    /// The name in English ("Portuguese (Brazil)").
    std::string englishName;
    /// The name in the language itself ("português (Brasil)").
    std::string nativeName;

    /// The culture of `code` (compared without regard to case; "_" counts as "-"). A code not in the table takes
    /// the names of its language ("fr-CA" those of "fr"); a language not in the table gets the code as both names.
    static CultureInfo Find(std::string_view code);

    /// Whether the culture names a language without a region ("de", not "de-DE" nor the invariant culture).
    bool IsNeutralCulture() const;
    /// The region of a specific culture ("de-DE": "DE", "EUR", "€"); empty for the others.
    RegionInfo Region() const;
    /// How the culture writes money; the invariant format for all but the specific cultures.
    NumberFormatInfo NumberFormat() const;

    /// Every culture known: the invariant one (empty name), the neutral ones, then the specific ones (a specific
    /// culture's native name is its language's). While a failure is scripted it throws InvalidOperationException
    /// with that text instead.
    static std::vector<CultureInfo> GetCultures();
    /// Scripts (or, with nullopt, ends) a failure of GetCultures, for tests of its callers' error paths.
    static void ScriptCulturesFailure(std::optional<std::string> message);
};

} // namespace Engine
