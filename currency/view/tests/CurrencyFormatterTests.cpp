/*
 * Checks the text the currency formatters give for int32_t, float and double amounts, and how they
 * report what they cannot format. The tables drive the two simple formatters through the fixture's
 * Format helper; the last test also builds the other formatters directly, since those have no
 * separator flag to set. The amounts carry an empty currency definition, as only the value bears
 * on the expected text.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "currency/model/CurrencyAmount.h"
#include "currency/view/LargeNumberCurrencyFormatter.h"
#include "currency/view/SimpleCurrencyFormatter.h"
#include "platform/testing/EngineFixture.h"

namespace CurrencyFormatterTests
{

using namespace Vesk::CurrencySystem;
using Engine::Ptr;

class CurrencyFormatterTest : public Engine::EngineFixture
{
protected:
    template <class F> static std::string Format(bool grouped, const ICurrencyAmount<>& amount)
    {
        F formatter;
        formatter.m_UseThousandSeparator = grouped;
        return formatter.FormatValue(&amount);
    }
};

TEST_F(CurrencyFormatterTest, IntAmountsByTheSimpleAndTheLetterSuffixedFormatter)
{
    struct Case
    {
        int32_t value;
        const char* simple;
        const char* simpleGrouped;
        const char* suffixed;
        const char* suffixedGrouped;
    };
    // The rows sit on both sides of each threshold: 999 and 1000, then 999999 and 1000000. 1500
    // and 2500000 pin truncation, since rounding half up would give 2K and 3M, and -1500 pins that
    // negatives get no suffix.
    const std::vector<Case> cases = {
        {999, "999", "999", "999", "999"},
        {1000, "1000", "1,000", "1K", "1K"},
        {1500, "1500", "1,500", "1K", "1K"},
        {999999, "999999", "999,999", "999K", "999K"},
        {1000000, "1000000", "1,000,000", "1M", "1M"},
        {2500000, "2500000", "2,500,000", "2M", "2M"},
        {-1500, "-1500", "-1,500", "-1500", "-1,500"},
    };
    for (const Case& test : cases)
    {
        const CurrencyAmount<int32_t> amount(Ptr<ABaseCurrencyDefinition>(), test.value);
        EXPECT_EQ(Format<SimpleCurrencyFormatter>(false, amount), test.simple) << test.value;
        EXPECT_EQ(Format<SimpleCurrencyFormatter>(true, amount), test.simpleGrouped) << test.value;
        EXPECT_EQ(Format<SimpleLetterSuffixedCurrencyFormatter>(false, amount), test.suffixed) << test.value;
        EXPECT_EQ(Format<SimpleLetterSuffixedCurrencyFormatter>(true, amount), test.suffixedGrouped) << test.value;
    }
}

TEST_F(CurrencyFormatterTest, DoubleAmountsKeepTheirFractionWhenShortened)
{
    // 1000000.0 lands exactly on the M threshold and prints without a trailing ".0".
    const std::vector<std::pair<double, const char*>> cases = {
        {1500.0, "1.5K"}, {1000000.0, "1M"}, {1234567.0, "1.234567M"}, {-2000.0, "-2000"}};
    for (const auto& [value, expected] : cases)
        EXPECT_EQ(Format<SimpleLetterSuffixedCurrencyFormatter>(
                      false, CurrencyAmount<double>(Ptr<ABaseCurrencyDefinition>(), value)),
                  expected);
}

TEST_F(CurrencyFormatterTest, UnsupportedAmountsAndMissingFormattersAreReported)
{
    const CurrencyAmount<float> single(Ptr<ABaseCurrencyDefinition>(), 2.5f);
    EXPECT_EQ(Format<SimpleCurrencyFormatter>(false, single), "2.5");
    LargeNumberCurrencyFormatter large;
    // The float is refused while no definition is assigned, so the amount's type is what gets
    // reported here, not the empty field.
    EXPECT_THROW(large.FormatValue(&single), Engine::NotSupportedException);
    large.m_LargeNumberFormatterDefinition =
        Engine::MakeObject<Vesk::Utils::NumberFormatting::LargeNumberFormatterDefinition>();
    const CurrencyAmount<int32_t> big(Ptr<ABaseCurrencyDefinition>(), 2500000);
    // Comparing with the definition's own text checks the delegation without fixing how its
    // default settings print 2500000.
    EXPECT_EQ(large.FormatValue(&big), large.m_LargeNumberFormatterDefinition->FormatValue(2500000));
    CurrencyNumberFormatterDefinition unassigned;
    // An unassigned formatter and a null amount give empty text and a log entry, unlike the
    // exception above.
    EXPECT_EQ(unassigned.FormatValue(&big), "");
    EXPECT_TRUE(log().ContainsFragment("Number formatter not assigned!"));
    EXPECT_EQ(SimpleCurrencyFormatter().FormatValue(nullptr), "");
    EXPECT_TRUE(log().ContainsFragment("Type null is not supported!"));
}

} // namespace CurrencyFormatterTests
