/*
 * Pins down the small value types: their arithmetic, texts, JSON forms and, through
 * `AssetFormTest`, their asset forms. The two ways of reading fail differently: `from_json` throws
 * and must leave the value as it was, which `ExpectRefused` checks, while an asset read reports to
 * the load context and carries on. Tests that need no context use plain `TEST`.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "data/values/Amount.h"
#include "data/values/AnimatorParameter.h"
#include "data/values/EventArgs.h"
#include "data/values/MinMaxVector2.h"
#include "data/values/Size.h"
#include "data/values/URectOffset.h"
#include "data/values/ValueJson.h"
#include "data/ranges/FloatRange.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/assets/AssetLoadContext.h"
#include "platform/diagnostics/Exceptions.h"
#include "platform/json/Json.h"
#include "platform/reflection/TypeRegistry.h"
#include "platform/testing/LogCapture.h"
#include "utils/fields/AssetValueReader.h"

namespace Vesk::DataStructures::ValueTypesTests
{
namespace
{
using Engine::Json;
using Engine::Vector2;
using Engine::Vector4;

// Reads an asset form through a context of its own.
class AssetFormTest : public Engine::LogCaptureTest
{
protected:
    // Calls within one test share `context`, so its error count adds up over them.
    template <class T> void ReadAsset(T& value, const std::string& text)
    {
        value.ReadFields(Engine::ParseJson(text), context);
    }

    // `context` is built from the two members above it, and members are constructed in declaration
    // order, so it has to stay last.
    Engine::AssetDatabase database{"unused"};
    Engine::TypeRegistry types;
    Engine::AssetLoadContext context{database, types, "tutorial/Step.json", nullptr};
};

// Every text must fail from_json and leave `original` as it was.
template <class T> void ExpectRefused(const std::vector<std::string>& texts, const T& original)
{
    for (const auto& text : texts)
    {
        // A new copy per text keeps one failed read from hiding the effect of the next.
        T value = original;
        EXPECT_THROW(from_json(Engine::ParseJson(text), value), Engine::JsonException) << text;
        // Comparing the JSON texts means T needs no equality operator of its own.
        EXPECT_EQ(Engine::ToJsonText(Json(value)), Engine::ToJsonText(Json(original))) << text;
    }
}

TEST(SizeTest, ContainsCellsInsideOnlyAndReadsItsShortMembers)
{
    // Width 3 and height 2 hold x from 0 to 2 and y from 0 to 1, so (2, 1) is the last cell inside
    // and (3, 0) is already out.
    const Size size(3, 2);
    EXPECT_TRUE(size.Contains(2, 1));
    EXPECT_FALSE(size.Contains(3, 0));
    EXPECT_FALSE(size.Contains(0, -1));
    EXPECT_TRUE(size.Contains(Engine::Vector2Int(0, 0)));
    EXPECT_EQ(size.Length(), 6);
    // 65536 * 65536 is 4294967296, which does not fit 32 bits; the product has to be formed in 64
    // bits.
    EXPECT_EQ(Size(65536, 65536).Length(), int64_t{1} << 32);
    EXPECT_EQ(size.GetHashCode(), 3 ^ 2);
    EXPECT_EQ(size.ToString(), "(3, 2)");
    EXPECT_EQ(size, Size(3, 2));
    EXPECT_NE(size, Size(2, 3));

    EXPECT_EQ(Engine::ToJsonText(Json(size)), R"({"W":3,"H":2})");
    // A whole number written as 5.0 is accepted, while 1.5 is refused below.
    EXPECT_EQ(Engine::ParseJson(R"({"W":5.0,"H":4})").get<Size>(), Size(5, 4));
    // A member absent from the JSON keeps its value: W stays 3 while H becomes 9.
    Size populated(3, 2);
    from_json(Engine::ParseJson(R"({"H":9})"), populated);
    EXPECT_EQ(populated, Size(3, 9));
    // The third text has a good W of 1 beside an H beyond 32 bits; W must stay 3, so no member may
    // be stored before both have been read.
    ExpectRefused<Size>({R"({"W":"3"})", R"({"W":1.5})", R"({"W":1,"H":30000000000})", R"({"H":null})", "[3,2]"}, size);
}

TEST_F(AssetFormTest, RectOffsetReadsCurrentAndFormerNames)
{
    const URectOffset offset(1.5f, 0.0f, 2.0f, -3.0f);
    EXPECT_EQ(offset.ToString(), "RectOffset (l:1.5 r:0 t:2 b:-3)");
    // Each sum adds two opposite sides: 1.5 + 0 is 1.5 across, and 2 + -3 is -1 down.
    EXPECT_FLOAT_EQ(offset.Horizontal(), 1.5f);
    EXPECT_FLOAT_EQ(offset.Vertical(), -1.0f);

    const Json json = offset;
    EXPECT_EQ(Engine::ToJsonText(json), R"({"_Left":1.5,"_Right":0.0,"_Top":2.0,"_Bottom":-3.0})");
    // `m_Left` stands first in the text and still loses, so the name decides and not the order.
    const URectOffset former = Engine::ParseJson(R"({"m_Left":4,"_Left":5,"m_Bottom":6})").get<URectOffset>();
    EXPECT_FLOAT_EQ(former.Left(), 5.0f); // the current name wins
    EXPECT_FLOAT_EQ(former.Bottom(), 6.0f);
    ExpectRefused<URectOffset>({R"({"_Top":"2"})", R"({"m_Top":true})", "7"}, offset);

    URectOffset authored;
    // Former and current names may be mixed within one object, as each side is looked up by
    // itself.
    ReadAsset(authored, R"({"m_Left":1,"_Right":2,"_Top":3,"m_Bottom":4})");
    EXPECT_EQ(authored.ToString(), "RectOffset (l:1 r:2 t:3 b:4)");
}

// Colours and ranges go through the one authored-value reader with their own forms and messages.
TEST_F(AssetFormTest, TheAuthoredValueReaderReadsColoursAndRangesInTheirOwnForms)
{
    const Json fields = Engine::ParseJson(
        R"({"_Tint": {"r": 1, "g": 0.5, "a": 0.25}, "_Span": {"LowerLimit": 2, "UpperLimit": 5}, "_BadTint": {"r": "x"},
            "_BadSpan": {"LowerLimit": "low"}})");
    Engine::Color tint;
    EXPECT_TRUE(Utils::ReadAssetValue(fields, "_Tint", tint, context));
    // The form has no "b", and that channel comes out as 0.
    EXPECT_EQ(tint, Engine::Color(1.0f, 0.5f, 0.0f, 0.25f));
    FloatRange span;
    EXPECT_TRUE(Utils::ReadAssetValue(fields, "_Span", span, context));
    EXPECT_EQ(span, FloatRange(2.0f, 5.0f));
    // An absent key answers false without logging, unlike a malformed value.
    EXPECT_FALSE(Utils::ReadAssetValue(fields, "_Missing", span, context));
    EXPECT_TRUE(log().Entries().empty());

    Engine::Color keptTint = tint;
    EXPECT_FALSE(Utils::ReadAssetValue(fields, "_BadTint", keptTint, context));
    EXPECT_EQ(keptTint, tint);
    FloatRange keptSpan = span;
    // The answer is not checked for a range with a bad limit; what counts is that the old limits
    // stay and one message is logged.
    Utils::ReadAssetValue(fields, "_BadSpan", keptSpan, context);
    EXPECT_EQ(keptSpan, span);
    const auto errors = log().Entries();
    // An assertion that ends the test, because the lines below index both entries.
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].Message.find("field '_BadTint'"), std::string::npos) << errors[0].Message;
    // An error inside an object names the path to the member, joined with a dot.
    EXPECT_NE(errors[1].Message.find("field '_BadSpan.LowerLimit' must be a number, found a string"), std::string::npos)
        << errors[1].Message;
}

TEST_F(AssetFormTest, MinMaxVectorClampsEachAxisWithTheMinimumWinning)
{
    // The default limits run from 0 to 1 on both axes, so (1.5, -2) becomes (1, 0).
    MinMaxVector2 anchor;
    anchor.SetValue(Vector2(1.5f, -2.0f));
    EXPECT_EQ(anchor.Value(), Vector2(1.0f, 0.0f));

    // Limits are ordered minimum x, maximum x, minimum y, maximum y. Here the x limits are
    // crossed, 0.8 over 0.2, and 0.5 ends at the minimum 0.8.
    MinMaxVector2 crossed(Vector4(0.8f, 0.2f, 0.0f, 1.0f));
    crossed.SetValue(Vector2(0.5f, 0.5f));
    EXPECT_FLOAT_EQ(crossed.x(), 0.8f);

    anchor.SetValue(Vector2(0.9f, 0.9f));
    // New limits do not touch the stored value: x stays 0.9 above its maximum of 0.5 until
    // `EnforceLimits` brings it to 0.5 and y to 0.25.
    anchor.SetLimits(Vector4(0.0f, 0.5f, 0.0f, 0.25f));
    EXPECT_FLOAT_EQ(anchor.x(), 0.9f);
    anchor.EnforceLimits();
    EXPECT_EQ(anchor.Value(), Vector2(0.5f, 0.25f));
    const Engine::Vector3 asVector3 = anchor;
    EXPECT_FLOAT_EQ(asVector3.z, 0.0f);

    const MinMaxVector2 back = Json(anchor).get<MinMaxVector2>();
    EXPECT_EQ(back.Value(), anchor.Value());
    EXPECT_EQ(back.Limits(), anchor.Limits());
    ExpectRefused<MinMaxVector2>({R"({"_Vector":[1,2]})", R"({"_MinMax":{"x":"0"}})"}, anchor);

    MinMaxVector2 authored;
    ReadAsset(authored, R"({"_Vector":{"x":0.25,"y":0.5},"_MinMax":{"x":0,"y":0.5,"z":0,"w":0.5}})");
    EXPECT_EQ(authored.Value(), Vector2(0.25f, 0.5f));
    EXPECT_EQ(authored.Limits(), Vector4(0.0f, 0.5f, 0.0f, 0.5f));
    ReadAsset(authored, R"({"_MinMax":{"x":"wide"}})");
    // The well-formed read before added no error, so the count of one belongs to the text "wide".
    EXPECT_EQ(context.ErrorCount(), 1);
}

TEST(AmountTest, OnlyTheValueOfItsTypeIsInUse)
{
    using Amount::AmountType;
    // The type chooses which member receives the number; the other stays 0.
    Amount::Amount relative(AmountType::Relative, 0.5f);
    EXPECT_FLOAT_EQ(relative.Value(), 0.5f);
    EXPECT_FLOAT_EQ(relative.AbsoluteValue, 0.0f);
    // Writing follows the current type too, so 0.75 lands in `RelativeValue`.
    relative.SetValue(0.75f);
    EXPECT_FLOAT_EQ(relative.RelativeValue, 0.75f);
    const Amount::Amount absolute(AmountType::Absolute, 3.0f);
    EXPECT_FLOAT_EQ(absolute.Value(), 3.0f);
    EXPECT_FLOAT_EQ(absolute.RelativeValue, 0.0f);

    EXPECT_EQ(Engine::ToJsonText(Json(relative)), R"({"Type":1,"AbsoluteValue":0.0,"RelativeValue":0.75})");
    const Amount::Amount back = Json(relative).get<Amount::Amount>();
    EXPECT_EQ(back.Type, AmountType::Relative);
    EXPECT_FLOAT_EQ(back.Value(), 0.75f);
    // The type is stored as a number, so its name is refused, and so is 2, which names no type.
    ExpectRefused<Amount::Amount>({R"({"Type":2})", R"({"Type":"Relative"})", R"({"AbsoluteValue":null})", "0"},
                                  relative);
}

TEST_F(AssetFormTest, SmallHoldersKeepTheirOneValue)
{
    EXPECT_EQ(EventArgs::Empty(), EventArgs::Empty());
    // Without this, two null results would also pass the comparison above.
    ASSERT_NE(EventArgs::Empty(), nullptr);

    AnimatorParameter parameter;
    EXPECT_EQ(parameter.DefaultParameterName(), "ParameterName");
    // The hash is a signed 32-bit number, so a negative one must survive the read.
    ReadAsset(parameter, R"({"AnimatorHash":-1523})");
    EXPECT_EQ(static_cast<int32_t>(parameter), -1523);
}

} // namespace
} // namespace Vesk::DataStructures::ValueTypesTests
