/*
 * Pins down how JSON text is parsed, written, searched for field positions and read into typed
 * variables, with most error messages compared word for word. Many tests are tables of inputs and
 * expected results run through one loop, and the failing text or path is printed with the check.
 * ParseError gives the parse tests their message and also checks what a failed parse leaves
 * behind. The file tests work in a TempFolder that lives as long as the test body. A change to the
 * wording or the column counting of an error therefore shows up here first.
 */
#include "platform/json/Json.h"
#include "platform/json/JsonFields.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "platform/diagnostics/Exceptions.h"

using namespace Engine;

namespace
{

// Owns a folder under the system's temporary directory and deletes it with its contents on
// destruction, so paths taken from it are of use only while the object lives.
class TempFolder
{
public:
    TempFolder()
    {
        std::random_device device;
        // The random suffix keeps test runs that share the temporary directory from writing into
        // each other's files.
        _path = std::filesystem::temp_directory_path() / ("json-tests-" + std::to_string(device()));
        std::filesystem::create_directories(_path);
    }
    ~TempFolder() { std::filesystem::remove_all(_path); }
    const std::filesystem::path& Path() const { return _path; }
    std::filesystem::path Write(const std::string& name, const std::string& text) const
    {
        const auto path = _path / name;
        // Binary mode keeps "\n" as one byte on every platform. The unnamed stream is closed at
        // the end of this statement, so the file is complete before a test loads it.
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }

private:
    std::filesystem::path _path;
};

// Parses text that must fail and returns the message. The expectations do not stop the test, so a
// text that parses by mistake is reported and the loop of the caller goes on.
std::string ParseError(const std::string& text, std::string_view source = "level.json", int maxDepth = 128)
{
    // Starts as a number so that the null check below proves the failed parse has reset the
    // output.
    Json out = 5;
    std::string error;
    EXPECT_FALSE(TryParseJson(text, out, error, source, maxDepth)) << text;
    EXPECT_TRUE(out.is_null());
    return error;
}

} // namespace

TEST(JsonParseTest, ValidTextKeepsMemberOrder)
{
    Json out;
    // Holds old text to show that a successful parse clears it.
    std::string error = "stale";
    ASSERT_TRUE(TryParseJson(R"({"z": 1, "a": [true, null, "x"], "m": {"$type": "Gear"}})", out, error));
    EXPECT_TRUE(error.empty());
    std::string order;
    for (const auto& [key, value] : out.items())
        order += key;
    // The order of the text; an object sorted by key would give "amz".
    EXPECT_EQ(order, "zam");
    EXPECT_EQ(out["m"]["$type"], "Gear");
    EXPECT_EQ(ToJsonText(out), R"({"z":1,"a":[true,null,"x"],"m":{"$type":"Gear"}})");
}

TEST(JsonParseTest, ErrorsNameSourceLineAndColumn)
{
    struct Case
    {
        std::string Text;
        std::string Expected;
    };
    const Case cases[] = {
        {"{\n  \"a\": 1,\n  \"b\": }",
         "Invalid JSON in 'level.json' at line 3, column 8: syntax error while parsing value - unexpected '}'; "
         "expected '[', '{', or a literal"},
        {"[1, 2", "Invalid JSON in 'level.json' at line 1, column 6: syntax error while parsing array - unexpected end "
                  "of input; expected ']'"},
        {"", "Invalid JSON in 'level.json' at line 1, column 1: syntax error while parsing value - unexpected end of "
             "input; expected '[', '{', or a literal"},
        {"{\"\xD0\xBA\xD0\xBB\xD1\x8E\xD1\x87\": x}", // column counts the Cyrillic key as 4 characters
         "Invalid JSON in 'level.json' at line 1, column 10: syntax error while parsing value - invalid literal; last "
         "read: '\"\xD0\xBA\xD0\xBB\xD1\x8E\xD1\x87\": x'"},
        {"[1] [2]", "Invalid JSON in 'level.json' at line 1, column 5: syntax error while parsing value - unexpected "
                    "'['; expected end of input"},
    };
    for (const auto& test : cases)
        EXPECT_EQ(ParseError(test.Text), test.Expected) << test.Text;
}

