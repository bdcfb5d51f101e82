/*
 * Checks UTF-8 handling at the byte level: counting, decoding, encoding, validation, slicing and
 * simple case mapping. Positions and lengths are in code points, while the literals spell out
 * bytes, so most expectations depend on how many bytes a character takes. Ill-formed input is
 * expected to turn into replacement characters when decoded or sanitized, and to be reported by
 * validation.
 */
#include "platform/text/Utf8.h"

#include <gtest/gtest.h>

#include "platform/diagnostics/Exceptions.h"

using namespace Engine;

TEST(Utf8Test, LengthCountsCodePoints)
{
    struct Case
    {
        const char* Text;
        size_t Length;
    };
    // A cut-off sequence counts once for its valid prefix, so E2 82 is 1. ED A0 80 is 3 because A0
    // may not follow ED, which leaves each byte ill-formed by itself. The literal with FF is split
    // because a hex escape would otherwise swallow the following b as another digit.
    const Case cases[] = {
        {"", 0},
        {"hello", 5},
        {"h\xC3\xA9llo", 5},                                     // héllo
        {"\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82", 6}, // Привет
        {"\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E", 3},             // 日本語
        {"\xF0\x9F\x98\x80!", 2},                                // 😀!
        {"a\xFF"
         "b",
         3},                 // stray byte counts once
        {"\xE2\x82", 1},     // truncated sequence is one replacement
        {"\xED\xA0\x80", 3}, // surrogate: three ill-formed bytes
        {"\xC0\x80", 2},     // overlong NUL
        {"\xF0\x9F\x98", 1}, // truncated emoji
    };
    for (const auto& test : cases)
        EXPECT_EQ(Utf8Length(test.Text), test.Length) << test.Text;
}

TEST(Utf8Test, DecodingReplacesIllFormedPartsAndEncodingRoundTrips)
{
    EXPECT_EQ(DecodeUtf8("a\xFF\xC3\xA9"), (std::u32string{U'a', REPLACEMENT_CHARACTER, U'\u00E9'}));
    EXPECT_EQ(DecodeUtf8("\xF0\x9F\x98\x80"), std::u32string{U'\U0001F600'});
    EXPECT_EQ(EncodeUtf8(U'\U0001F600'), "\xF0\x9F\x98\x80");
    EXPECT_EQ(EncodeUtf8(U'\u20AC'), "\xE2\x82\xAC");
    // Surrogates and values above 0x10FFFF have no UTF-8 form, so both encode as U+FFFD.
    EXPECT_EQ(EncodeUtf8(char32_t{0xD800}), "\xEF\xBF\xBD");
    EXPECT_EQ(EncodeUtf8(char32_t{0x110000}), "\xEF\xBF\xBD");
    const std::string mixed = "Z\xC3\xBC"
                              "rich \xD0\x9C\xD0\xB8\xD1\x80 \xF0\x9F\x98\x80";
    EXPECT_EQ(EncodeUtf8(DecodeUtf8(mixed)), mixed);
    EXPECT_TRUE(IsValidUtf8(mixed));
    // A genuine U+FFFD in the input is valid, so validation cannot simply look for replacement
    // characters in the decoded text.
    EXPECT_TRUE(IsValidUtf8("\xEF\xBF\xBD"));
    EXPECT_FALSE(IsValidUtf8("ok\xC3"));
    // Long ASCII runs are skipped word by word: a bad byte at any place of a word or the tail is still found.
    for (size_t position = 0; position < 20; ++position)
    {
        std::string text(20, 'a');
        text[position] = '\xFF';
        EXPECT_FALSE(IsValidUtf8(text)) << position;
        // The two-byte character makes the text 21 bytes long and at some positions straddles a
        // word boundary, such as bytes 7 and 8 with eight-byte words.
        text.replace(position, 1, "\xC3\xA9");
        EXPECT_TRUE(IsValidUtf8(text)) << position;
    }
    EXPECT_EQ(SanitizeUtf8("ok\xC3"), "ok\xEF\xBF\xBD");
    // At the end of the text the decoder returns a replacement and does not advance, so a loop
    // over it must test the offset itself.
    size_t offset = 3;
    EXPECT_EQ(DecodeUtf8("abc", offset), REPLACEMENT_CHARACTER);
    EXPECT_EQ(offset, 3u);
}

