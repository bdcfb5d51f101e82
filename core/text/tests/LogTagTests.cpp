/*
 * Checks the bracketed caller tags made by Log::I, the fixed-width fitting behind them, the LogCP
 * colour presets and the Emoji constants. The tag tests feed objects, pointers and plain strings
 * through the overloads and compare the rendered text. The width rules are then tested directly on
 * EnsureConstantLength, including the widths it rejects.
 */
#include "core/text/Log.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/text/Emoji.h"
#include "core/text/HT.h"
#include "core/text/LogCP.h"
#include "platform/diagnostics/Exceptions.h"
#include "platform/object/Object.h"
#include "platform/text/Utf8.h"

using namespace Vesk::Core::Debugging::HtmlBuilder;

namespace Sample
{
// Serves as the static type in the tests, so a tag can be asked for through a base reference or an
// empty base pointer.
class AGame : public Engine::Object
{
};
// The 12-letter name is long enough to be cut at width 8 and short enough to be padded at width
// 16.
class CogfrontGame : public AGame
{
};
} // namespace Sample

TEST(LogTagTest, CallerTags)
{
    auto game = Engine::MakeObject<Sample::CogfrontGame>();
    // Refers to the derived object through its base. The expected tags say CogfrontGame, so the
    // name must come from the runtime type.
    const Sample::AGame& asBase = *game;
    const EditorSkinColorHtmlTagPreset& preset = LogCP::Red();
    struct Case
    {
        RichText tag;
        const char* expected;
    };
    // The width includes the two brackets. Width 8 leaves 6 characters, so CogfrontGame becomes
    // "Cogfr+"; width 16 leaves 14, so two spaces are added. Passing a colour preset must not
    // change the rendered text.
    const std::vector<Case> cases = {
        {Log::I(asBase), "[CogfrontGame] "},
        {Log::I(game), "[CogfrontGame] "},
        {Log::I(game.get(), 8), "[Cogfr+] "},
        {Log::I(asBase, "Awake"), "[CogfrontGame] Awake "},
        {Log::I(asBase, preset), "[CogfrontGame] "},
        {Log::I(asBase, 16, preset), "[CogfrontGame  ] "},
        {Log::I(asBase, "Awake", preset), "[CogfrontGame] Awake "},
        {Log::I("Saving"), "[Saving] "},
        {Log::I(std::string("Saving"), 10), "[Saving  ] "},
        {Log::I("Saving", "Flush"), "[Saving] Flush "},
        {Log::I("Saving", preset), "[Saving] "},
        {Log::I("Saving", 10, preset), "[Saving  ] "},
        {Log::I("Saving", "Flush", preset), "[Saving] Flush "},
    };
    for (const Case& testCase : cases)
    {
        EXPECT_EQ(testCase.tag.ToString(), testCase.expected);
        // The tag must carry no prefix of its own, with or without a colour preset.
        EXPECT_FALSE(testCase.tag.Prefix().has_value()) << testCase.expected;
    }
}

TEST(LogTagTest, NullCallerFails)
{
    // An empty pointer has no object to name, so the call must throw instead of returning a
    // placeholder tag.
    EXPECT_THROW(Log::I(Engine::Ptr<Sample::AGame>()), Engine::NullReferenceException);
}

TEST(LogTagTest, EnsureConstantLength)
{
    struct Case
    {
        const char* text;
        int constantLength;
        const char* expected;
    };
    // The result has constantLength - 2 characters. Shorter texts are padded with spaces; longer
    // ones lose their end and get "+" as the last character, so "ab" at 3 leaves only "+".
    // Characters are counted, not bytes: the accented four-letter word fits exactly at 6 although
    // it takes six bytes in UTF-8.
    const std::vector<Case> cases = {
        {"AGame", 8, "AGame "},
        {"GlobalEventAggregator", 8, "Globa+"},
        {"Loader", 8, "Loader"},
        {"", 5, "   "},
        {"ab", 3, "+"},
        {"a", 3, "a"},
        {"", 2, ""},
        {"\u00e9t\u00e9s", 6, "\u00e9t\u00e9s"},
        {"\u00e9t\u00e9s!", 5, "\u00e9t+"},
    };
    for (const Case& testCase : cases)
        EXPECT_EQ(Log::EnsureConstantLength(testCase.text, testCase.constantLength), testCase.expected)
            << testCase.text << " at " << testCase.constantLength;
    // Nine letters in a width of 12 - 2 = 10 need one space of padding.
    EXPECT_EQ(Engine::Utf8Length(Log::EnsureConstantLength("Inventory", 12)), 10u);
}

