/*
 * Tests a four-corner colour gradient, a gradient through ordered keys, and a preset asset that
 * holds a gradient. The key gradient is sampled between, on and beyond its keys, then edited by
 * index and compared key by key. The preset test fills a type registry first, reads JSON through a
 * load context, then samples the gradient this produced. Sampled colours go through ExpectColor,
 * which compares them channel by channel.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "data/gradients/ColorGradient.h"
#include "data/gradients/Gradient1DPreset.h"
#include "data/gradients/GradientMultiKey1D.h"
#include "data/values/ValueTypeRegistration.h"
#include "platform/PlatformModule.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/assets/AssetLoadContext.h"
#include "platform/diagnostics/Exceptions.h"
#include "platform/json/Json.h"
#include "platform/reflection/TypeRegistry.h"
#include "platform/testing/LogCapture.h"

namespace Vesk::DataStructures::Gradients::GradientTests
{
namespace
{
using Engine::Color;
using Engine::Json;
using Key = GradientMultiKey1D::GradientKey;

const Color RED(1, 0, 0, 1);
const Color GREEN(0, 1, 0, 1);
const Color BLUE(0, 0, 1, 1);
const Color WHITE(1, 1, 1, 1);

// Exact per-channel comparison (the colour's == is approximate).
void ExpectColor(Color actual, Color expected, const std::string& where = {})
{
    // EXPECT_FLOAT_EQ accepts values within 4 ULPs, so the rounding of a blend does not fail a
    // test.
    EXPECT_FLOAT_EQ(actual.r, expected.r) << where;
    EXPECT_FLOAT_EQ(actual.g, expected.g) << where;
    EXPECT_FLOAT_EQ(actual.b, expected.b) << where;
    EXPECT_FLOAT_EQ(actual.a, expected.a) << where;
}

TEST(ColorGradientTest, ConstructorsSetTheKindAndEdgesWriteTwoCorners)
{
    EXPECT_EQ(ColorGradient(RED).Kind(), ColorGradientKind::Single);
    ExpectColor(ColorGradient(RED).BottomRight(), RED);
    const ColorGradient vertical(ColorGradientKind::Vertical);
    EXPECT_EQ(vertical.Kind(), ColorGradientKind::Vertical);
    ExpectColor(vertical.TopRight(), Color(0, 0, 0, 1));

    ColorGradient gradient(RED, GREEN, BLUE, WHITE);
    EXPECT_EQ(gradient.Kind(), ColorGradientKind::Corner);
    gradient.SetTop(BLUE);
    ExpectColor(gradient.TopRight(), BLUE);
    // The constructor takes top left, top right, bottom left, bottom right, so BLUE here is its
    // third argument, not the work of SetTop.
    ExpectColor(gradient.BottomLeft(), BLUE);
    gradient.SetRight(RED);
    ExpectColor(gradient.TopRight(), RED);
    ExpectColor(gradient.BottomRight(), RED);
    // Built as RED, so BLUE shows that SetTop wrote this corner too and that SetRight left it
    // alone.
    ExpectColor(gradient.TopLeft(), BLUE);
    ExpectColor(gradient.Right(), RED);
    gradient.SetAll(GREEN);
    ExpectColor(gradient.BottomRight(), GREEN);
}

TEST(ColorGradientTest, VertexGradientRoundTripKeepsTheColoursButNotTheKind)
{
    const ColorGradient corners(RED, GREEN, BLUE, WHITE);
    const Engine::VertexGradient vertex = corners;
    const ColorGradient back = vertex;
    EXPECT_EQ(back.Kind(), ColorGradientKind::Single);
    ExpectColor(back.TopLeft(), RED);
    ExpectColor(back.TopRight(), GREEN);
    ExpectColor(back.BottomLeft(), BLUE);
    ExpectColor(back.BottomRight(), WHITE);
}

TEST(ColorGradientTest, JsonNamesItsMembersAndRefusesBadKinds)
{
    const ColorGradient corners(RED, GREEN, BLUE, WHITE);
    const Json json = corners;
    EXPECT_EQ(Engine::ToJsonText(json.at("TopLeft")), R"({"r":1.0,"g":0.0,"b":0.0,"a":1.0})");
    EXPECT_EQ(json.at("Kind"), 3);
    const ColorGradient back = json.get<ColorGradient>();
    EXPECT_EQ(back.Kind(), ColorGradientKind::Corner);
    ExpectColor(back.BottomLeft(), BLUE);
    // A kind one above Corner's 3, a negative kind, a colour given as an array, and a channel
    // given as text.
    for (const char* text : {R"({"Kind":4})", R"({"Kind":-1})", R"({"TopLeft":[1,0,0,1]})", R"({"TopLeft":{"r":"1"}})"})
    {
        // Starts as a RED Single gradient, so the checks after the throw would show a partial
        // write.
        ColorGradient value(RED);
        EXPECT_THROW(from_json(Engine::ParseJson(text), value), Engine::JsonException) << text;
        ExpectColor(value.TopLeft(), RED, text);
        EXPECT_EQ(value.Kind(), ColorGradientKind::Single) << text;
    }
}

TEST(GradientMultiKey1DTest, EvaluateBlendsBetweenTheKeysAroundThePosition)
{
    const GradientMultiKey1D standard;
    // A quarter of the way from green to red: red is 0.25 and green 1 - 0.25 = 0.75.
    ExpectColor(standard.Evaluate(0.25f), Color(0.25f, 0.75f, 0.0f, 1.0f));
    ExpectColor(standard.Evaluate(-3.0f), GREEN);
    ExpectColor(standard.Evaluate(7.0f), RED);
    // NaN compares false with every bound, so clamping needs a rule for it: it lands on position
    // 0, the green key.
    ExpectColor(standard.Evaluate(std::numeric_limits<float>::quiet_NaN()), GREEN);

    GradientMultiKey1D three;
    three.SetKeys({Key(RED, 0.2f), Key(GREEN, 0.5f), Key(BLUE, 0.8f)});
    ExpectColor(three.Evaluate(0.5f), GREEN);
    ExpectColor(three.Evaluate(0.1f), RED);
    // (0.65 - 0.5) / (0.8 - 0.5) = 0.5, halfway from GREEN to BLUE; the RED key takes no part.
    ExpectColor(three.Evaluate(0.65f), Color(0.0f, 0.5f, 0.5f, 1.0f));
    ExpectColor(three.Evaluate(0.9f), BLUE);

    // One key has no neighbour to blend with, so its colour holds before, at and after 0.4.
    const auto single = GradientMultiKey1D::Create(1);
    single->SetColor(0, 0.4f, WHITE);
    for (const float position : {0.0f, 0.4f, 1.0f})
        ExpectColor(single->Evaluate(position), WHITE);
    ExpectColor(GradientMultiKey1D::Create(0)->Evaluate(0.5f), Color());
}

TEST(GradientMultiKey1DTest, KeysAreSetByIndexAndCompareNaNsAsEqual)
{
    const auto gradient = GradientMultiKey1D::Create(3);
    // ASSERT ends the test on a wrong count, before the indexing below could run past the vector.
    ASSERT_EQ(gradient->Keys().size(), 3u);
    EXPECT_EQ(gradient->Keys()[2], Key(Color(), 0.0f));
    gradient->SetColor(1, 0.5f, 0.1f, 0.2f, 0.3f, 0.4f);
    gradient->SetPosition(2, 1.0f);
    gradient->SetColor(2, RED);
    EXPECT_EQ(gradient->Keys()[1], Key(Color(0.1f, 0.2f, 0.3f, 0.4f), 0.5f));
    EXPECT_EQ(gradient->Keys()[2], Key(RED, 1.0f));
    EXPECT_THROW(gradient->SetColor(3, RED), Engine::IndexOutOfRangeException);
    EXPECT_THROW(gradient->SetPosition(-1, 0.0f), Engine::IndexOutOfRangeException);

    const float nan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_EQ(Key(RED, nan), Key(RED, nan));
    // Equal keys must hash alike, so NaNs of either sign need one hash, as do 0 and -0, whose bits
    // differ.
    EXPECT_EQ(Key(RED, nan).GetHashCode(), Key(RED, -nan).GetHashCode());
    EXPECT_EQ(Key(RED, 0.0f).GetHashCode(), Key(RED, -0.0f).GetHashCode());
    EXPECT_FALSE(Key(RED, 0.0f) == Key(GREEN, 0.0f));
}

class Gradient1DPresetTest : public Engine::LogCaptureTest
{
};

TEST_F(Gradient1DPresetTest, ReadsItsGradientAsAnInlinePolymorphicValue)
{
    Engine::TypeRegistry types;
    Engine::RegisterPlatformTypes(types);
    types.AddModule(Engine::ModuleInfo{"data", "Vesk.Data", false, {}});
    RegisterValueTypes(types);
    EXPECT_TRUE(types.Validate().empty());

    Engine::AssetDatabase database("unused");
    const auto preset = Engine::MakeObject<Gradient1DPreset>();
    Engine::AssetLoadContext context(database, types, "presets/Health.json", preset);
    context.ReadFieldsOf(*preset, Engine::ParseJson(R"({"_Gradient":{
        "$type":"Vesk.DataStructures.Gradients.GradientMultiKey1D",
        "_Keys":[{"_Color":{"r":0,"g":0,"b":1,"a":1},"_Position":0},{"_Color":{"r":1,"g":1,"b":1,"a":1},"_Position":1}]}})"));
    EXPECT_FALSE(context.HasErrors());
    ASSERT_NE(preset->Gradient(), nullptr);
    // Halfway from blue to white: red and green reach 0.5 while blue stays 1.
    ExpectColor(preset->Gradient()->Evaluate(0.5f), Color(0.5f, 0.5f, 1.0f, 1.0f));

    const auto kept = Engine::MakeObject<Gradient1DPreset>();
    Engine::AssetLoadContext badContext(database, types, "presets/Broken.json", kept);
    // The colour is text instead of an object. The list names one key, so the count of 2 checked
    // below cannot come from this JSON.
    badContext.ReadFieldsOf(*kept, Engine::ParseJson(R"({"_Gradient":{
        "$type":"Vesk.DataStructures.Gradients.GradientMultiKey1D","_Keys":[{"_Color":"red","_Position":0}]}})"));
    EXPECT_TRUE(badContext.HasErrors());
    ASSERT_NE(kept->Gradient(), nullptr);
    EXPECT_EQ(kept->Gradient()->Keys().size(), 2u); // a bad key list leaves the default keys
}

} // namespace
} // namespace Vesk::DataStructures::Gradients::GradientTests
