/*
 * Answers questions about cultures from two constant tables, one of display names and one of
 * regions and money formats. Find turns a code into a CultureInfo, and the member functions then
 * look its name up in the second table each time they are called. A culture is specific exactly
 * when that table has its code; otherwise the region is empty and the money format invariant.
 * GetCultures merges both tables into one list, unless a scripted failure is set, which it checks
 * first.
 */
#include "platform/localization/CultureInfo.h"

#include <array>

#include "platform/diagnostics/Exceptions.h"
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

// Besides languages this holds en-GB, en-US and pt-BR, whose own names take precedence over
// composed ones. The array size must match the rows: with too few, the remaining entries would
// hold null pointers.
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

/// A specific culture: its region, currency and how it writes money.
struct SpecificCulture
{
    const char* code;
    // Not unique: en-CA and fr-CA both have CA.
    const char* region;
    const char* regionName;
    const char* isoCurrency;
    // Shared between currencies, such as "$" for USD, CAD and MXN, so only the ISO code tells them
    // apart.
    const char* symbol;
    int decimalDigits;
    const char* decimalSeparator;
    // A string and not a char, because a separator can take several bytes in UTF-8, as the "’" of
    // de-CH does.
    const char* groupSeparator;
    int positivePattern;
};

// Sorted by code; the first culture of a currency answers for it in searches by currency.
constexpr std::array<SpecificCulture, 34> kSpecificCultures{{
    {"ar-SA", "SA", "Saudi Arabia", "SAR", "ر.س.‏", 2, ".", ",", 3},
    {"cs-CZ", "CZ", "Czechia", "CZK", "Kč", 2, ",", " ", 3},
    {"da-DK", "DK", "Denmark", "DKK", "kr.", 2, ",", ".", 3},
    {"de-CH", "CH", "Switzerland", "CHF", "CHF", 2, ".", "’", 2},
    {"de-DE", "DE", "Germany", "EUR", "€", 2, ",", ".", 3},
    {"el-GR", "GR", "Greece", "EUR", "€", 2, ",", ".", 3},
    {"en-AU", "AU", "Australia", "AUD", "$", 2, ".", ",", 0},
    {"en-CA", "CA", "Canada", "CAD", "$", 2, ".", ",", 0},
    {"en-GB", "GB", "United Kingdom", "GBP", "£", 2, ".", ",", 0},
    {"en-US", "US", "United States", "USD", "$", 2, ".", ",", 0},
    {"es-ES", "ES", "Spain", "EUR", "€", 2, ",", ".", 3},
    {"es-MX", "MX", "Mexico", "MXN", "$", 2, ".", ",", 0},
    {"fi-FI", "FI", "Finland", "EUR", "€", 2, ",", " ", 3},
    {"fr-CA", "CA", "Canada", "CAD", "$", 2, ",", " ", 3},
    {"fr-FR", "FR", "France", "EUR", "€", 2, ",", " ", 3},
    {"he-IL", "IL", "Israel", "ILS", "₪", 2, ".", ",", 3},
    {"hi-IN", "IN", "India", "INR", "₹", 2, ".", ",", 0},
    {"hu-HU", "HU", "Hungary", "HUF", "Ft", 2, ",", " ", 3},
    {"id-ID", "ID", "Indonesia", "IDR", "Rp", 2, ",", ".", 0},
    {"it-IT", "IT", "Italy", "EUR", "€", 2, ",", ".", 3},
    {"ja-JP", "JP", "Japan", "JPY", "¥", 0, ".", ",", 0},
    {"ko-KR", "KR", "Korea", "KRW", "₩", 0, ".", ",", 0},
    {"nl-NL", "NL", "Netherlands", "EUR", "€", 2, ",", ".", 2},
    {"no-NO", "NO", "Norway", "NOK", "kr", 2, ",", " ", 2},
    {"pl-PL", "PL", "Poland", "PLN", "zł", 2, ",", " ", 3},
    {"pt-BR", "BR", "Brazil", "BRL", "R$", 2, ",", ".", 2},
    {"pt-PT", "PT", "Portugal", "EUR", "€", 2, ",", " ", 3},
    {"ro-RO", "RO", "Romania", "RON", "RON", 2, ",", ".", 3},
    {"ru-RU", "RU", "Russia", "RUB", "₽", 2, ",", " ", 3},
    {"sv-SE", "SE", "Sweden", "SEK", "kr", 2, ",", " ", 3},
    {"th-TH", "TH", "Thailand", "THB", "฿", 2, ".", ",", 0},
    {"tr-TR", "TR", "Türkiye", "TRY", "₺", 2, ",", ".", 0},
    {"zh-CN", "CN", "China", "CNY", "¥", 2, ".", ",", 0},
    {"zh-TW", "TW", "Taiwan", "TWD", "$", 2, ".", ",", 0},
}};

