/*
 * Checks the inspector helpers and attribute types as plain objects, without an editor. The cases
 * cover the colour fallback, prefix splitting, merging of group declarations, table settings and
 * the hidden member list. Merges are checked on both participants, because combining writes to
 * each of them. Within the group test the objects are reused, so the order of its merges matters.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/diagnostics/Exceptions.h"
#include "utils/inspector/CollectionAttributes.h"
#include "utils/inspector/DrawerAttributes.h"
#include "utils/inspector/EditorIconsUtils.h"
#include "utils/inspector/GroupAttributes.h"
#include "utils/inspector/HideInheritedMembersAttribute.h"
#include "utils/inspector/InspectorColors.h"

namespace InspectorExtensionsTestSupport
{

using namespace Vesk::External::InspectorExtensions;

TEST(InspectorColorsTest, RainbowColoursSpreadTheHuesAndFallBackToRed)
{
    // The three rejected inputs: a count below 1, a negative index, and an index equal to the
    // count.
    EXPECT_EQ(InspectorColors::GetRainbowColor(0, 0), InspectorColors::Red);
    EXPECT_EQ(InspectorColors::GetRainbowColor(-1, 3), InspectorColors::Red);
    EXPECT_EQ(InspectorColors::GetRainbowColor(3, 3), InspectorColors::Red);
    Engine::Color first = InspectorColors::GetRainbowColor(0, 3);
    EXPECT_FLOAT_EQ(first.r, 1.0f);
    // At saturation 0.95 and value 1 the weakest component is 1 - 0.95 = 0.05; the tolerance
    // absorbs rounding in the conversion.
    EXPECT_NEAR(first.g, 0.05f, 1e-5f);
    EXPECT_FLOAT_EQ(first.a, 1.0f);
    Engine::Color second = InspectorColors::GetRainbowColor(1, 3); // hue 1/3: green
    EXPECT_FLOAT_EQ(second.g, 1.0f);
    EXPECT_LT(second.r, 0.1f);
}

TEST(EditorIconsUtilsTest, PrefixesSplitIconNamesInOrder)
{
    struct Case
    {
        const char* name;
        bool matches;
        EditorIconsBundle bundle;
        // Null where no prefix fits and no rest is expected.
        const char* rest;
    };
    const Case cases[] = {
        {"cn_gear", true, EditorIconsBundle::Custom, "gear"},
        {"fa_star", true, EditorIconsBundle::FontAwesome, "star"},
        {"ed_folder", true, EditorIconsBundle::Builtin, "folder"},
        {"star", false, EditorIconsBundle::Builtin, nullptr},
    };
    for (const Case& c : cases)
    {
        // Both outputs start with values that the unmatched "star" case must replace, which shows
        // that a miss resets them.
        EditorIconsBundle bundle = EditorIconsBundle::FontAwesome;
        std::optional<std::string> rest = "stale";
        EXPECT_EQ(EditorIconsUtils::TryMatchPrefix(c.name, bundle, rest), c.matches) << c.name;
        EXPECT_EQ(bundle, c.bundle) << c.name;
        EXPECT_EQ(rest.has_value(), c.rest != nullptr) << c.name;
        // EXPECT failures do not end the test, so the optional is checked again before it is
        // dereferenced.
        if (c.rest != nullptr && rest)
        {
            EXPECT_EQ(*rest, c.rest);
        }
    }
    // 3 matches none of the bundles that GetPrefix handles.
    EXPECT_THROW(EditorIconsUtils::GetPrefix(static_cast<EditorIconsBundle>(3)), Engine::ArgumentOutOfRangeException);
    ScriptIconAttribute icon("fa_cog");
    EXPECT_EQ(icon.Bundle, EditorIconsBundle::FontAwesome);
    EXPECT_EQ(icon.IconName, "cog");
}

TEST(GroupAttributesTest, DeclarationsOfOneGroupShareColourSpacesAndLabels)
{
    EnhancedBoxGroupAttribute plain("Group", true, false);
    plain.SpaceBefore = 4.0f;
    // Float arguments select the colour constructor; the other overload takes bools in these
    // places.
    EnhancedBoxGroupAttribute coloured("Group", 1.0f, 0.0f, 0.0f);
    coloured.ShowLabel = false;
    coloured.CenterLabel = true;
    coloured.SpaceAfter = 2.0f;
    plain.CombineValuesWith(coloured);
    for (const EnhancedBoxGroupAttribute* group : {&plain, &coloured})
    {
        EXPECT_TRUE(group->HasColorDefined);
        EXPECT_EQ(group->DefaultColor, Engine::Color(1.0f, 0.0f, 0.0f, 1.0f));
        // The larger space wins on each side: max(4, 0) above and max(0, 2) below.
        EXPECT_EQ(group->SpaceBefore, 4.0f);
        EXPECT_EQ(group->SpaceAfter, 2.0f);
        EXPECT_FALSE(group->ShowLabel);
        EXPECT_TRUE(group->CenterLabel);
    }

    // The bool selects the overload that sets Expanded; a float in its place would be the order.
    EnhancedFoldoutGroupAttribute expanded("Folded", true);
    EnhancedFoldoutGroupAttribute unset("Folded");
    unset.Bold = true;
    expanded.CombineValuesWith(unset);
    // An empty optional never equals true, so this also proves that the state was copied over.
    EXPECT_EQ(unset.Expanded, true);
    EXPECT_TRUE(expanded.Bold);
    EXPECT_EQ(EnhancedFoldoutGroupAttribute().GroupID, "_DefaultFoldoutGroup");

    // Both sides now have a state, and the argument's false must win over the true held so far.
    EnhancedFoldoutGroupAttribute other("Folded", false);
    expanded.CombineValuesWith(other);
    EXPECT_EQ(expanded.Expanded, false);
    // The box group has carried a colour since the first merge, so a missing kind check would show
    // up here as a defined colour.
    expanded.CombineValuesWith(plain); // another kind: nothing changes
    EXPECT_FALSE(expanded.HasColorDefined);
}

TEST(TableListAttributeTest, ScrollHeightAndPagingSettings)
{
    EnhancedTableListAttribute table;
    table.MaxScrollViewHeight = 100;
    EXPECT_EQ(table.ScrollViewHeight(), 100);
    // The single setter must move both limits, replacing the maximum of 100 set above.
    table.SetScrollViewHeight(200);
    EXPECT_EQ(table.MinScrollViewHeight, 200);
    EXPECT_EQ(table.MaxScrollViewHeight, 200);
    EXPECT_FALSE(table.ShowPagingHasValue());
    table.SetNumberOfItemsPerPage(5);
    EXPECT_EQ(table.ShowPaging, true);

    EnhancedTableColumnAttribute column;
    column.SetWidth(80);
    EXPECT_FALSE(column.Resizable);
    ExchangeableScriptTypeAttribute types("Types", true);
    EXPECT_EQ(types.CustomTypesGetter, "Types");
    EXPECT_TRUE(types.BaseTypeGetter.empty());
}

TEST(HideInheritedMembersAttributeTest, TheHiddenNamesAreThoseGivenUntilReplaced)
{
    Vesk::Utils::HideInheritedMembersAttribute hidden({"_Enabled", "_Name"});
    EXPECT_EQ(hidden.MemberNames(), (std::vector<std::string>{"_Enabled", "_Name"}));
    // Setting replaces the whole list rather than adding to it.
    hidden.SetMemberNames({"_Tag"});
    EXPECT_EQ(hidden.MemberNames(), std::vector<std::string>{"_Tag"});
}

} // namespace InspectorExtensionsTestSupport
