/*
 * Exercises presets on their own, without switchers or scene objects: storing and finding values
 * by id, refusing values of another kind, copying, equality and sort order. Each test builds its
 * own presets and ids, so none depends on another.
 */
#include <gtest/gtest.h>

#include "platform/render/Sprite.h"
#include "presentation/visualpresets/VisualPresets.h"

namespace VisualPresetTestSupport
{

using namespace Engine;
using namespace Vesk::VisualPresets;
using Vesk::Localization::LocalizedString;

const Color kRed(1.0f, 0.0f, 0.0f, 1.0f);
const Color kWhite(1.0f, 1.0f, 1.0f, 1.0f);

TEST(VisualPresetTest, SetAddsAnElementWithTheValueAndCreateElementAloneIsWhite)
{
    ColorVisualPreset preset;
    EXPECT_EQ(preset.Elements(), nullptr);
    auto id = MakeObject<ColorVisualID>();
    preset.Set(id, kRed);
    ASSERT_EQ(preset.ElementsCount(), 1);
    EXPECT_EQ(preset.Elements()->front()->PresetValue(), kRed);
    // CreateElement hands back a white element without adding it, and setting the same id again
    // overwrites: the count is still 1 below.
    EXPECT_EQ(preset.CreateElement(id)->PresetValue(), kWhite);
    preset.Set(id, kWhite);
    EXPECT_EQ(preset.ElementsCount(), 1);
}

TEST(VisualPresetTest, IdsMatchByAssetIdentityAndNoIdMatchesTheFirstUnsetElement)
{
    ColorVisualPreset preset;
    auto id = MakeObject<ColorVisualID>();
    // Both ids carry the same save id, yet the twin finds nothing, so the match is on the object
    // itself.
    id->SetSaveID("same");
    auto twin = MakeObject<ColorVisualID>();
    twin->SetSaveID("same");
    preset.Set(id, kRed);
    preset.Set(nullptr, kWhite);
    Any value;
    EXPECT_FALSE(preset.TryGet(twin, value));
    // A failed lookup leaves the output empty.
    EXPECT_TRUE(value.IsNull());
    ASSERT_TRUE(preset.TryGet(nullptr, value));
    EXPECT_EQ(value.As<Color>(), kWhite);
    ASSERT_TRUE(preset.TryGet(id, value));
    EXPECT_EQ(value.As<Color>(), kRed);
}

TEST(VisualPresetTest, TrySetRefusesOtherIdOrValueKinds)
{
    auto stringID = MakeObject<StringVisualID>();
    auto localized = MakeObject<LocalizedString>("Menu/Play");
    StringVisualPreset strings;
    LocalizedStringVisualPreset localizedStrings;
    // The id fits both presets; the kind of value alone decides which one accepts it.
    EXPECT_FALSE(strings.TrySet(stringID, Any(localized)));
    EXPECT_TRUE(localizedStrings.TrySet(stringID, Any(localized)));
    EXPECT_FALSE(localizedStrings.TrySet(stringID, Any()));
    EXPECT_FALSE(strings.TrySet(MakeObject<ColorVisualID>(), Any(std::string("x"))));
    EXPECT_TRUE(strings.TrySet(stringID, Any(std::string("x"))));
    // One element each shows that the refused calls did not leave half-made entries behind.
    EXPECT_EQ(strings.ElementsCount(), 1);
    EXPECT_EQ(localizedStrings.ElementsCount(), 1);
}

TEST(VisualPresetTest, FirstValueCopiesEqualityAndOrder)
{
    SpriteVisualPreset sprites;
    Ptr<Sprite> first;
    EXPECT_FALSE(sprites.TryGetFirstPresetValue(first));
    auto sprite = MakeObject<Sprite>(nullptr, Rect(0.0f, 0.0f, 1.0f, 1.0f));
    sprites.Set(MakeObject<SpriteVisualID>(), sprite);
    ASSERT_TRUE(sprites.TryGetFirstPresetValue(first));
    EXPECT_EQ(first, sprite);

    const auto copy = sprites.GetCopy();
    // Clearing the source must not reach the copy, which keeps its own list.
    sprites.ClearElements();
    EXPECT_EQ(copy->ElementsCount(), 1);
    EXPECT_NE(dynamic_cast<SpriteVisualPreset*>(copy.get()), nullptr);

    ColorVisualPreset colors, otherColors;
    otherColors.Set(MakeObject<ColorVisualID>(), kRed);
    GradientVisualPreset gradients;
    // One preset is empty and the other has an element, yet they are equal: the kind counts, not
    // the contents.
    EXPECT_TRUE(colors.Equals(&otherColors));
    EXPECT_FALSE(colors.Equals(&gradients));
    EXPECT_FALSE(colors.Equals(nullptr));
    // Colours and gradients tie in sort order although they are not equal, so 0 does not mean
    // equality here.
    EXPECT_EQ(colors.CompareTo(&gradients), 0);
    EXPECT_EQ(colors.CompareTo(nullptr), 1);
    EXPECT_LT(StringVisualPreset().CompareTo(&colors), 0);
}

} // namespace VisualPresetTestSupport
