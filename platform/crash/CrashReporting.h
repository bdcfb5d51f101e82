#pragma once

#include <exception>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace Engine
{

/// One exception handed to the crash reporter.
struct RecordedCrashException
{
    /// Kind of the exception as logs print it ("InvalidOperationException").
    std::string Kind;
    /// The exception's message.
    std::string Message;
};

/// Stand-in for the engine's crash-report metadata and the platform's crash-reporting SDK.
/// Nothing leaves the process: every call is recorded so that tests can read it back.
/// Custom keys (SDK side) and user metadata (engine side) are kept apart, each key holding its latest value.
class CrashReporting
{
public:
    /// Sets an SDK custom key; a later value for the same key replaces the earlier one.
    static void SetCustomKey(const std::string& key, const std::string& value);
    /// Sets an entry of the engine's own crash-report metadata; a later value replaces the earlier one.
    static void SetUserMetadata(const std::string& key, const std::string& value);

    /// Switches the SDK's collection of crash reports. Keys and logs are kept either way, as the SDK does.
    static void SetCrashCollectionEnabled(bool enabled);
    /// Whether the SDK collects crash reports (on by default).
    static bool IsCrashCollectionEnabled();

    /// Adds a breadcrumb line to the next crash report.
    static void Log(const std::string& message);
    /// Records a non-fatal exception.
    static void RecordException(const std::exception& exception);
    /// Records a non-fatal exception held in an exception pointer; a null pointer is ignored.
    static void RecordException(const std::exception_ptr& exception);

    /// The SDK's custom keys, by key.
    static std::map<std::string, std::string> Keys();
    /// The engine-side user metadata, by key.
    static std::map<std::string, std::string> Metadata();
    /// The custom key's value, or the empty text when it was never set.
    static std::string Key(const std::string& key);
    /// Breadcrumb lines in the order logged.
    static std::vector<std::string> Logs();
    /// Recorded exceptions in the order recorded.
    static std::vector<RecordedCrashException> Exceptions();

    /// Forgets everything and switches collection back on (for tests).
    static void Reset();
};

} // namespace Engine
