/*
 * Captures engine log messages in a ring buffer and counts them by severity. Awake creates the
 * shared State and then hooks a LogListener to the logger; its messages, like those given to
 * HandleLog, reach State::Add, which counts and stores them under threadLock. Clear zeroes the
 * counters and opens a second buffer, after which new entries go to both and the counters follow
 * the second. The getters answer 0 or an empty list until Awake has run, and OnDestroy unhooks the
 * listener but leaves the State readable.
 */
#include "utils/diagnostics/ConsoleLoggingManager.h"

#include "core/logging/Debug.h"
#include "core/logging/LogHeader.h"
#include "platform/diagnostics/Log.h"

#include <mutex>
#include <optional>

#include <fmt/format.h>

namespace Vesk::Debugging::Diagnostics
{

// Everything the log thread touches, shared with the listener so that a late message never meets a freed buffer.
struct ConsoleLoggingManager::State
{
    explicit State(int capacity) : maximumConsoleEntries(capacity), allConsoleEntries(capacity) {}

    // The counter of a level; null for a value outside the five types.
    int* CounterOf(Engine::LogType type)
    {
        switch (type)
        {
        case Engine::LogType::Error:
        case Engine::LogType::Assert:
        case Engine::LogType::Exception:
            return &errorCount;
        case Engine::LogType::Warning:
            return &warningCount;
        case Engine::LogType::Log:
            return &infoCount;
        }
        return nullptr;
    }

    void AdjustCounter(Engine::LogType type, int amount)
    {
        // A type without a counter is skipped both when added and when evicted, so it never skews
        // the totals.
        if (int* counter = CounterOf(type))
            *counter += amount;
    }

    // Pushes onto the buffer that is counted, taking an evicted entry off its counter first.
    void OnEntryAdded(ConsoleEntry entry)
    {
        // The counters describe the full history until the first Clear and the since-clear list
        // afterwards. With capacity 3 holding Log, Log, Error, a new Warning evicts the oldest
        // Log, so infoCount drops from 2 to 1.
        CircularBuffer<ConsoleEntry>& counted = hasCleared ? *consoleEntries : allConsoleEntries;
        if (counted.IsFull())
        {
            AdjustCounter(counted.Front().LogType, -1);
            counted.PopFront();
        }
        if (hasCleared)
        {
            // The copy must come before the move, which may empty the entry. A full history drops
            // its oldest element here without touching the counters, which no longer describe it.
            consoleEntries->PushBack(entry);
            allConsoleEntries.PushBack(std::move(entry));
        }
        else
            allConsoleEntries.PushBack(std::move(entry));
    }

    void Add(std::string message, std::string stackTrace, Engine::LogType type)
    {
        ConsoleEntry entry;
        entry.LogType = type;
        entry.Message = std::move(message);
        entry.StackTrace = std::move(stackTrace);
        // The entry is built before the lock is taken, so the lock covers just the counting and
        // the storing, which readers must see as one step.
        std::lock_guard lock(threadLock);
        AdjustCounter(type, 1);
        OnEntryAdded(std::move(entry));
    }

    void Clear()
    {
        std::lock_guard lock(threadLock);
        hasCleared = true;
        // The first Clear creates the second buffer and later ones empty it; OnEntryAdded relies
        // on it existing once hasCleared is set.
        if (consoleEntries)
            consoleEntries->Clear();
        else
            consoleEntries.emplace(maximumConsoleEntries);
        errorCount = 0;
        warningCount = 0;
        infoCount = 0;
    }

    const int maximumConsoleEntries;
    mutable std::mutex threadLock;
    int errorCount = 0;
    int warningCount = 0;
    int infoCount = 0;
    bool hasCleared = false;
    CircularBuffer<ConsoleEntry> allConsoleEntries;
    std::optional<CircularBuffer<ConsoleEntry>> consoleEntries;
};

// The sink the engine's logger calls, on whichever thread logged.
class ConsoleLoggingManager::LogListener final : public Engine::ILogSink
{
public:
    explicit LogListener(std::shared_ptr<State> state) : _state(std::move(state)) {}

    void Write(const Engine::LogEntry& entry) override
    {
        _state->Add(entry.Message, {}, Engine::ToLogType(entry.Level));
    }

private:
    std::shared_ptr<State> _state;
};

ConsoleLoggingManager::ConsoleLoggingManager() = default;

ConsoleLoggingManager::~ConsoleLoggingManager()
{
    if (_listener)
        Engine::Logger::RemoveSink(_listener);
}

ConsoleLoggingManager::CircularBuffer<ConsoleEntry> ConsoleLoggingManager::AllEntries() const
{
    // The capacity is 1 because CircularBuffer rejects zero.
    if (!_state)
        return CircularBuffer<ConsoleEntry>(1);
    std::lock_guard lock(_state->threadLock);
    // The copy is complete before the lock is released.
    return _state->allConsoleEntries;
}

int ConsoleLoggingManager::ErrorCount() const
{
    if (!_state)
        return 0;
    std::lock_guard lock(_state->threadLock);
    return _state->errorCount;
}

int ConsoleLoggingManager::WarningCount() const
{
    if (!_state)
        return 0;
    std::lock_guard lock(_state->threadLock);
    return _state->warningCount;
}

int ConsoleLoggingManager::InfoCount() const
{
    if (!_state)
        return 0;
    std::lock_guard lock(_state->threadLock);
    return _state->infoCount;
}

void ConsoleLoggingManager::Clear()
{
    if (_state)
        _state->Clear();
}

void ConsoleLoggingManager::Awake()
{
    AServiceManager<ConsoleLoggingManager>::Awake();
    // This must precede the creation of State, since a buffer capacity below 1 throws.
    if (_maximumConsoleEntries < 1)
    {
        VDEBUG_LOG_ERROR(Core::LogHeader::For<ConsoleLoggingManager>() +
                         fmt::format("MaximumConsoleEntries must be at least 1, not {}; keeping {}",
                                     _maximumConsoleEntries, DefaultMaximumConsoleEntries));
        _maximumConsoleEntries = DefaultMaximumConsoleEntries;
    }
    // The buffer exists before the first message can arrive.
    _state = std::make_shared<State>(_maximumConsoleEntries);
    _listener = std::make_shared<LogListener>(_state);
    Engine::Logger::AddSink(_listener);
}

void ConsoleLoggingManager::OnDestroy()
{
    if (_listener)
        Engine::Logger::RemoveSink(_listener);
    // With the pointer empty, the destructor does not remove the sink a second time.
    _listener.reset();
    AServiceManager<ConsoleLoggingManager>::OnDestroy();
}

void ConsoleLoggingManager::HandleLog(std::string message, std::string stackTrace, Engine::LogType type)
{
    if (_state)
        _state->Add(std::move(message), std::move(stackTrace), type);
}

} // namespace Vesk::Debugging::Diagnostics
