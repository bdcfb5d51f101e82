/*
 * Chooses a startup locale by comparing identifiers without regard to ASCII case, skipping null
 * entries. Both selectors use the same exact search, and the system-language one then tries the
 * language part alone.
 */
#include "platform/localization/StartupLocaleSelector.h"

#include "platform/localization/Locale.h"
#include "platform/text/AsciiText.h"

namespace Engine
{

namespace
{
std::string& SystemLanguageSetting()
{
    // Created on first use, so it is ready even for a call made during static initialization.
    static std::string code = "en";
    return code;
}

// "pt-BR" and "pt_BR" both give "pt"; without a separator `find_first_of` returns npos and the
// whole code is kept.
std::string_view Language(std::string_view code) { return code.substr(0, code.find_first_of("-_")); }

Ptr<Locale> FindExactly(const std::vector<Ptr<Locale>>& available, std::string_view code)
{
    for (const Ptr<Locale>& locale : available)
        if (locale != nullptr && EqualsIgnoringAsciiCase(locale->identifier(), code))
            return locale;
    return nullptr;
}
} // namespace

Ptr<Locale> SystemLanguageLocaleSelector::GetStartupLocale(const std::vector<Ptr<Locale>>& available)
{
    const std::string& code = systemLanguage();
    if (code.empty())
        return nullptr;
    if (Ptr<Locale> exact = FindExactly(available, code))
        return exact;
    // Both sides are cut to their language, so "pt-BR" also accepts "pt-PT"; the first match in
    // list order wins.
    for (const Ptr<Locale>& locale : available)
        if (locale != nullptr && EqualsIgnoringAsciiCase(Language(locale->identifier()), Language(code)))
            return locale;
    return nullptr;
}

const std::string& SystemLanguageLocaleSelector::systemLanguage() { return SystemLanguageSetting(); }

void SystemLanguageLocaleSelector::SetSystemLanguage(std::string code) { SystemLanguageSetting() = std::move(code); }

Ptr<Locale> SpecificLocaleSelector::GetStartupLocale(const std::vector<Ptr<Locale>>& available)
{
    return FindExactly(available, _identifier);
}

} // namespace Engine
