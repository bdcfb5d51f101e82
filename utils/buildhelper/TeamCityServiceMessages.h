#pragma once

// Service messages for a TeamCity build agent: each operation writes one line to standard output while a build
// script runs in batch mode. The game never calls these.

#include <exception>
#include <optional>
#include <string>
#include <string_view>

namespace Vesk::BuildHelper::Editor::Utils
{

/// The status of a build-log message.
enum class ServiceMessageLogType
{
    Normal = 0,
    Warning = 1,
    Failure = 2,
};

/// Where a parameter set by `MessageSetParameter` lives.
enum class ParameterType
{
    ConfigurationParameter = 0,
    EnvironmentVariable = 1,
    SystemProperty = 2,
};

namespace TeamCityServiceMessages
{
/// A value escaped for a service-message attribute: "|", "'", "[" and "]" and the line breaks (line feed "|n",
/// carriage return "|r", next line "|x", line and paragraph separators "|l" and "|p") get a leading bar;
/// backslashes and everything else stay as they are. Empty text stays empty.
std::string ReformatText(std::string_view text);

/// A message with a status: NORMAL, WARNING or FAILURE.
void MessageLog(std::string_view text, ServiceMessageLogType logType);
/// An error message with the exception's message, and its kind and message as the details.
void MessageException(const std::exception& exception);
/// A one-off progress message.
void MessageProgressSingle(std::string_view message);
/// Starts a progress stretch.
void BeginMessageProgress(std::string_view message);
/// Ends a progress stretch.
void EndMessageProgress(std::string_view message);
/// Opens a block; the description is written only when given (an empty one is written empty).
void BeginMessageBlock(std::string_view name, const std::optional<std::string>& description = std::nullopt);
/// Closes a block.
void EndMessageBlock(std::string_view name);
/// Stops the build, optionally putting it back in the queue.
void MessageBuildStop(std::string_view comment, bool readdToQueue);
/// Reports a build problem; the identity is written only when given.
void MessageBuildProblem(std::string_view description, const std::optional<std::string>& identity = std::nullopt);
/// Sets a build parameter ("env." or "system." before the name for those kinds).
void MessageSetParameter(std::string_view name, std::string_view value, ParameterType parameterType);
} // namespace TeamCityServiceMessages

} // namespace Vesk::BuildHelper::Editor::Utils
