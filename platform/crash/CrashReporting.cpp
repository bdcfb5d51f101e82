/*
 * Collects crash keys, user metadata, log lines and exceptions in memory, in one state shared by
 * the whole process. Each public operation locks the same mutex while it touches that state, so
 * calls may come from several threads. The readers return copies made under the lock, which later
 * writes do not change.
 */
#include "platform/crash/CrashReporting.h"

#include "platform/diagnostics/Exceptions.h"

namespace Engine
{

namespace
{
struct CrashState
{
    std::mutex mutex;
    std::map<std::string, std::string> keys;
    std::map<std::string, std::string> metadata;
    std::vector<std::string> logs;
    std::vector<RecordedCrashException> exceptions;
    bool collectionEnabled = true;
};

CrashState& State()
{
    static CrashState state;
    return state;
}
} // namespace

// A key set again takes the new value; the old one is not kept.
void CrashReporting::SetCustomKey(const std::string& key, const std::string& value)
{
    auto& state = State();
    std::lock_guard lock(state.mutex);
    state.keys[key] = value;
}

void CrashReporting::SetUserMetadata(const std::string& key, const std::string& value)
{
    auto& state = State();
    std::lock_guard lock(state.mutex);
    state.metadata[key] = value;
}

void CrashReporting::SetCrashCollectionEnabled(bool enabled)
{
    auto& state = State();
    std::lock_guard lock(state.mutex);
    state.collectionEnabled = enabled;
}

bool CrashReporting::IsCrashCollectionEnabled()
{
    auto& state = State();
    std::lock_guard lock(state.mutex);
    return state.collectionEnabled;
}

void CrashReporting::Log(const std::string& message)
{
    auto& state = State();
    std::lock_guard lock(state.mutex);
    state.logs.push_back(message);
}

void CrashReporting::RecordException(const std::exception& exception)
{
    // Built before the lock is taken, so the mutex is held only for the append. Kind and message
    // are copied because the exception may be gone when the record is read.
    RecordedCrashException record{ExceptionKindName(exception), exception.what()};
    auto& state = State();
    std::lock_guard lock(state.mutex);
    state.exceptions.push_back(std::move(record));
}

// Rethrows the exception to learn its type, since an exception_ptr gives no direct access to it. A
// null pointer is ignored, as rethrowing one is undefined behaviour.
void CrashReporting::RecordException(const std::exception_ptr& exception)
{
    if (!exception)
        return;
    try
    {
        std::rethrow_exception(exception);
    }
    catch (const std::exception& caught)
    {
        // The lock must not be held here: this overload takes it itself, and std::mutex cannot be
        // locked twice by one thread.
        RecordException(caught);
    }
    catch (...)
    {
        auto& state = State();
        std::lock_guard lock(state.mutex);
        // Something not derived from std::exception has no what(), so a fixed kind and text are
        // recorded.
        state.exceptions.push_back({"Exception", "Unknown exception"});
    }
}

std::map<std::string, std::string> CrashReporting::Keys()
{
    auto& state = State();
    std::lock_guard lock(state.mutex);
    return state.keys;
}

std::map<std::string, std::string> CrashReporting::Metadata()
{
    auto& state = State();
    std::lock_guard lock(state.mutex);
    return state.metadata;
}

// Gives an empty string for an unknown key, the same as for a key set to an empty value; Keys()
// tells the two apart.
std::string CrashReporting::Key(const std::string& key)
{
    auto& state = State();
    std::lock_guard lock(state.mutex);
    auto found = state.keys.find(key);
    return found == state.keys.end() ? std::string() : found->second;
}

std::vector<std::string> CrashReporting::Logs()
{
    auto& state = State();
    std::lock_guard lock(state.mutex);
    return state.logs;
}

std::vector<RecordedCrashException> CrashReporting::Exceptions()
{
    auto& state = State();
    std::lock_guard lock(state.mutex);
    return state.exceptions;
}

// Clears everything under one lock, so no reader sees half of it gone, and returns the collection
// flag to its initial true.
void CrashReporting::Reset()
{
    auto& state = State();
    std::lock_guard lock(state.mutex);
    state.keys.clear();
    state.metadata.clear();
    state.logs.clear();
    state.exceptions.clear();
    state.collectionEnabled = true;
}

} // namespace Engine
