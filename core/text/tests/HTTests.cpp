/*
 * Checks the HT helpers by comparing their rendered markup with exact strings. The first test
 * takes its expected text from the RichText presets, so it proves that a helper and its preset
 * agree, while the presets' own texts are checked elsewhere. The remaining tests use literal
 * strings for nested values, colours, sizes, sprites and the conversion of float channels to hex.
 */
#include "core/text/HT.h"

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

using namespace Vesk::Core::Debugging::HtmlBuilder;

TEST(HTTest, EveryWrapperUsesItsPreset)
{
    using Wrapper = RichText (*)(const std::string&);
    struct Case
    {
        Wrapper wrap;
        // Held by reference, so the table points at the shared presets themselves.
        const RichText& preset;
    };
    const std::vector<Case> cases = {
        {&HT::Bold, RichText::BOLD},
        {&HT::Italic, RichText::ITALIC},
        {&HT::Underline, RichText::UNDERLINE},
        {&HT::Strikethrough, RichText::STRIKETHROUGH},
        {&HT::BctRound, RichText::ROUND_BRACKET},
        {&HT::BctCurly, RichText::CURLY_BRACKET},
        {&HT::BctSquare, RichText::SQUARE_BRACKET},
        {&HT::BctAngle, RichText::ANGLE_BRACKET},
        {&HT::Space, RichText::SPACE},
        {&HT::Slash, RichText::SLASH},
        {&HT::Backslash, RichText::BACKSLASH},
        {&HT::NewLine, RichText::NEW_LINE},
        {&HT::Aqua, RichText::AQUA},
        {&HT::Black, RichText::BLACK},
        {&HT::Blue, RichText::BLUE},
        {&HT::Brown, RichText::BROWN},
        {&HT::Cyan, RichText::CYAN},
        {&HT::Darkblue, RichText::DARKBLUE},
        {&HT::Fuchsia, RichText::FUCHSIA},
        {&HT::Green, RichText::GREEN},
        {&HT::Grey, RichText::GREY},
        {&HT::Lightblue, RichText::LIGHTBLUE},
        {&HT::Lime, RichText::LIME},
        {&HT::Magenta, RichText::MAGENTA},
        {&HT::Maroon, RichText::MAROON},
        {&HT::Navy, RichText::NAVY},
        {&HT::Olive, RichText::OLIVE},
        {&HT::Orange, RichText::ORANGE},
        {&HT::Purple, RichText::PURPLE},
        {&HT::Red, RichText::RED},
        {&HT::Silver, RichText::SILVER},
        {&HT::Teal, RichText::TEAL},
        {&HT::White, RichText::WHITE},
        {&HT::Yellow, RichText::YELLOW},
    };
    for (const Case& testCase : cases)
    {
        // Presets such as SPACE have no prefix, so "x" is expected to become "x ". The suffix is
        // dereferenced unchecked: a preset without one, such as EMPTY, cannot join this table.
        const std::string expected = testCase.preset.Prefix().value_or("") + "x" + *testCase.preset.Suffix();
        EXPECT_EQ(testCase.wrap("x").ToString(), expected);
    }
}

TEST(HTTest, RichTextOverloadWrapsEverythingSoFar)
{
    const RichText value = HT::Bold("a") + HT::Italic("b");
    // The result is dropped on purpose. Wrapping changes the content that value shares, so value
    // itself renders underlined although it is const.
    HT::Underline(value);
    EXPECT_EQ(value.ToString(), "<u><b>a</b><i>b</i></u>");
    EXPECT_EQ(HT::Backslash(HT::Slash("p")).ToString(), "p/\\");
}

TEST(HTTest, ColourSizeAndSprite)
{
    struct Case
    {
        RichText value;
        const char* expected;
    };
    // Float channels become two hex digits each: 0.5 * 255 = 127.5 rounds to 128, which is 80. A
    // zero alpha is still written, as 00. Sprites follow the text instead of enclosing it.
    const std::vector<Case> cases = {
        {HT::Color("a", "#12ab34ff"), "<color=#12ab34ff>a</color>"},
        {HT::Color(HT::Bold("a"), "red"), "<color=red><b>a</b></color>"},
        {HT::Color("a", Engine::Color(1.0f, 0.5f, 0.0f, 1.0f)), "<color=#FF8000FF>a</color>"},
        {HT::Color(std::string("a"), Engine::Color(0.0f, 0.0f, 1.0f, 0.0f)), "<color=#0000FF00>a</color>"},
        {HT::Size("a"), "<size=12>a</size>"},
        {HT::Size("a", 30), "<size=30>a</size>"},
        {HT::Size(HT::Bold("a"), "150%"), "<size=150%><b>a</b></size>"},
        {HT::TMPSprite("gold ", "coin", "#FFD700FF"), "gold <sprite name=\"coin\" color=#FFD700FF>"},
        {HT::TMPSprite(HT::Bold("x"), "gem", Engine::Color(1.0f, 1.0f, 1.0f, 1.0f)),
         "<b>x</b><sprite name=\"gem\" color=#FFFFFFFF>"},
    };
    for (const Case& testCase : cases)
        EXPECT_EQ(testCase.value.ToString(), testCase.expected);
}

TEST(HTTest, EngineColourChannelsAreClampedAndRounded)
{
    // 2.0 is clamped to FF, -1.0 to 00, and 0.2 * 255 = 51 gives 33.
    EXPECT_EQ(HT::ToHex(Engine::Color(2.0f, -1.0f, 0.2f, 1.0f)), "#FF0033FF");
}
