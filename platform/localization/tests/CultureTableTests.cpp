/*
 * Checks which cultures carry a region and currency, how amounts are written for a range of
 * cultures, and that a scripted failure surfaces as an exception. The failure script is static
 * state of CultureInfo, so the test that sets it also has to clear it.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/diagnostics/Exceptions.h"
#include "platform/localization/CultureInfo.h"

namespace Engine::CultureTableTests
{
namespace
{

// Amounts are given as text so that 0.005 is an exact half, which a binary double could not hold.
// A parse failure is recorded, but the test goes on.
Decimal Amount(const char* text)
{
    Decimal value;
    EXPECT_TRUE(Decimal::TryParse(text, value)) << text;
    return value;
}

TEST(CultureTableTest, SpecificCulturesHaveARegionCurrencyAndMoneyFormatTheOthersDoNot)
{
    const std::vector<CultureInfo> cultures = CultureInfo::GetCultures();
    // An ASSERT, because `front()` on an empty vector is undefined.
    ASSERT_FALSE(cultures.empty());
    EXPECT_EQ(cultures.front().name, "") << "the invariant culture first";
    EXPECT_FALSE(cultures.front().IsNeutralCulture());
    EXPECT_TRUE(cultures.front().Region().isoCurrencySymbol.empty());

    size_t neutral = 0;
    size_t specific = 0;
    for (const CultureInfo& culture : cultures)
    {
        // The invariant culture is not neutral yet has no currency, so it would fail the checks
        // for specific cultures below.
        if (culture.name.empty())
            continue;
        const RegionInfo region = culture.Region();
        if (culture.IsNeutralCulture())
        {
            ++neutral;
            EXPECT_TRUE(region.isoCurrencySymbol.empty()) << culture.name;
            EXPECT_EQ(culture.NumberFormat().currencySymbol, NumberFormatInfo::InvariantInfo().currencySymbol);
            continue;
        }
        ++specific;
        EXPECT_EQ(region.isoCurrencySymbol.size(), 3u) << culture.name;
        EXPECT_EQ(culture.NumberFormat().currencySymbol, region.currencySymbol) << culture.name;
    }
    // Guards against the loop passing because it met hardly any cultures. Lower bounds rather than
    // exact counts let the table grow.
    EXPECT_GT(neutral, 10u);
    EXPECT_GT(specific, 10u);

    // Only the name is filled in, so the region has to be found from that alone.
    const CultureInfo brazil = CultureInfo{"pt-BR", "", ""};
    EXPECT_EQ(brazil.Region().name, "BR");
    EXPECT_EQ(brazil.Region().isoCurrencySymbol, "BRL");
    EXPECT_TRUE(CultureInfo::Find("de").IsNeutralCulture());
}

TEST(CultureTableTest, TheCurrencyFormatPlacesSymbolSeparatorsAndPlacesAsTheCultureWritesThem)
{
    struct Case
    {
        const char* culture;
        const char* amount;
        const char* written;
    };
    // Each row aims at a rule: 1234567.5 needs two group separators and a padded place, -0.001
    // loses its sign on rounding to zero, and 1200.5 yen rounds up to a whole number. The no-break
    // space is escaped because it would look like an ordinary one.
    const Case cases[] = {
        {"en-US", "4.99", "$4.99"},
        {"en-US", "1234567.5", "$1,234,567.50"},
        {"en-US", "-19.99", "-$19.99"},
        {"en-US", "0.005", "$0.01"}, // a half away from zero, as number formats round
        {"en-US", "-0.001", "$0.00"},
        {"de-DE", "1234.5", "1.234,50 €"},
        {"fr-FR", "12345.99", "12\u00a0345,99 €"},
        {"pt-BR", "4.99", "R$ 4,99"},
        {"ja-JP", "1200.5", "¥1,201"},
        {"", "4.99", "\u00a44.99"},
    };
    for (const Case& c : cases)
    {
        const CultureInfo culture{c.culture, "", ""};
        EXPECT_EQ(culture.NumberFormat().FormatCurrency(Amount(c.amount)), c.written) << c.culture << ' ' << c.amount;
    }
}

TEST(CultureTableTest, AScriptedFailureMakesTheWalkThrowUntilItIsEnded)
{
    CultureInfo::ScriptCulturesFailure("culture data unavailable");
    try
    {
        static_cast<void>(CultureInfo::GetCultures());
        // Records the failure without leaving the test, so the script is still cleared below.
        ADD_FAILURE() << "expected a failure";
    }
    catch (const InvalidOperationException& exception)
    {
        EXPECT_STREQ(exception.what(), "culture data unavailable");
    }
    // Without this reset, later calls of GetCultures in the same process would throw too.
    CultureInfo::ScriptCulturesFailure(std::nullopt);
    EXPECT_FALSE(CultureInfo::GetCultures().empty());
}

} // namespace
} // namespace Engine::CultureTableTests
