/*
 * Backs the JSON storage templates with the work that needs no type parameter: options for each
 * serializer call, log lines, hand-offs to the main thread and a plain writer. During a read,
 * ParseData opens a LeftOutRecordsScope, and the error handler installed by CallOptions counts
 * into it each failure that was let pass. A count above zero makes ParseData answer false even
 * though nothing was thrown. Scope and handler meet through a thread-local pointer, so the read
 * has to run on the thread that opened the scope.
 */
#include "data/saving/JsonDataStorage.h"

#include <fmt/format.h>

#include "core/globalmanager/AGame.h"
#include "core/logging/Debug.h"
#include "data/saving/JSDataStorage.h"
#include "data/serialization/converters/EngineValueConverters.h"
#include "platform/text/Utf8.h"

namespace Vesk::Saving::JsonDataStorageDetail
{
namespace
{
// Innermost live scope of this thread. One pointer per thread keeps a background load from
// counting into a read running elsewhere.
thread_local LeftOutRecordsScope* t_leftOutScope = nullptr;
} // namespace

LeftOutRecordsScope::LeftOutRecordsScope() : _outer(t_leftOutScope) { t_leftOutScope = this; }

// Scopes must end in reverse order of creation, on their own thread, or this restores the wrong
// pointer. The count is not added to the outer scope.
LeftOutRecordsScope::~LeftOutRecordsScope() { t_leftOutScope = _outer; }

void LeftOutRecordsScope::CountLeftOut()
{
    if (t_leftOutScope != nullptr)
        ++t_leftOutScope->_count;
}

Serialization::JsonCallOptions CallOptions(const ADataStorage& storage,
                                           const std::shared_ptr<ScriptableObjectDictionary>& dictionary, bool indented)
{
    Serialization::JsonCallOptions options;
    if (indented)
        options.FormattingOverride = Serialization::Formatting::Indented;
    if (dictionary)
        options.WithState(dictionary);
    // A failure that a handler let pass has left something of the text out of the object.
    options.ErrorHandler = [](Serialization::JsonErrorEventArgs& args) {
        // An unhandled failure is not counted here, since it surfaces as the exception that
        // ParseData catches and logs.
        if (args.ErrorContext.Handled)
            LeftOutRecordsScope::CountLeftOut();
    };
    if (AJsonDataStorage::WarnAboutMissingMember())
    {
        // Reported and skipped: the rest of the text still loads.
        options.MissingMemberHandlingOverride = Serialization::MissingMemberHandling::Error;
        // Holds the storage by reference, so the options must not outlive it.
        options.MissingMemberReporter = [&storage](const Serialization::JsonSerializationException& exception) {
            VDEBUG_LOG_WARNING(storage.LogInfo() + exception.what());
        };
    }
    return options;
}

std::string ShortenedForLog(std::string_view text)
{
    const size_t length = Engine::Utf8Length(text);
    if (length <= LOGGED_TEXT_LENGTH)
        return std::string(text);
    size_t end = 0;
    // Each call moves `end` past one whole character, so the cut never splits a multi-byte
    // sequence: 256 two-byte letters give `end` = 512. The length check above guarantees that
    // enough characters exist. A text of 300 characters ends in "... (300 characters in all)".
    for (size_t index = 0; index < LOGGED_TEXT_LENGTH; ++index)
        Engine::DecodeUtf8(text, end);
    return fmt::format("{}... ({} characters in all)", text.substr(0, end), length);
}

void LogPopulateFailure(const ADataStorage& storage, std::string_view data, const std::exception& error)
{
    VDEBUG_LOG_ERROR(
        fmt::format("{}Failed to deserialize following JSON string when loading '{}' (exception below): {}",
                    storage.LogInfo(), storage.SaveID(), ShortenedForLog(data)));
    VDEBUG_LOG_EXCEPTION(error);
}

void LogUnableToDecrypt(const ADataStorage& storage) { VDEBUG_LOG_ERROR(storage.LogInfo() + "Unable to Decrypt file"); }

void LogEmptyText(const ADataStorage& storage)
{
    VDEBUG_LOG_ERROR(
        fmt::format("{}The text of '{}' is empty - there is nothing to read", storage.LogInfo(), storage.SaveID()));
}

void LogLeftOutRecords(const ADataStorage& storage, int count)
{
    VDEBUG_LOG_ERROR(fmt::format("{}Reading '{}' left out {} record(s) that could not be read", storage.LogInfo(),
                                 storage.SaveID(), count));
}

void CompleteOnMainThread(SaveCompletion callback, Engine::Ptr<ISavableObject> saveObject)
{
    // The lambda owns both the callback and the object reference, since the caller's may be gone
    // by the time it runs.
    Core::GlobalManager::AGame::CallOnMainThread(
        [callback = std::move(callback), saveObject = std::move(saveObject)] { callback(saveObject); });
}

void CallOnMainThread(std::function<void()> action) { ADataStorage::CallOnMainThread(std::move(action)); }

void AddRootBootingListener(const RootBootingListener& listener)
{
    Core::GlobalManager::AGame::GameBootingStarted().AddListener(listener);
}

void RemoveRootBootingListener(const RootBootingListener& listener)
{
    Core::GlobalManager::AGame::GameBootingStarted().RemoveListener(listener);
}

void LogPendingWriteFailure(const ADataStorage& storage, const std::exception& error)
{
    VDEBUG_LOG_ERROR(storage.LogInfo() + "Could not write what was pending when joining the saving manager: " +
                     Engine::DescribeException(error));
}

const Serialization::JsonSerializer& EngineJsonUtility()
{
    // Built on the first call, which the language makes thread-safe, and shared by all
    // JSDataStorage instantiations.
    static const Serialization::JsonSerializer writer = [] {
        Serialization::JsonSerializerSettings settings;
        settings.Converters = Serialization::Converters::StandardEngineValueConverters();
        return Serialization::JsonSerializer(std::move(settings));
    }();
    return writer;
}

} // namespace Vesk::Saving::JsonDataStorageDetail
