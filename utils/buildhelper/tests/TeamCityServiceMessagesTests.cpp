/*
 * Checks how message text is escaped and the exact line that the service-message operations print.
 * ReformatText is compared by its return value, while the printing operations go through Written,
 * which swaps the buffer behind std::cout for a string and hands back what was collected. That
 * buffer belongs to the whole process, so Written has to put the former one back on both ways out,
 * normal return and exception. Both tests walk a table, so a new case is one more row.
 */
#include <gtest/gtest.h>

#include "platform/diagnostics/Exceptions.h"
#include "utils/buildhelper/TeamCityServiceMessages.h"

#include <functional>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace TeamCityServiceMessagesTestSupport
{

using namespace Vesk::BuildHelper::Editor::Utils;
using TeamCityServiceMessages::ReformatText;

/// Everything written to standard output by `action`.
std::string Written(const std::function<void()>& action)
{
    std::ostringstream captured;
    // From here until the buffer is put back, std::cout points into a local object. Leaving the
    // function without restoring it would leave the stream with a dangling buffer for later
    // output.
    std::streambuf* former = std::cout.rdbuf(captured.rdbuf());
    try
    {
        action();
    }
    catch (...)
    {
        // An exception from the action still reaches the test, but only after the stream has its
        // own buffer again.
        std::cout.rdbuf(former);
        throw;
    }
    std::cout.rdbuf(former);
    return captured.str();
}

TEST(TeamCityServiceMessagesTest, EscapingMarksEachSpecialCharacterOnce)
{
    // The first row guards the order of escaping: "a|b'c" must give "a||b|'c", whereas escaping
    // the quote first and the bars afterwards would double the new bar and give "a||b||'c". A
    // carriage return with a line feed is not merged but gives "|r|n".
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"a|b'c", "a||b|'c"},
        {"[x]", "|[x|]"},
        {"C:\\path\\file", "C:\\path\\file"},
        {"one\ntwo\r\n", "one|ntwo|r|n"},
        {"next\xC2\x85line\xE2\x80\xA8para\xE2\x80\xA9", "next|xline|lpara|p"},
        {"plain é", "plain é"},
        {"", ""},
    };
    // The raw text is streamed into the failure message to tell which row failed.
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(ReformatText(text), expected) << text;
}

TEST(TeamCityServiceMessagesTest, EachOperationWritesOneLine)
{
    // The action is kept as a function so that it prints only inside Written; the line is kept
    // without its ending line feed.
    struct Case
    {
        std::function<void()> action;
        std::string line;
    };
    // The rows pair the variants that are easy to mix up. An exception gives status ERROR, while
    // the Failure log type gives FAILURE. A block without a description has no such attribute, but
    // an empty description is written as ''.
    const std::vector<Case> cases = {
        {[] { TeamCityServiceMessages::MessageLog("it's", ServiceMessageLogType::Warning); },
         "##teamcity[message text='it|'s' status='WARNING']"},
        {[] { TeamCityServiceMessages::MessageLog("x", ServiceMessageLogType::Failure); },
         "##teamcity[message text='x' status='FAILURE']"},
        {[] { TeamCityServiceMessages::MessageException(Engine::InvalidOperationException("bad [1]")); },
         "##teamcity[message text='bad |[1|]' errorDetails='InvalidOperationException: bad |[1|]' status='ERROR']"},
        {[] { TeamCityServiceMessages::MessageProgressSingle("p"); }, "##teamcity[progressMessage 'p']"},
        {[] { TeamCityServiceMessages::BeginMessageProgress("p"); }, "##teamcity[progressStart 'p']"},
        {[] { TeamCityServiceMessages::EndMessageProgress("p"); }, "##teamcity[progressFinish 'p']"},
        {[] { TeamCityServiceMessages::BeginMessageBlock("b"); }, "##teamcity[blockOpened name='b']"},
        {[] { TeamCityServiceMessages::BeginMessageBlock("b", ""); },
         "##teamcity[blockOpened name='b' description='']"},
        {[] { TeamCityServiceMessages::BeginMessageBlock("b", "d\n"); },
         "##teamcity[blockOpened name='b' description='d|n']"},
        {[] { TeamCityServiceMessages::EndMessageBlock("b"); }, "##teamcity[blockClosed name='b']"},
        {[] { TeamCityServiceMessages::MessageBuildStop("stop", true); },
         "##teamcity[buildStop comment='stop' readdToQueue='true']"},
        {[] { TeamCityServiceMessages::MessageBuildProblem("d"); }, "##teamcity[buildProblem description='d']"},
        {[] { TeamCityServiceMessages::MessageBuildProblem("d", "id'1]"); },
         "##teamcity[buildProblem description='d' identity='id|'1|]']"},
        {[] { TeamCityServiceMessages::MessageSetParameter("n", "v", ParameterType::ConfigurationParameter); },
         "##teamcity[setParameter name='n' value='v']"},
        {[] { TeamCityServiceMessages::MessageSetParameter("n", "v", ParameterType::EnvironmentVariable); },
         "##teamcity[setParameter name='env.n' value='v']"},
        {[] { TeamCityServiceMessages::MessageSetParameter("n", "a|b", ParameterType::SystemProperty); },
         "##teamcity[setParameter name='system.n' value='a||b']"},
    };
    // The line feed is added here, so an operation that printed none, or more than one line, would
    // fail the comparison.
    for (const auto& c : cases)
        EXPECT_EQ(Written(c.action), c.line + "\n");
}

} // namespace TeamCityServiceMessagesTestSupport
