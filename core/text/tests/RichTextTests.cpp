/*
 * Checks how RichText values are built, shared and rendered. Values are combined with "/" and "+",
 * and rendering turns the result into one string. Copies share their content, so several tests
 * look at what an append does to other copies, to default values and to the presets. The last
 * group covers the static string buffer used for rendering, whose settings apply to the whole
 * program and are therefore reset after each of those tests.
 */
#include "core/text/RichText.h"

#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "core/text/HT.h"

using namespace Vesk::Core::Debugging::HtmlBuilder;

TEST(RichTextTest, RendersTheDocumentedShapes)
{
    struct Case
    {
        // Printed when a row fails, since many expected texts look alike.
        const char* name;
        RichText value;
        std::string expected;
    };
    // Chained "/" works from left to right: the first tag ends up innermost, so UNDERLINE then
    // ITALIC gives "<i><u>a</u></i>". A preset with only a suffix adds its text after what is
    // there, as with the newline and tab. In the last row the left value keeps its own suffix at
    // the end, so "x" lands before "!".
    const std::vector<Case> cases = {
        {"bold", HT::Bold("a"), "<b>a</b>"},
        {"red of bold", HT::Red(HT::Bold("a")), "<color=#ff0000ff><b>a</b></color>"},
        {"bold plus italic", HT::Bold("a") + HT::Italic("b"), "<b>a</b><i>b</i>"},
        {"text plus bold", "x" + HT::Bold("a"), "x<b>a</b>"},
        {"string plus bold", std::string("x") + HT::Bold("a"), "x<b>a</b>"},
        {"bold plus text", HT::Bold("a") + "y", "<b>a</b>y"},
        {"square brackets", HT::BctSquare("a"), "[a]"},
        {"space", HT::Space("a"), "a "},
        {"empty preset", RichText::EMPTY, ""},
        {"default value", RichText(), ""},
        {"leaf", RichText("plain"), "plain"},
        {"tag alone", RichText("<b>", "</b>"), "<b></b>"},
        {"one-item composite", RichText::Composite(HT::Bold("a")), "<b>a</b>"},
        {"text slash tag", "a" / RichText::UNDERLINE / RichText::ITALIC, "<i><u>a</u></i>"},
        {"later leaf follows", HT::Bold("a") / RichText::NEW_LINE / RichText::TAB, "<b>a</b>\n\t"},
        {"nested composites", HT::Green(HT::Bold("a") + HT::Italic("b")), "<color=#008000ff><b>a</b><i>b</i></color>"},
        {"items come before the own suffix", RichText("", "!") / RichText("x"), "x!"},
    };
    for (const Case& testCase : cases)
        EXPECT_EQ(testCase.value.ToString(), testCase.expected) << testCase.name;
}

TEST(RichTextTest, AppendingAfterTheFactReachesEveryCopy)
{
    RichText bold = HT::Bold("a");
    const RichText copy = bold;
    // The "+" appends to bold itself and does not work on a separate copy. The earlier copy shares
    // that content and changes too, even though it is const. Code that needs two different endings
    // must build the start twice.
    const RichText result = bold + "y";
    EXPECT_EQ(result.ToString(), "<b>a</b>y");
    EXPECT_EQ(bold.ToString(), "<b>a</b>y");
    EXPECT_EQ(copy.ToString(), "<b>a</b>y");
}

TEST(RichTextTest, DefaultValueIgnoresAppends)
{
    // A default value has no item list at all, so there is nowhere to store an append. Adding text
    // or applying BOLD is silently ignored and it still renders as empty. RichText::EMPTY differs:
    // it has a list, which is merely empty.
    RichText none;
    none.Add(RichText("x"));
    EXPECT_EQ((none / RichText::BOLD).ToString(), "");
    EXPECT_FALSE(none.Prefix().has_value());
    EXPECT_FALSE(none.Suffix().has_value());
    EXPECT_EQ(none.Items(), nullptr);
}

TEST(RichTextTest, WrappersLeavePresetsUntouched)
{
    // The results are dropped because only the side effects matter. Appends reach every copy, so a
    // wrapper that added its text to a shared preset would make that text appear in later uses of
    // the preset.
    HT::Bold("a");
    HT::Red(HT::Bold("b") + "c");
    for (const RichText* preset : {&RichText::BOLD, &RichText::RED, &RichText::EMPTY})
        EXPECT_TRUE(preset->Items()->empty());
    // With no items the preset renders as its bare tag pair.
    EXPECT_EQ(RichText::BOLD.ToString(), "<b></b>");
}