// Holds the one scripted message that ScriptCulturesFailure writes and GetCultures reads. It is
// empty at first and otherwise lasts until it is replaced or cleared.
std::optional<std::string>& CulturesFailure()
{
    static std::optional<std::string> failure;
    return failure;
}

// Returns a pointer into the constant table, valid for the whole run, or nullptr if the culture is
// not specific. The empty invariant name matches no row.
const SpecificCulture* LookupSpecific(std::string_view code)
{
    for (const SpecificCulture& culture : kSpecificCultures)
        if (EqualsIgnoringAsciiCase(culture.code, code))
            return &culture;
    return nullptr;
}

// Matches whole codes only; falling back from a culture to its language is left to the callers.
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
        // Only the part before the first dash is tried, so "fr-CA" is looked up again as "fr". A
        // code without a dash has already been tried whole.
        const size_t dash = normalised.find('-');
        if (dash != std::string::npos)
            found = Lookup(std::string_view(normalised).substr(0, dash));
    }
    // An unknown code is no error: the code, with dashes for underscores, fills all three fields.
    if (found == nullptr)
        return CultureInfo{normalised, normalised, normalised};
    // Takes the spelling of the table, so "EN_us" comes back as "en-US".
    return CultureInfo{found->code, found->english, found->native};
}

// What counts is the second table, not the dash: "zh-Hans" is neutral. The empty name needs its
// own test because the lookup fails for it too.
bool CultureInfo::IsNeutralCulture() const { return !name.empty() && LookupSpecific(name) == nullptr; }

RegionInfo CultureInfo::Region() const
{
    const SpecificCulture* culture = LookupSpecific(name);
    if (culture == nullptr)
        return RegionInfo{};
    return RegionInfo{culture->region, culture->regionName, culture->isoCurrency, culture->symbol};
}

NumberFormatInfo CultureInfo::NumberFormat() const
{
    const SpecificCulture* culture = LookupSpecific(name);
    if (culture == nullptr)
        return NumberFormatInfo::InvariantInfo();
    // Only the currency fields are set; anything else in the format keeps its default. For ja-JP
    // this gives "¥" and 0 decimal digits.
    NumberFormatInfo format;
    format.currencySymbol = culture->symbol;
    format.currencyDecimalDigits = culture->decimalDigits;
    format.currencyDecimalSeparator = culture->decimalSeparator;
    format.currencyGroupSeparator = culture->groupSeparator;
    format.currencyPositivePattern = culture->positivePattern;
    return format;
}

std::vector<CultureInfo> CultureInfo::GetCultures()
{
    // Throwing does not clear the message, so every call fails until the script is ended.
    if (CulturesFailure())
        throw InvalidOperationException(*CulturesFailure());
    std::vector<CultureInfo> cultures;
    // An upper bound: 1 + 30 + 34 = 65, while the list ends up with 62 because three codes are in
    // both tables.
    cultures.reserve(1 + kCultures.size() + kSpecificCultures.size());
    cultures.push_back(
        CultureInfo{"", "Invariant Language (Invariant Country)", "Invariant Language (Invariant Country)"});
    // Codes that are also in the second table are left for the next loop, or they would be listed
    // twice.
    for (const Names& names : kCultures)
        if (LookupSpecific(names.code) == nullptr)
            cultures.push_back(CultureInfo{names.code, names.english, names.native});
    for (const SpecificCulture& culture : kSpecificCultures)
    {
        const std::string code = culture.code;
        if (const Names* own = Lookup(code))
        {
            cultures.push_back(CultureInfo{code, own->english, own->native});
            continue;
        }
        // A culture without names of its own borrows its language's: de-CH becomes "German
        // (Switzerland)" with the native name "Deutsch". If the language has no row either, the
        // code stands in for its name.
        const Names* language = Lookup(code.substr(0, code.find('-')));
        const std::string english = language != nullptr ? language->english : code;
        cultures.push_back(CultureInfo{code, english + " (" + culture.regionName + ")",
                                       language != nullptr ? language->native : code});
    }
    return cultures;
}

// The state is shared by the whole process, so a test that sets a message must pass nullopt
// afterwards, or later callers of GetCultures will fail too.
void CultureInfo::ScriptCulturesFailure(std::optional<std::string> message) { CulturesFailure() = std::move(message); }

} // namespace Engine
