/*
 * Writes TeamCity service messages to standard output, where the build server picks them out of
 * the log. Each public function builds one line of the form ##teamcity[...], passes the caller's
 * text through ReformatText and hands the line to WriteLine. The escaping keeps a quote, bracket
 * or line break in the text from ending the attribute or the message early. Progress and block
 * messages come in pairs, and the caller has to send the closing one with the same text or name.
 */
#include "utils/buildhelper/TeamCityServiceMessages.h"

#include "platform/diagnostics/Exceptions.h"

#include <iostream>

namespace Vesk::BuildHelper::Editor::Utils::TeamCityServiceMessages
{

namespace
{

// A message has to be a complete line of its own. The flush hands it over at once instead of
// leaving it in the buffer while the build goes on.
void WriteLine(const std::string& line) { std::cout << line << '\n' << std::flush; }

const char* StatusName(ServiceMessageLogType logType)
{
    switch (logType)
    {
    case ServiceMessageLogType::Normal:
        return "NORMAL";
    case ServiceMessageLogType::Warning:
        return "WARNING";
    case ServiceMessageLogType::Failure:
        return "FAILURE";
    }
    // Reached only for a value outside the enumerators; MessageLog then writes the number itself,
    // so 7 gives status='7'.
    return nullptr;
}

// The escape of a line-break code point written as UTF-8 at `text[index]`, with its length; none for others.
std::string_view UnicodeBreakEscape(std::string_view text, size_t index, size_t& length)
{
    struct Break
    {
        std::string_view utf8;
        std::string_view escape;
    };
    static constexpr Break breaks[] = {{"\xC2\x85", "|x"}, {"\xE2\x80\xA8", "|l"}, {"\xE2\x80\xA9", "|p"}};
    // substr stops at the end of the text, so a sequence cut off there is shorter than the
    // candidate and does not match.
    for (const Break& candidate : breaks)
        if (text.substr(index, candidate.utf8.size()) == candidate.utf8)
        {
            // Set only on a match, so the caller tests for an empty escape before it uses the
            // length.
            length = candidate.utf8.size();
            return candidate.escape;
        }
    return {};
}

} // namespace

// Escapes in a single pass, so the bars it adds are not escaped again: a|b] becomes a||b|].
// Escaping a text twice would show the bars in the log, so callers pass raw text.
std::string ReformatText(std::string_view text)
{
    std::string escaped;
    escaped.reserve(text.size());
    for (size_t index = 0; index < text.size(); ++index)
    {
        char character = text[index];
        switch (character)
        {
        case '|':
        case '\'':
        case '[':
        case ']':
            escaped += '|';
            escaped += character;
            // Goes on with the loop, not the switch, and so skips the plain append at the end.
            continue;
        case '\n':
            escaped += "|n";
            continue;
        case '\r':
            escaped += "|r";
            continue;
        default:
            break;
        }
        size_t length = 0;
        if (std::string_view escape = UnicodeBreakEscape(text, index, length); !escape.empty())
        {
            escaped += escape;
            // The loop adds one more itself: a three-byte sequence at index 4 sets index to 6, and
            // the next round starts at 7.
            index += length - 1;
            continue;
        }
        // Other bytes are copied one by one, so the remaining multi-byte UTF-8 characters pass
        // through whole.
        escaped += character;
    }
    return escaped;
}

void MessageLog(std::string_view text, ServiceMessageLogType logType)
{
    const char* status = StatusName(logType);
    WriteLine("##teamcity[message text='" + ReformatText(text) + "' status='" +
              (status ? std::string(status) : std::to_string(static_cast<int>(logType))) + "']");
}

// ERROR is written here directly because StatusName has no such status; errorDetails belongs to
// this status.
void MessageException(const std::exception& exception)
{
    WriteLine("##teamcity[message text='" + ReformatText(exception.what()) + "' errorDetails='" +
              ReformatText(Engine::DescribeException(exception)) + "' status='ERROR']");
}

void MessageProgressSingle(std::string_view message)
{
    WriteLine("##teamcity[progressMessage '" + ReformatText(message) + "']");
}

void BeginMessageProgress(std::string_view message)
{
    WriteLine("##teamcity[progressStart '" + ReformatText(message) + "']");
}

void EndMessageProgress(std::string_view message)
{
    WriteLine("##teamcity[progressFinish '" + ReformatText(message) + "']");
}

// Without a description the attribute is left out; an empty string still writes an empty one.
void BeginMessageBlock(std::string_view name, const std::optional<std::string>& description)
{
    std::string line = "##teamcity[blockOpened name='" + ReformatText(name) + "'";
    if (description)
        line += " description='" + ReformatText(*description) + "'";
    WriteLine(line + "]");
}

void EndMessageBlock(std::string_view name) { WriteLine("##teamcity[blockClosed name='" + ReformatText(name) + "']"); }

void MessageBuildStop(std::string_view comment, bool readdToQueue)
{
    WriteLine("##teamcity[buildStop comment='" + ReformatText(comment) + "' readdToQueue='" +
              (readdToQueue ? "true" : "false") + "']");
}

void MessageBuildProblem(std::string_view description, const std::optional<std::string>& identity)
{
    std::string line = "##teamcity[buildProblem description='" + ReformatText(description) + "'";
    // The identity is escaped too: a quote or bracket in it would end the attribute or the message.
    if (identity)
        line += " identity='" + ReformatText(*identity) + "'";
    WriteLine(line + "]");
}

// The prefix tells TeamCity the kind of parameter: PATH as an environment variable is sent as
// env.PATH. Any other type keeps the bare name.
void MessageSetParameter(std::string_view name, std::string_view value, ParameterType parameterType)
{
    std::string prefix;
    if (parameterType == ParameterType::EnvironmentVariable)
        prefix = "env.";
    else if (parameterType == ParameterType::SystemProperty)
        prefix = "system.";
    WriteLine("##teamcity[setParameter name='" + prefix + ReformatText(name) + "' value='" + ReformatText(value) +
              "']");
}

} // namespace Vesk::BuildHelper::Editor::Utils::TeamCityServiceMessages
