/*
 * Checks CompositeFormat::Format through tables of format strings. One table pairs formats and
 * arguments with the exact text expected; another holds malformed formats with the message of the
 * FormatException they must raise. A table row puts its own format string into the failure output,
 * so a broken row can be told from its neighbours.
 */
#include "core/logging/CompositeFormat.h"

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/diagnostics/Exceptions.h"

using Vesk::Core::CompositeFormat;
using Vesk::Core::LogArgument;

TEST(CompositeFormatTest, ReplacesItems)
{
    struct Case
    {
        const char* format;
        std::vector<LogArgument> arguments;
        const char* expected;
    };
    // Width counts characters, not bytes: the two accented letters take four bytes in UTF-8, yet
    // width 3 adds one space. Rounding comes before padding, so 2.26 with F1 is 2.3 and then gets
    // three spaces to reach width 6. Text longer than its width is kept whole.
    const std::vector<Case> cases = {
        {"no items", {}, "no items"},
        {"{0}", {1.5}, "1.5"},
        {"{1} before {0}", {"a", "b"}, "b before a"},
        {"{0}{0}", {7}, "77"},
        {"{0:F2}", {1.5}, "1.50"},
        {"{0:F2}", {3}, "3.00"},
        {"{0:N0}", {1234567}, "1,234,567"},
        {"{0:N2}", {-1234.5}, "-1,234.50"},
        {"{0:0.##}", {2.5}, "2.5"},
        {"{0:0.##}", {3.14159}, "3.14"},
        {"{0:0.##}", {2.0}, "2"},
        {"{0:D3}", {7}, "007"},
        {"{0:X}", {255}, "FF"},
        {"{0,5}|", {"ab"}, "   ab|"},
        {"{0,-5}|", {"ab"}, "ab   |"},
        {"{0, 6:F1}", {2.26}, "   2.3"},
        {"{0,3}", {"\u00e9\u00e9"}, " \u00e9\u00e9"},
        {"{0,2}", {"long"}, "long"},
        {"{{{0}}}", {7}, "{7}"},
        {"{{0}}", {7}, "{0}"},
        {"[{0}]", {nullptr}, "[]"},
        {"{0:F2}", {"text"}, "text"},
        {"{0}", {true}, "True"},
    };
    for (const Case& testCase : cases)
        EXPECT_EQ(CompositeFormat::Format(testCase.format, testCase.arguments), testCase.expected) << testCase.format;
}

TEST(CompositeFormatTest, MalformedFormatsFail)
{
    const std::string badFormat = "Input string was not in a correct format.";
    const std::string badIndex = "Index (zero based) must be greater than or equal to zero and less than the "
                                 "size of the argument list.";
    struct Case
    {
        const char* format;
        std::string message;
    };
    const std::vector<Case> cases = {
        {"{0", badFormat},   {"{", badFormat},     {"}", badFormat},    {"a } b", badFormat}, {"{x}", badFormat},
        {"{0,}", badFormat}, {"{0:F2", badFormat}, {"{-1}", badFormat}, {"{1}", badIndex},    {"{0}{2}", badIndex},
    };
    for (const Case& testCase : cases)
    {
        try
        {
            // One argument makes 0 the sole valid index, so {1}, and {2} after a good {0}, give
            // the index message, while {-1} is already a format error. ADD_FAILURE is reached only
            // if nothing was thrown.
            CompositeFormat::Format(testCase.format, {LogArgument(1)});
            ADD_FAILURE() << "no failure for " << testCase.format;
        }
        catch (const Engine::FormatException& error)
        {
            EXPECT_EQ(error.Message(), testCase.message) << testCase.format;
        }
    }
}

TEST(CompositeFormatTest, UnknownNumberSpecifierFails)
{
    EXPECT_THROW(CompositeFormat::Format("{0:Z}", {LogArgument(5)}), Engine::FormatException);
}