TEST(LogTagTest, ShortConstantLengthFailsForLongerTexts)
{
    // A width of 2 leaves no room even for the "+", so any non-empty text fails, while the empty
    // text passes in the table above. Below 2 the empty text fails as well.
    EXPECT_THROW(Log::EnsureConstantLength("a", 2), Engine::ArgumentException);
    EXPECT_THROW(Log::EnsureConstantLength("abc", 1), Engine::ArgumentException);
    EXPECT_THROW(Log::EnsureConstantLength("", 1), Engine::ArgumentException);
}

TEST(LogTagTest, PaletteOfLogColours)
{
    struct Case
    {
        const EditorSkinColorHtmlTagPreset& preset;
        const char* light;
        const char* dark;
    };
    const std::vector<Case> cases = {
        {LogCP::Yellow(), "#948200", "#FFFA5C"}, {LogCP::Red(), "#820003", "#FF5947"},
        {LogCP::Blue(), "#001C82", "#757AF0"},   {LogCP::Green(), "#057800", "#00CC05"},
        {LogCP::Cyan(), "#008C91", "#00DBDB"},   {LogCP::Magenta(), "#8C0096", "#E04FE0"},
        {LogCP::Orange(), "#FAA320", "#FAA320"}, {LogCP::Purple(), "#7A22F5", "#7A22F5"},
    };
    for (const Case& testCase : cases)
    {
        EXPECT_EQ(testCase.preset.LightColor.Prefix(), std::string("<color=") + testCase.light + ">");
        EXPECT_EQ(testCase.preset.DarkColor.Prefix(), std::string("<color=") + testCase.dark + ">");
        // In the test run Color() is expected to resolve to the dark variant.
        EXPECT_EQ(testCase.preset.Color().Prefix(), testCase.preset.DarkColor.Prefix());
    }
    // Repeated calls must return the same object, not a new one per call.
    EXPECT_EQ(&LogCP::Red(), &LogCP::Red());

    // A preset can also be built from two ready tags, light first and dark second. Color()
    // therefore gives the blue one here.
    const EditorSkinColorHtmlTagPreset fromTags(RichText::RED, RichText::BLUE);
    EXPECT_EQ(("a" / fromTags.Color()).ToString(), "<color=#0000ffff>a</color>");
}

TEST(LogTagTest, EmojiCodePoints)
{
    struct Case
    {
        const char* text;
        // Compared after decoding, so a wrong character shows up as a differing code point. The
        // last two entries are whole sequences, in which the order and the spaces count too.
        std::u32string codePoints;
    };
    const std::vector<Case> cases = {
        {Emoji::Love, U"\u2764"},
        {Emoji::CrossMarkOk, U"\u2714"},
        {Emoji::CrossMarkNo, U"\u2718"},
        {Emoji::Biohazard, U"\u2623"},
        {Emoji::Radioactive, U"\u2622"},
        {Emoji::Skull, U"\u2620"},
        {Emoji::WhiteStar, U"\u2606"},
        {Emoji::BlackStar, U"\u2605"},
        {Emoji::ArrowLeft, U"\u2190"},
        {Emoji::ArrowRight, U"\u2192"},
        {Emoji::ArrowUp, U"\u2191"},
        {Emoji::ArrowDown, U"\u2193"},
        {Emoji::TradeMark, U"\u2122"},
        {Emoji::Sniper, {0x28, 0x3000, 0x2D, 0x5F, 0xFF65, 0x29, 0x20, 0xFE3B, 0x30C7, 0x2550, 0x4E00, 0x20, 0x25B8}},
        {Emoji::Bug, {0xAF, 0x5C, 0x5F, 0x28, 0x30C4, 0x29, 0x5F, 0x2F, 0xAF}},
    };
    for (const Case& testCase : cases)
        EXPECT_EQ(Engine::DecodeUtf8(std::string_view(testCase.text)), testCase.codePoints);
}
