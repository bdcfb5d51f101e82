#pragma once

#include <string>
#include <string_view>

namespace Engine
{

/// The display names of a culture, from a small built-in table of the languages the game ships (no system locale
/// data is read, so every device answers the same).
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
};

} // namespace Engine
