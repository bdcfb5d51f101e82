#include <string>

#include <gtest/gtest.h>

#include "platform/math/Decimal.h"

namespace Engine::DecimalTests
{
namespace
{

TEST(DecimalTest, ParsesInvariantTextAndWritesItBack)
{
    struct Case
    {
        const char* text;
        int64_t units;
        int scale;
        const char* written;
    };
    const Case cases[] = {
        {"4.99", 499, 2, "4.99"}, {"-0.50", -50, 2, "-0.50"},
        {"10", 10, 0, "10"},      {"+7.0", 70, 1, "7.0"},
        {".5", 5, 1, "0.5"},      {"-9223372036854775808", INT64_MIN, 0, "-9223372036854775808"},
    };
    for (const Case& c : cases)
    {
        Decimal value;
        ASSERT_TRUE(Decimal::TryParse(c.text, value)) << c.text;
        EXPECT_EQ(value.Units(), c.units) << c.text;
        EXPECT_EQ(value.Scale(), c.scale) << c.text;
        EXPECT_EQ(value.ToString(), c.written) << c.text;
    }
}

TEST(DecimalTest, RefusesWhatIsNotADecimalAndLeavesZero)
{
    for (const char* text : {"", "-", ".", "1.2.3", "1e5", "12a", "9223372036854775808", "0.1234567890123456789"})
    {
        Decimal value(5, 1);
        EXPECT_FALSE(Decimal::TryParse(text, value)) << text;
        EXPECT_EQ(value, Decimal()) << text;
    }
}

TEST(DecimalTest, ComparesByValueAcrossScales)
{
    EXPECT_EQ(Decimal(500, 2), Decimal(5, 0));
    EXPECT_LT(Decimal(499, 2), Decimal(5, 0));
    EXPECT_GT(Decimal(-1, 18), Decimal(INT64_MIN, 0));
    EXPECT_DOUBLE_EQ(Decimal(499, 2).ToDouble(), 4.99);
}

} // namespace
} // namespace Engine::DecimalTests