TEST(Utf8Test, SubstringCountsCodePoints)
{
    const std::string text = "\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82 \xD0\xBC\xD0\xB8\xD1\x80"; // Привет мир
    // Code point 7 follows six Cyrillic letters and a space, which is byte 13.
    EXPECT_EQ(Utf8Substring(text, 7, 3), "\xD0\xBC\xD0\xB8\xD1\x80");
    EXPECT_EQ(Utf8Substring(text, 7), "\xD0\xBC\xD0\xB8\xD1\x80");
    EXPECT_EQ(Utf8Substring("h\xC3\xA9llo", 1, 3), "\xC3\xA9ll");
    // A start equal to the length is allowed and gives an empty result; one past it throws, as
    // does a range running over the end (1 + 3 > 3).
    EXPECT_EQ(Utf8Substring("abc", 3, 0), "");
    EXPECT_EQ(Utf8ByteOffset(text, 1), 2u);
    EXPECT_THROW(Utf8Substring("abc", 4), ArgumentOutOfRangeException);
    EXPECT_THROW(Utf8Substring("abc", 1, 3), ArgumentOutOfRangeException);
}

TEST(Utf8Test, SimpleCaseMappingCoversLatinGreekAndCyrillic)
{
    EXPECT_EQ(Utf8ToUpper("h\xC3\xA9llo w\xC3\xB6rld"), "H\xC3\x89LLO W\xC3\x96RLD");   // héllo wörld
    EXPECT_EQ(Utf8ToUpper("\xD0\xBF\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82 \xD1\x91"), // привет ё
              "\xD0\x9F\xD0\xA0\xD0\x98\xD0\x92\xD0\x95\xD0\xA2 \xD0\x81");
    // Final sigma and ordinary sigma share one capital, so lowering an uppercased text need not
    // restore it. The lowercase test below expects the ordinary form even at the end of a word.
    EXPECT_EQ(Utf8ToUpper("\xCE\xB1\xCE\xB2\xCE\xB3 \xCF\x82"), "\xCE\x91\xCE\x92\xCE\x93 \xCE\xA3"); // αβγ ς
    EXPECT_EQ(Utf8ToUpper("stra\xC3\x9F"
                          "e"),
              "STRA\xC3\x9F"
              "E");                                                              // ß has no simple upper
    EXPECT_EQ(Utf8ToLower("\xC3\x80\xC3\x89 \xD0\x81\xD0\x96 \xCE\x86\xCE\xA3"), // ÀÉ ЁЖ ΆΣ
              "\xC3\xA0\xC3\xA9 \xD1\x91\xD0\xB6 \xCE\xAC\xCF\x83");
    // The capital of U+00FF lies outside Latin-1, so the usual distance of 32 does not apply.
    EXPECT_EQ(ToUpperSimple(U'\u00FF'), U'\u0178');
    // Case pairs alternate, but the parity differs by range: U+017D is an odd capital, U+0150 an
    // even one.
    EXPECT_EQ(ToUpperSimple(U'\u017E'), U'\u017D'); // ž
    EXPECT_EQ(ToUpperSimple(U'\u0151'), U'\u0150'); // ő
    EXPECT_EQ(ToLowerSimple(U'\u0141'), U'\u0142'); // Ł
    // U+00F7 sits among lowercase letters; subtracting 32 would turn it into the multiplication
    // sign.
    EXPECT_EQ(ToUpperSimple(U'\u00F7'), U'\u00F7'); // division sign has no case
    EXPECT_EQ(ToUpperSimple(U'\u4E2D'), U'\u4E2D');
}