TEST(JsonParseTest, NestingDeeperThanTheCapIsRefused)
{
    // Exactly 128 open arrays are still accepted with the default limit; the 129th opening bracket
    // is the one reported, hence column 129 below.
    const std::string atLimit = std::string(128, '[') + std::string(128, ']');
    Json out;
    std::string error;
    EXPECT_TRUE(TryParseJson(atLimit, out, error));

    const std::string tooDeep = std::string(129, '[') + std::string(129, ']');
    EXPECT_EQ(ParseError(tooDeep),
              "Invalid JSON in 'level.json' at line 1, column 129: nesting is deeper than the limit of 128 levels");

    // A hostile document: a million openings never reach the parser.
    EXPECT_NE(ParseError(std::string(1'000'000, '[')).find("column 129: nesting is deeper"), std::string::npos);

    // Objects and arrays count alike: the array is the third level here, one more than the limit
    // of 2.
    EXPECT_NE(ParseError(R"({"a": {"b": [1]}})", "x", 2).find("limit of 2 levels"), std::string::npos);
    // The escaped quote must not end the string early, or the braces after it would count as
    // levels.
    EXPECT_TRUE(TryParseJson(R"(["[[[[", "{{\"{{"])", out, error, "x", 1)) << error; // brackets in strings don't count
}

TEST(JsonParseTest, ThrowingFormsRaiseJsonExceptionWithTheSameMessage)
{
    try
    {
        // The stray 1 is the 6th character, after the brace, the three characters of the key and a
        // space.
        ParseJson("{\"a\" 1}", "config");
        FAIL() << "expected JsonException";
    }
    catch (const JsonException& exception)
    {
        EXPECT_EQ(exception.Message(),
                  "Invalid JSON in 'config' at line 1, column 6: syntax error while parsing object "
                  "separator - unexpected number literal; expected ':'");
    }
    EXPECT_EQ(ParseJson("[1]"), Json::array({1}));
}

TEST(JsonParseTest, APartialParseKeepsWhatWasReadBeforeTheFailure)
{
    struct Case
    {
        std::string Text;
        std::string Kept; // as compact text; "null" when nothing was read
    };
    // A value is kept once its end is certain. "[1,2" drops the 2, which could have gone on as 25,
    // while the space in "[1,2 " settles it. A key without a finished value is dropped, and of
    // repeated keys the last value wins, as in a full parse.
    const Case cases[] = {
        {R"({"D":{"a":"12","b":)", R"({"D":{"a":"12"}})"},
        {R"({"a":1,"b":[true,null,{"c":"x")", R"({"a":1,"b":[true,null,{"c":"x"}]})"},
        {R"({"a":"x","n":12)", R"({"a":"x"})"}, // the number may have been longer
        {"[1,2", "[1]"},
        {"[1,2 ", "[1,2]"},
        {"[1.5,", "[1.5]"},
        {R"({"a":"cut)", "{}"},
        {R"({"a":1,"a":2,)", R"({"a":2})"},
        {R"({"a":1} [2])", R"({"a":1})"},
        {"xyz", "null"},
        {"", "null"},
    };
    for (const auto& test : cases)
    {
        // Not null at first, so the "null" cases show that the output was really overwritten.
        Json out = 5;
        std::string error;
        EXPECT_FALSE(TryParseJsonPartially(test.Text, out, error, "level.json")) << test.Text;
        EXPECT_EQ(ToJsonText(out), test.Kept) << test.Text;
        // The partial parse must fail with the very message of the full one; ParseError runs the
        // full parse on the same text with the same source name.
        EXPECT_EQ(error, ParseError(test.Text)) << test.Text;
    }

    // 18446744073709551615 is the highest uint64_t; passing through int64_t or double would change
    // its digits.
    const std::string whole = R"({"z":1,"a":[true,null,"x",-2.5e3],"m":{"n":18446744073709551615}})";
    Json out;
    std::string error = "stale";
    ASSERT_TRUE(TryParseJsonPartially(whole, out, error));
    EXPECT_TRUE(error.empty());
    EXPECT_EQ(ToJsonText(out), ToJsonText(ParseJson(whole)));
    // A number that ends with the text is kept here, unlike in "[1,2", because the document as a
    // whole is valid.
    ASSERT_TRUE(TryParseJsonPartially("42", out, error));
    EXPECT_EQ(out, 42);

    // Too deep: what comes before the bracket of one level too many is kept.
    const std::string deep = "[[1],[[[2]]]]";
    // With a limit of 2, the bracket at column 7 opens a third level. The array around it is
    // already open, so it stays as an empty one.
    EXPECT_FALSE(TryParseJsonPartially(deep, out, error, "level.json", 2));
    EXPECT_EQ(ToJsonText(out), "[[1],[]]");
    EXPECT_EQ(error, ParseError(deep, "level.json", 2));
}

TEST(JsonFileTest, FileErrorsNameThePath)
{
    TempFolder folder;
    const auto good = folder.Write("good.json", R"({"speed": 2.5})");
    EXPECT_EQ(LoadJsonFile(good)["speed"], 2.5);

    const auto bad = folder.Write("bad.json", "{\n\"speed\": 2.5,\n}");
    Json out;
    std::string error;
    EXPECT_FALSE(TryLoadJsonFile(bad, out, error));
    EXPECT_EQ(error, "Invalid JSON in '" + bad.string() +
                         "' at line 3, column 1: syntax error while parsing object key - unexpected '}'; expected "
                         "string literal");
    // The throwing form separates the two failures: bad content raises JsonException, and a file
    // that cannot be read raises IOException, as checked at the end of this test.
    EXPECT_THROW(LoadJsonFile(bad), JsonException);

    const auto missing = folder.Path() / "missing.json";
    EXPECT_FALSE(TryLoadJsonFile(missing, out, error));
    // The part after the colon is the system's own text for a missing file.
    EXPECT_EQ(error, "Could not read '" + missing.string() + "': No such file or directory");
    EXPECT_THROW(LoadJsonFile(missing), IOException);
}

TEST(JsonParseTest, WideTextIsNamedAsSuch)
{
    using namespace std::string_literals;
    // The s suffix keeps the embedded zero bytes; built from a plain literal, the string would end
    // at the first one. The UTF-32 little-endian mark FF FE 00 00 starts with the UTF-16 one, FF
    // FE, so the table checks that the two are told apart.
    const struct
    {
        std::string Text;
        std::string Encoding;
    } cases[] = {
        {"\xFF\xFE{\0}\0"s, "UTF-16 (little-endian)"},
        {"\xFE\xFF\0{\0}"s, "UTF-16 (big-endian)"},
        {"{\0\n\0}\0"s, "UTF-16 (little-endian)"}, // no byte-order mark
        {"\0["s, "UTF-16 (big-endian)"},
        {"\xFF\xFE\0\0{\0\0\0"s, "UTF-32 (little-endian)"},
        {"\0\0\0{"s, "UTF-32 (big-endian)"},
    };
    for (const auto& test : cases)
        EXPECT_EQ(ParseError(test.Text), "Invalid JSON in 'level.json' at line 1, column 1: the text is " +
                                             test.Encoding + " and must be UTF-8")
            << test.Encoding;
    Json out;
    std::string error;
    EXPECT_TRUE(TryParseJson("\xEF\xBB\xBF{\"a\": 1}", out, error)) << error; // UTF-8 may carry its mark
}

TEST(JsonTextTest, FieldPositionsFollowThePathThroughTheText)
{
    // Brackets, braces and commas inside the first "_Title" value must not be taken for structure.
    // The text starts with a UTF-8 byte-order mark, which must not stop the search.
    const std::string text = "\xEF\xBB\xBF{\n"
                             "  \"_Title\": \"a, [b] {c}\",\n"
                             "  \"_Stats\": {\"_Speed\": 2, \"_Tags\": [1, {\"x\": null}]},\n"
                             "  \"_Items\": [\n"
                             "    {\"$ref\": \"Sword\"},\n"
                             "    [true, false],\n"
                             "    {\"_Count\": 3}\n"
                             "  ],\n"
                             "  \"esc\\\"aped\": 1,\n"
                             "  \"_Title\": \"again\"\n"
                             "}";
    // A member is located at the opening quote of its key, an array element at its first
    // character. In "_Items[1][1]" the inner array opens at column 5, "true," fills 6 to 10, and
    // after a space false starts at 12. A path that leaves the text part-way gives the last part
    // found, but one whose first name is unknown, or whose index is not a number, gives nothing.
    const struct
    {
        const char* Path;
        size_t Line; // 0: none
        size_t Column;
    } cases[] = {
        {"_Title", 10, 3}, // a repeated key: the parse keeps the last
        {"_Stats", 3, 3},
        {"_Stats._Speed", 3, 14},
        {"_Stats._Tags[1].x", 3, 41},
        {"_Items", 4, 3},
        {"_Items[0]", 5, 5},
        {"_Items[1][1]", 6, 12},
        {"_Items[2]._Count", 7, 6},
        {"esc\"aped", 9, 3},
        {"_Items[2]._Missing", 7, 5}, // the deepest part that exists
        {"_Items[7]", 4, 3},
        {"_Stats._Speed.deeper", 3, 14},
        {"_Missing", 0, 0},
        {"(fields)", 0, 0},
        {"_Items[x]", 0, 0},
        {"", 0, 0},
    };
    for (const auto& test : cases)
    {
        const std::optional<TextPosition> position = FindFieldPosition(text, test.Path);
        if (test.Line == 0)
        {
            EXPECT_FALSE(position) << test.Path;
            continue;
        }
        // Asserts rather than expects, because the position is dereferenced right after.
        ASSERT_TRUE(position) << test.Path;
        EXPECT_EQ(position->Line, test.Line) << test.Path;
        EXPECT_EQ(position->Column, test.Column) << test.Path;
    }
    // The outer array never closes, so there is not even an enclosing element to fall back on.
    EXPECT_FALSE(FindFieldPosition("[1, 2", "[5]")) << "a text cut short";
}

TEST(JsonTextTest, IllFormedUtf8IsReplacedInsteadOfThrowing)
{
    // The byte FF cannot occur in UTF-8. It is written as U+FFFD, the bytes EF BF BD, where the
    // library's default dump would throw.
    Json value = {{"name", std::string("bad\xFF")}};
    EXPECT_EQ(ToJsonText(value), "{\"name\":\"bad\xEF\xBF\xBD\"}");
}

TEST(JsonFieldTest, ReadersValidateKindAndRange)
{
    const Json object = ParseJson(R"({"count": 5, "whole": 5.0, "half": 5.5, "big": 3000000000, "name": "gear",
                                      "on": true, "speed": 2, "huge": 1e39, "negative": -1})");
    int32_t count = 0;
    std::string error;
    EXPECT_TRUE(ReadField(object, "count", count, error, "cfg.json"));
    EXPECT_EQ(count, 5);
    // The variable already holds 5, but ReadField resets it to 0 first, so the next check still
    // proves that 5.0 was converted.
    EXPECT_TRUE(ReadField(object, "whole", count, error, "cfg.json"));
    EXPECT_EQ(count, 5);
    float speed = 0;
    // The member is written as the integer 2; a floating target takes it all the same.
    EXPECT_TRUE(ReadField(object, "speed", speed, error));
    EXPECT_EQ(speed, 2.0f);
    bool on = false;
    EXPECT_TRUE(ReadField(object, "on", on, error));
    EXPECT_TRUE(on);
    int64_t big = 0;
    // 3000000000 is above the int32_t maximum of 2147483647, so the same member serves as a
    // failure case for int32_t below.
    EXPECT_TRUE(ReadField(object, "big", big, error));
    EXPECT_EQ(big, 3000000000);

    struct Failure
    {
        // Wraps the call in a function because the out type differs from case to case and one
        // table has to hold them all.
        std::function<bool(std::string&)> Read;
        std::string Expected;
    };
    const Failure failures[] = {
        {[&](std::string& e) {
             // Can stay uninitialised, since ReadField assigns a default value before anything
             // else.
             int32_t v;
             return ReadField(object, "half", v, e, "cfg.json");
         },
         "'cfg.json': field 'half' must be an integer between -2147483648 and 2147483647, but is 5.5"},
        {[&](std::string& e) {
             int32_t v;
             return ReadField(object, "big", v, e, "cfg.json");
         },
         "'cfg.json': field 'big' must be an integer between -2147483648 and 2147483647, but is 3000000000"},
        {[&](std::string& e) {
             uint32_t v;
             return ReadField(object, "negative", v, e, "cfg.json");
         },
         "'cfg.json': field 'negative' must be an integer between 0 and 4294967295, but is -1"},
        {[&](std::string& e) {
             int32_t v;
             return ReadField(object, "missing", v, e, "cfg.json");
         },
         "'cfg.json': field 'missing' is missing"},
        {[&](std::string& e) {
             std::string v;
             return ReadField(object, "count", v, e, "cfg.json");
         },
         "'cfg.json': field 'count' must be a string, but is an integer"},
        {[&](std::string& e) {
             float v;
             return ReadField(object, "huge", v, e, "cfg.json");
         },
         "'cfg.json': field 'huge' must be a number in the float range, but is 1e+39"},
        {[&](std::string& e) {
             bool v;
             // Without a source name the message starts directly at "field".
             return ReadField(object, "name", v, e);
         },
         "field 'name' must be a boolean, but is a string"},
        {[&](std::string& e) {
             int32_t v;
             // The container is checked before the member, so an array fails with its own message
             // instead of "is missing".
             return ReadField(Json::array(), "count", v, e, "cfg.json");
         },
         "'cfg.json': expected an object holding field 'count', but found array"},
    };
    for (const auto& failure : failures)
    {
        std::string message;
        EXPECT_FALSE(failure.Read(message));
        EXPECT_EQ(message, failure.Expected);
    }
}

TEST(JsonFieldTest, OptionalFieldsFallBackOnlyWhenAbsent)
{
    const Json object = ParseJson(R"({"level": 3, "title": null, "name": 7})");
    int32_t level = 0;
    std::string error;
    EXPECT_TRUE(ReadOptionalField(object, "level", level, 1, error));
    EXPECT_EQ(level, 3);
    // The variable still holds 3 from the read before, so 1 can only come from the fallback.
    EXPECT_TRUE(ReadOptionalField(object, "absent", level, 1, error));
    EXPECT_EQ(level, 1);
    std::string title;
    // The fallback is spelled as std::string because T is deduced from both arguments; a bare
    // literal would not match the type of title. A null member counts as absent.
    EXPECT_TRUE(ReadOptionalField(object, "title", title, std::string("none"), error));
    EXPECT_EQ(title, "none");
    // A number is present but of the wrong kind, which is an error and not a reason to fall back
    // silently. ReadField empties title on the way, so "none" shows that the fallback was put
    // back.
    EXPECT_FALSE(ReadOptionalField(object, "name", title, std::string("none"), error, "save"));
    EXPECT_EQ(title, "none");
    EXPECT_EQ(error, "'save': field 'name' must be a string, but is an integer");
}
