#pragma once

#include "core/services/AServiceManager.h"
#include "platform/diagnostics/LogType.h"
#include "utils/diagnostics/CircularBuffer.h"
#include "utils/diagnostics/ConsoleEntry.h"
#include "utils/diagnostics/IReadOnlyList.h"

#include <memory>
#include <string>

namespace Vesk::Debugging::Diagnostics
{

/// Keeps the most recent messages of the engine's log in memory, with counters per level, for an on-device
/// diagnostics view. Messages arrive on any thread; every read and change happens under one lock, and readers get
/// copies taken under it. Nothing is written to disk or sent anywhere.
class ConsoleLoggingManager : public Vesk::Core::AServiceManager<ConsoleLoggingManager>
{
public:
    /// The ring buffer the entries are kept in.
    template <class T> using CircularBuffer = Diagnostics::CircularBuffer<T>;
    /// The read-only view of a buffer.
    template <class T> using IReadOnlyList = Diagnostics::IReadOnlyList<T>;

    /// The default capacity of each buffer.
    static constexpr int DefaultMaximumConsoleEntries = 1000;

    ConsoleLoggingManager();
    ~ConsoleLoggingManager() override;

    /// The capacity of each buffer, read when a buffer is made (editor-set; default 1000).
    int MaximumConsoleEntries() const { return _maximumConsoleEntries; }
    /// Sets the capacity of the buffers made from now on.
    void SetMaximumConsoleEntries(int value) { _maximumConsoleEntries = value; }

    /// A copy of every entry kept since the service woke, oldest first (empty before it wakes).
    CircularBuffer<ConsoleEntry> AllEntries() const;
    /// Entries of level Error, Assert or Exception currently counted.
    int ErrorCount() const;
    /// Entries of level Warning currently counted.
    int WarningCount() const;
    /// Entries of level Log currently counted.
    int InfoCount() const;

    /// Starts counting afresh over a new since-clear list; the full history is kept.
    void Clear();

protected:
    /// Registers the service, makes the history buffer and starts listening to the engine's log.
    void Awake() override;
    /// Stops listening, then unregisters.
    void OnDestroy() override;

    /// Takes one message of the engine's log; safe from any thread.
    void HandleLog(std::string message, std::string stackTrace, Engine::LogType type);

private:
    struct State;
    class LogListener;

    int _maximumConsoleEntries = DefaultMaximumConsoleEntries;
    std::shared_ptr<State> _state;
    std::shared_ptr<LogListener> _listener;
};

} // namespace Vesk::Debugging::Diagnostics
