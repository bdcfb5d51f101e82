/*
 * Routes the global Logger into a memory sink from construction to destruction.
 */
#include "platform/testing/LogCapture.h"

namespace Engine
{

// The former level is read in the initialiser list, before the body overwrites it, so the
// destructor can restore it.
LogCapture::LogCapture() : _sink(std::make_shared<MemoryLogSink>()), _formerMinimumLevel(Logger::MinimumLevel())
{
    Logger::SetMinimumLevel(LogLevel::Info);
    Logger::AddSink(_sink);
    Logger::SetStderrEnabled(false);
}

LogCapture::~LogCapture()
{
    Logger::RemoveSink(_sink);
    Logger::SetStderrEnabled(true);
    Logger::SetMinimumLevel(_formerMinimumLevel);
}

std::vector<std::string> LogCapture::Errors() const { return _sink->Messages(LogLevel::Error); }

std::vector<std::string> LogCapture::Warnings() const { return _sink->Messages(LogLevel::Warning); }

} // namespace Engine