TEST(RichTextTest, PresetsHaveTheirTexts)
{
    struct Case
    {
        const RichText& preset;
        // Null means that the optional must be absent, which is not the same as an empty string.
        const char* prefix; // null for none
        const char* suffix;
    };
    const std::vector<Case> cases = {
        {RichText::EMPTY, nullptr, nullptr},      {RichText::BOLD, "<b>", "</b>"},
        {RichText::ITALIC, "<i>", "</i>"},        {RichText::UNDERLINE, "<u>", "</u>"},
        {RichText::STRIKETHROUGH, "<s>", "</s>"}, {RichText::SPACE, nullptr, " "},
        {RichText::SLASH, nullptr, "/"},          {RichText::BACKSLASH, nullptr, "\\"},
        {RichText::NEW_LINE, nullptr, "\n"},      {RichText::TAB, nullptr, "\t"},
        {RichText::ROUND_BRACKET, "(", ")"},      {RichText::CURLY_BRACKET, "{", "}"},
        {RichText::SQUARE_BRACKET, "[", "]"},     {RichText::ANGLE_BRACKET, "<", ">"},
    };
    for (const Case& testCase : cases)
    {
        // Presets carry no name, so the suffix identifies the failing row. EMPTY is the only row
        // without one.
        SCOPED_TRACE(testCase.suffix ? testCase.suffix : "EMPTY");
        EXPECT_EQ(testCase.preset.Prefix().has_value(), testCase.prefix != nullptr);
        if (testCase.prefix)
        {
            EXPECT_EQ(*testCase.preset.Prefix(), testCase.prefix);
        }
        EXPECT_EQ(testCase.preset.Suffix().has_value(), testCase.suffix != nullptr);
        if (testCase.suffix)
        {
            EXPECT_EQ(*testCase.preset.Suffix(), testCase.suffix);
        }
        // Every preset must have an item list, even when it is empty; a default value returns null
        // here.
        ASSERT_NE(testCase.preset.Items(), nullptr);
    }
}

TEST(RichTextTest, ColourPresetsAreColourTags)
{
    // AQUA and CYAN share one code, as do FUCHSIA and MAGENTA, so the colour printed on a failure
    // does not tell those pairs apart.
    const std::vector<std::pair<const RichText*, const char*>> cases = {
        {&RichText::AQUA, "#00ffffff"},      {&RichText::BLACK, "#000000ff"},  {&RichText::BLUE, "#0000ffff"},
        {&RichText::BROWN, "#a52a2aff"},     {&RichText::CYAN, "#00ffffff"},   {&RichText::DARKBLUE, "#0000a0ff"},
        {&RichText::FUCHSIA, "#ff00ffff"},   {&RichText::GREEN, "#008000ff"},  {&RichText::GREY, "#808080ff"},
        {&RichText::LIGHTBLUE, "#add8e6ff"}, {&RichText::LIME, "#00ff00ff"},   {&RichText::MAGENTA, "#ff00ffff"},
        {&RichText::MAROON, "#800000ff"},    {&RichText::NAVY, "#000080ff"},   {&RichText::OLIVE, "#808000ff"},
        {&RichText::ORANGE, "#ffa500ff"},    {&RichText::PURPLE, "#800080ff"}, {&RichText::RED, "#ff0000ff"},
        {&RichText::SILVER, "#c0c0c0ff"},    {&RichText::TEAL, "#008080ff"},   {&RichText::WHITE, "#ffffffff"},
        {&RichText::YELLOW, "#ffff00ff"},
    };
    for (const auto& [preset, colour] : cases)
    {
        EXPECT_EQ(preset->Prefix(), std::string("<color=") + colour + ">") << colour;
        EXPECT_EQ(preset->Suffix(), "</color>") << colour;
    }
}

