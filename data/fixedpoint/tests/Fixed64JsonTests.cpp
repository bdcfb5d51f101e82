/*
 * Checks the JSON form of Fixed64 in both directions: a value written as a string of its raw
 * digits reads back unchanged, and unsuitable input throws while the target keeps what it held.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/fixedpoint/Fixed64.h"
#include "platform/diagnostics/Exceptions.h"
#include "platform/json/Json.h"

namespace Vesk::DataStructures::Fixed64JsonTests
{
namespace
{
TEST(Fixed64Json, IsAStringOfTheRawValueAndReadsBackBitExact)
{
    const Engine::Json written = Fixed64::FromDouble(1.5);
    ASSERT_TRUE(written.is_string());
    EXPECT_EQ(written.get<std::string>(), "6442450944");
    // MaxValue's raw 2^63 - 1 has no exact double, so a round trip through floating point would
    // fail here.
    for (const Fixed64 value : {Fixed64::MinValue, Fixed64::MaxValue, Fixed64::One / Fixed64(3), Fixed64::FromRaw(-1)})
    {
        const Engine::Json json = value;
        EXPECT_EQ(json.get<Fixed64>().RawValue(), value.RawValue());
    }
    const Engine::Json inObject = Engine::ParseJson(R"({"Speed":"-6442450944"})");
    EXPECT_EQ(inObject.at("Speed").get<Fixed64>(), Fixed64::FromDouble(-1.5));
}

TEST(Fixed64Json, AnythingButAStringOfA64BitIntegerFailsAndKeepsTheValue)
{
    // The first entry is a bare number, not a string. The two long digit strings lie outside
    // int64_t, the negative one by a single step.
    const std::vector<std::string> bad = {
        "6442450944", "null", R"("")", R"("abc")", R"("1.5")", R"("99999999999999999999")", R"("-9223372036854775809")",
        "{}",         "[]",   "true",
    };
    for (const auto& text : bad)
    {
        Fixed64 value = Fixed64(7);
        EXPECT_THROW(from_json(Engine::ParseJson(text), value), Engine::JsonException) << text;
        EXPECT_EQ(value, Fixed64(7)) << text;
    }
}

} // namespace
} // namespace Vesk::DataStructures::Fixed64JsonTests
