#include "platform/diagnostics/Log.h"

#include <algorithm>
#include <atomic>
#include <cstdio>

namespace Engine
{

namespace
{
struct LoggerState
{
    std::mutex mutex;
    std::vector<std::shared_ptr<ILogSink>> sinks;
    std::shared_ptr<ILogSink> stderrSink = std::make_shared<StderrLogSink>();
    bool stderrEnabled = true;
    std::atomic<int> minimumLevel{0};
    std::vector<std::pair<int, std::shared_ptr<std::function<void(const LogEntry&)>>>> listeners;
    int nextListener = 1;
};

// Set while this thread runs the listeners: what they write reaches the sinks only.
thread_local bool tCallingLogListeners = false;

LoggerState& State()
{
    static LoggerState state;
    return state;
}
} // namespace

const char* LogLevelName(LogLevel level)
{
    switch (level)
    {
    case LogLevel::Info:
        return "Info";
    case LogLevel::Warning:
        return "Warning";
    case LogLevel::Error:
        return "Error";
    case LogLevel::Exception:
        return "Exception";
    }
    return "Unknown";
}

void StderrLogSink::Write(const LogEntry& entry)
{
    std::fprintf(stderr, "%s: %s\n", LogLevelName(entry.Level), entry.Message.c_str());
}

void MemoryLogSink::Write(const LogEntry& entry)
{
    std::lock_guard lock(_mutex);
    _entries.push_back(entry);
}

std::vector<LogEntry> MemoryLogSink::Entries() const
{
    std::lock_guard lock(_mutex);
    return _entries;
}

std::vector<std::string> MemoryLogSink::Messages() const
{
    std::lock_guard lock(_mutex);
    std::vector<std::string> messages;
    for (const auto& entry : _entries)
        messages.push_back(entry.Message);
    return messages;
}

std::vector<std::string> MemoryLogSink::Messages(LogLevel level) const
{
    std::lock_guard lock(_mutex);
    std::vector<std::string> messages;
    for (const auto& entry : _entries)
        if (entry.Level == level)
            messages.push_back(entry.Message);
    return messages;
}

int MemoryLogSink::Count(std::string_view message) const
{
    std::lock_guard lock(_mutex);
    return static_cast<int>(
        std::count_if(_entries.begin(), _entries.end(), [&](const LogEntry& e) { return e.Message == message; }));
}

int MemoryLogSink::Count(LogLevel level, std::string_view message) const
{
    std::lock_guard lock(_mutex);
    return static_cast<int>(std::count_if(_entries.begin(), _entries.end(),
                                          [&](const LogEntry& e) { return e.Level == level && e.Message == message; }));
}

bool MemoryLogSink::ContainsFragment(std::string_view fragment) const
{
    std::lock_guard lock(_mutex);
    return std::any_of(_entries.begin(), _entries.end(),
                       [&](const LogEntry& e) { return e.Message.find(fragment) != std::string::npos; });
}

void MemoryLogSink::Clear()
{
    std::lock_guard lock(_mutex);
    _entries.clear();
}

void Logger::Write(LogLevel level, std::string message)
{
    auto& state = State();
    if (!IsEnabled(level))
        return;
    LogEntry entry{level, std::move(message)};
    std::vector<std::shared_ptr<std::function<void(const LogEntry&)>>> listeners;
    {
        std::lock_guard lock(state.mutex);
        if (state.stderrEnabled)
            state.stderrSink->Write(entry);
        for (const auto& sink : state.sinks)
            sink->Write(entry);
        if (!tCallingLogListeners)
            for (const auto& listener : state.listeners)
                listeners.push_back(listener.second);
    }
    if (listeners.empty())
        return;
    tCallingLogListeners = true;
    try
    {
        for (const auto& listener : listeners)
            (*listener)(entry);
    }
    catch (...)
    {
        tCallingLogListeners = false;
        throw;
    }
    tCallingLogListeners = false;
}

int Logger::AddListener(std::function<void(const LogEntry&)> listener)
{
    auto& state = State();
    std::lock_guard lock(state.mutex);
    const int handle = state.nextListener++;
    state.listeners.emplace_back(handle, std::make_shared<std::function<void(const LogEntry&)>>(std::move(listener)));
    return handle;
}

void Logger::RemoveListener(int handle)
{
    auto& state = State();
    std::lock_guard lock(state.mutex);
    std::erase_if(state.listeners, [handle](const auto& listener) { return listener.first == handle; });
}

bool Logger::IsEnabled(LogLevel level)
{
    return static_cast<int>(level) >= State().minimumLevel.load(std::memory_order_relaxed);
}

void Logger::SetMinimumLevel(LogLevel level) { State().minimumLevel.store(static_cast<int>(level)); }

LogLevel Logger::MinimumLevel() { return static_cast<LogLevel>(State().minimumLevel.load()); }

void Logger::AddSink(std::shared_ptr<ILogSink> sink)
{
    auto& state = State();
    std::lock_guard lock(state.mutex);
    if (std::find(state.sinks.begin(), state.sinks.end(), sink) == state.sinks.end())
        state.sinks.push_back(std::move(sink));
}

void Logger::RemoveSink(const std::shared_ptr<ILogSink>& sink)
{
    auto& state = State();
    std::lock_guard lock(state.mutex);
    state.sinks.erase(std::remove(state.sinks.begin(), state.sinks.end(), sink), state.sinks.end());
}

void Logger::SetStderrEnabled(bool enabled)
{
    auto& state = State();
    std::lock_guard lock(state.mutex);
    state.stderrEnabled = enabled;
}

} // namespace Engine
