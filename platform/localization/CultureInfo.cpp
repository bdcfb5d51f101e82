#include "platform/localization/CultureInfo.h"

#include <array>

#include "platform/text/AsciiText.h"

namespace Engine
{

namespace
{
struct Names
{
    const char* code;
    const char* english;
    const char* native;
};

constexpr std::array<Names, 30> kCultures{{
    {"ar", "Arabic", "العربية"},
    {"cs", "Czech", "čeština"},
    {"da", "Danish", "dansk"},
    {"de", "German", "Deutsch"},
    {"el", "Greek", "Ελληνικά"},
    {"en", "English", "English"},
    {"en-GB", "English (United Kingdom)", "English (United Kingdom)"},
    {"en-US", "English (United States)", "English (United States)"},
    {"es", "Spanish", "español"},
    {"fi", "Finnish", "suomi"},
    {"fr", "French", "français"},
    {"he", "Hebrew", "עברית"},
    {"hi", "Hindi", "हिन्दी"},
    {"hu", "Hungarian", "magyar"},
    {"id", "Indonesian", "Indonesia"},
    {"it", "Italian", "italiano"},
    {"ja", "Japanese", "日本語"},
    {"ko", "Korean", "한국어"},
    {"nl", "Dutch", "Nederlands"},
    {"no", "Norwegian", "norsk"},
    {"pl", "Polish", "polski"},
    {"pt", "Portuguese", "português"},
    {"pt-BR", "Portuguese (Brazil)", "português (Brasil)"},
    {"ro", "Romanian", "română"},
    {"ru", "Russian", "русский"},
    {"sv", "Swedish", "svenska"},
    {"th", "Thai", "ไทย"},
    {"tr", "Turkish", "Türkçe"},
    {"zh-Hans", "Chinese (Simplified)", "中文（简体）"},
    {"zh-Hant", "Chinese (Traditional)", "中文（繁體）"},
}};

const Names* Lookup(std::string_view code)
{
    for (const Names& names : kCultures)
        if (EqualsIgnoringAsciiCase(names.code, code))
            return &names;
    return nullptr;
}
} // namespace

CultureInfo CultureInfo::Find(std::string_view code)
{
    std::string normalised(code);
    for (char& character : normalised)
        if (character == '_')
            character = '-';
    const Names* found = Lookup(normalised);
    if (found == nullptr)
    {
        const size_t dash = normalised.find('-');
        if (dash != std::string::npos)
            found = Lookup(std::string_view(normalised).substr(0, dash));
    }
    if (found == nullptr)
        return CultureInfo{normalised, normalised, normalised};
    return CultureInfo{found->code, found->english, found->native};
}

} // namespace Engine