TEST(RichTextTest, TagMakers)
{
    EXPECT_EQ(("a" / RichText::Color("red")).ToString(), "<color=red>a</color>");
    // The default here is 25, while HT::Size uses 12.
    EXPECT_EQ(("a" / RichText::Size()).ToString(), "<size=25>a</size>");
    // Numbers are written as given, without a lower limit.
    EXPECT_EQ(("a" / RichText::Size(-3)).ToString(), "<size=-3>a</size>");
    EXPECT_EQ(("a" / RichText::Size("150%")).ToString(), "<size=150%>a</size>");
    const RichText sprite = RichText::TMPSprite("coin", "#FFFFFFFF");
    // The whole sprite tag is held as a suffix, so it is placed after the text it is applied to.
    EXPECT_FALSE(sprite.Prefix().has_value());
    EXPECT_EQ(sprite.ToString(), "<sprite name=\"coin\" color=#FFFFFFFF>");
}

TEST(RichTextTest, ConvertsToTextAndFormatsRendered)
{
    // Relies on the implicit conversion to std::string, which renders the value.
    const std::string text = HT::Italic("i");
    EXPECT_EQ(text, "<i>i</i>");
    EXPECT_EQ(fmt::format("[{}]", HT::Bold("a")), "[<b>a</b>]");
    // Starts with old content to show that ToString(buffer) replaces it instead of appending. The
    // rendered text is also returned.
    std::string buffer = "stale";
    EXPECT_EQ(HT::Bold("own").ToString(buffer), "<b>own</b>");
    EXPECT_EQ(buffer, "<b>own</b>");
}

// Restores the static buffer settings after each test, so that a changed setting cannot leak into
// the next one.
class RichTextCacheTest : public ::testing::Test
{
protected:
    void TearDown() override
    {
        // These values must match the defaults that DefaultsAndCachedBuffer expects. If a default
        // changes, update both places, or the result will depend on test order.
        RichText::SetCacheStringBuilder(true);
        RichText::SetCachedStringBuilderMinCapacity(512);
        RichText::SetStringBuilderMinCapacity(256);
    }
};

TEST_F(RichTextCacheTest, DefaultsAndCachedBuffer)
{
    EXPECT_TRUE(RichText::CacheStringBuilder());
    EXPECT_EQ(RichText::CachedStringBuilderMinCapacity(), 512);
    EXPECT_EQ(RichText::StringBuilderMinCapacity(), 256);
    // Rendering is what creates the buffer, so this call must come before the two checks on it.
    HT::Bold("a").ToString();
    EXPECT_TRUE(RichText::HasCachedStringBuilder());
    EXPECT_GE(RichText::CachedStringBuilderCapacity(), 512u);
}

TEST_F(RichTextCacheTest, CachingOffUsesFreshBuffersAndOnMakesANewCache)
{
    // Renders once so that a buffer exists; otherwise the next check could not show that switching
    // caching off drops it.
    HT::Bold("a").ToString();
    RichText::SetCacheStringBuilder(false);
    EXPECT_FALSE(RichText::HasCachedStringBuilder());
    const RichText value = HT::Red(HT::Bold("a"));
    const std::string first = value.ToString();
    // A second render without the cache must give the same text and must not leave a buffer
    // behind.
    const std::string second = value.ToString();
    EXPECT_EQ(first, second);
    EXPECT_EQ(first, "<color=#ff0000ff><b>a</b></color>");
    EXPECT_FALSE(RichText::HasCachedStringBuilder());

    RichText::SetCacheStringBuilder(true);
    // Switching caching on creates nothing yet; the buffer appears with the next render.
    EXPECT_FALSE(RichText::HasCachedStringBuilder());
    EXPECT_EQ(value.ToString(), first);
    EXPECT_TRUE(RichText::HasCachedStringBuilder());
}

TEST_F(RichTextCacheTest, LargerMinimumDropsASmallerCache)
{
    HT::Bold("a").ToString();
    // The real capacity may be above the minimum, so it is measured. A minimum equal to it keeps
    // the buffer, and one that is 1000 larger drops it.
    const size_t capacity = RichText::CachedStringBuilderCapacity();
    RichText::SetCachedStringBuilderMinCapacity(static_cast<int32_t>(capacity));
    EXPECT_TRUE(RichText::HasCachedStringBuilder());
    RichText::SetCachedStringBuilderMinCapacity(static_cast<int32_t>(capacity) + 1000);
    EXPECT_FALSE(RichText::HasCachedStringBuilder());
    EXPECT_EQ(HT::Bold("a").ToString(), "<b>a</b>");
    // The render above had to build a new buffer that meets the raised minimum.
    EXPECT_GE(RichText::CachedStringBuilderCapacity(), capacity + 1000);
}
