#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "data/saving/AJsonDataStorage.h"
#include "data/saving/ASaveObject.h"
#include "data/saving/JsonDataStorageUtils.h"
#include "data/saving/ScriptableObjectDictionary.h"
#include "data/serialization/JsonSerializer.h"
#include "platform/diagnostics/Exceptions.h"
#include "platform/signals/Delegate.h"

namespace Vesk::Saving
{

namespace JsonDataStorageDetail
{
/// The warning of a background save refused while another background operation runs.
inline constexpr std::string_view SAVE_ASYNC_REFUSED =
    "Calling SaveAsync while another async save is running! - Returning false without action";
/// The warning of a background load refused while another background operation runs.
inline constexpr std::string_view LOAD_ASYNC_REFUSED =
    "Calling LoadAsync while another async load is running! - Returning false without action";

/// The options of one serialisation or population of a storage: its dictionary, indentation, and missing members
/// reported as the warning "<storage header><message>" (then skipped) while AJsonDataStorage's warning is on.
Serialization::JsonCallOptions
CallOptions(const ADataStorage& storage, const std::shared_ptr<ScriptableObjectDictionary>& dictionary, bool indented);
/// Logs a text that could not be read into the save object: the error "<header>Failed to deserialize following JSON
/// string when loading '<id>' (exception below): <text, shortened>", then the exception.
void LogPopulateFailure(const ADataStorage& storage, std::string_view data, const std::exception& error);
/// Logs "<header>Unable to Decrypt file" for a text from outside.
void LogUnableToDecrypt(const ADataStorage& storage);
/// Logs an empty text that was to be read: no storage writes one, so nothing in it can be used.
void LogEmptyText(const ADataStorage& storage);
/// Logs a text whose reading left out `count` records (a list item whose type name no longer resolves).
void LogLeftOutRecords(const ADataStorage& storage, int count);

/// Counts, while it lives, the records that the storage reads on this thread leave out (a failure that an error
/// handler let pass); scopes nest, each counting its own reads.
class LeftOutRecordsScope
{
public:
    LeftOutRecordsScope();
    ~LeftOutRecordsScope();
    LeftOutRecordsScope(const LeftOutRecordsScope&) = delete;
    LeftOutRecordsScope& operator=(const LeftOutRecordsScope&) = delete;

    /// The records left out so far.
    int Count() const { return _count; }
    /// Counts one record left out in the innermost scope of this thread (nothing without one).
    static void CountLeftOut();

private:
    int _count = 0;
    LeftOutRecordsScope* _outer = nullptr;
};
/// Runs `callback` with `saveObject` on the main thread (nothing while the application quits).
void CompleteOnMainThread(SaveCompletion callback, Engine::Ptr<ISavableObject> saveObject);
/// Runs `action` on the main thread (ADataStorage::CallOnMainThread: after the work of a background operation).
void CallOnMainThread(std::function<void()> action);
/// A listener of the booting of each new root object.
using RootBootingListener = Engine::Delegate<void()>;
/// Adds a listener of AGame::GameBootingStarted (unless an equal one is there).
void AddRootBootingListener(const RootBootingListener& listener);
/// Removes it.
void RemoveRootBootingListener(const RootBootingListener& listener);
/// Logs "<header>Could not write what was pending when joining the saving manager: <error>".
void LogPendingWriteFailure(const ADataStorage& storage, const std::exception& error);
/// The longest part of a save text that a log line carries, in characters.
inline constexpr size_t LOGGED_TEXT_LENGTH = 256;
/// The text as a log line carries it: whole when short, else its start and its full length.
std::string ShortenedForLog(std::string_view text);
} // namespace JsonDataStorageDetail

/// The storage of one save object of type T, serialised whole as JSON with the storage's own serializer or the shared
/// one; synchronous and background save and load. T derives from ASaveObject, is default-constructible and describes
/// its saved members (DescribeJson).
///
/// The storage loads at creation (or writes the defaults), then calls the object's OnInitialized. The load and the
/// defaults run during construction, so they call this class's ParseData, WriteDefaults and OnLoaded: a subclass
/// that replaces them creates its base without autoLoad and loads itself. While a background operation runs, the
/// save object is changed under its SyncRoot and not replaced (ParseData or ExternalLoadData without
/// overrideExisting).
template <class T> class JsonDataStorage : public AJsonDataStorage
{
    static_assert(std::is_base_of_v<ASaveObject, T>, "a storage keeps an ASaveObject");
    static_assert(std::is_default_constructible_v<T>, "a save object has a parameterless constructor");

public:
    /// A storage of the file of uniqueSaveID, encrypted when kluc is not empty; loads at once with autoLoad.
    JsonDataStorage(std::string uniqueSaveID, std::string_view kluc, bool autoLoad = true,
                    std::string extension = "dat")
        : JsonDataStorage(std::move(uniqueSaveID), nullptr, kluc, nullptr, nullptr, autoLoad, std::move(extension))
    {
    }
    /// The same, translating asset references through customDictionary.
    JsonDataStorage(std::string uniqueSaveID, std::string_view kluc,
                    std::shared_ptr<ScriptableObjectDictionary> customDictionary, bool autoLoad = true,
                    std::string extension = "dat")
        : JsonDataStorage(std::move(uniqueSaveID), nullptr, kluc, std::move(customDictionary), nullptr, autoLoad,
                          std::move(extension))
    {
    }
    /// The same, writing and reading with jsonSerializer instead of the shared serializer.
    JsonDataStorage(std::string uniqueSaveID, std::string_view kluc,
                    Engine::Ptr<Serialization::JsonSerializer> jsonSerializer, bool autoLoad = true,
                    std::string extension = "dat")
        : JsonDataStorage(std::move(uniqueSaveID), nullptr, kluc, nullptr, std::move(jsonSerializer), autoLoad,
                          std::move(extension))
    {
    }
    /// The three forms over a provider.
    JsonDataStorage(std::string uniqueSaveID, Engine::Ptr<PersistenceProviders::IPersistenceProvider> provider,
                    std::string_view kluc, bool autoLoad = true, std::string extension = "dat")
        : JsonDataStorage(std::move(uniqueSaveID), std::move(provider), kluc, nullptr, nullptr, autoLoad,
                          std::move(extension))
    {
    }
    JsonDataStorage(std::string uniqueSaveID, Engine::Ptr<PersistenceProviders::IPersistenceProvider> provider,
                    std::string_view kluc, std::shared_ptr<ScriptableObjectDictionary> customDictionary,
                    bool autoLoad = true, std::string extension = "dat")
        : JsonDataStorage(std::move(uniqueSaveID), std::move(provider), kluc, std::move(customDictionary), nullptr,
                          autoLoad, std::move(extension))
    {
    }
    JsonDataStorage(std::string uniqueSaveID, Engine::Ptr<PersistenceProviders::IPersistenceProvider> provider,
                    std::string_view kluc, Engine::Ptr<Serialization::JsonSerializer> jsonSerializer,
                    bool autoLoad = true, std::string extension = "dat")
        : JsonDataStorage(std::move(uniqueSaveID), std::move(provider), kluc, nullptr, std::move(jsonSerializer),
                          autoLoad, std::move(extension))
    {
    }

    ~JsonDataStorage() override
    {
        // The object may outlive the storage: it must not call back into it.
        if (SaveObject)
            JsonDataStorage::OnSaveObjectDisposed(SaveObject);
    }

    using ADataStorage::Dispose;
    using ADataStorage::PreloadStringValue;

    /// The save object (null once disposed).
    const Engine::Ptr<T>& Data() const { return SaveObject; }
    /// The save object as its base.
    virtual Engine::Ptr<ASaveObject> BaseSaveObject() const { return SaveObject; }
    /// The storage's own serializer, or null when it uses the shared one.
    const Engine::Ptr<Serialization::JsonSerializer>& JsonSerializer() const { return _jsonSerializer; }

    /// Serialises the save object (compact) and writes it; false when disposed, or when a background load did not end
    /// in time (WaitForBackgroundLoad). Write errors reach the caller.
    bool Save() override
    {
        if (!WaitForBackgroundLoad() || IsDisposed())
            return false;
        WriteTicket ticket;
        const std::string text = SerializeSaveObject(false, &ticket);
        WriteData(text, ticket);
        return true;
    }

    /// Save on a new thread; the completion (with the save object) reaches the main thread. False, with the warning
    /// "<header>Calling SaveAsync while another async save is running! - Returning false without action", while
    /// another background save or load of this storage runs.
    bool SaveAsync(SaveCompletion callback = {}) override
    {
        std::function<void()> completion;
        if (callback)
            completion = [callback = std::move(callback), saveObject = Engine::Ptr<ISavableObject>(SaveObject)] {
                JsonDataStorageDetail::CompleteOnMainThread(callback, saveObject);
            };
        return StartBackgroundOperation(
            JsonDataStorageDetail::SAVE_ASYNC_REFUSED, [this] { Save(); }, std::move(completion));
    }

    /// Load(true) on a new thread; the completion (with the save object), OnLoaded and the object's OnLoaded run on
    /// that thread. False, with the warning "<header>Calling LoadAsync while another async load is running! -
    /// Returning false without action", while another background save or load of this storage runs.
    bool LoadAsync(SaveCompletion callback = {}) override
    {
        std::function<void()> completion;
        if (callback)
            completion = [callback = std::move(callback), saveObject = Engine::Ptr<ISavableObject>(SaveObject)] {
                callback(saveObject);
            };
        return StartBackgroundLoad(
            JsonDataStorageDetail::LOAD_ASYNC_REFUSED, [this] { Load(true); }, std::move(completion));
    }

    /// The save object's indented text, neither encrypted nor written.
    std::string GetIndentedJsonString() { return SerializeSaveObject(true, nullptr); }

    std::string ExternalSaveData(bool disableEncryption = false, bool indented = false) override
    {
        WaitForBackgroundLoadToExport();
        std::string text = SerializeSaveObject(indented, nullptr);
        return IsLocked() && !disableEncryption ? EncryptText(text) : text;
    }

    /// On a text that cannot be decrypted logs "<header>Unable to Decrypt file" and answers false, changing nothing.
    bool ExternalLoadData(std::string_view data, bool overrideExisting = true, bool disableEncryption = false) override
    {
        if (!WaitForBackgroundLoad(IMPORT_REFUSED))
            return false;
        if (!IsLocked() || disableEncryption)
            return ParseData(data, overrideExisting);
        std::string text;
        if (!DecryptText(data, text))
        {
            JsonDataStorageDetail::LogUnableToDecrypt(*this);
            return false;
        }
        return ParseData(text, overrideExisting);
    }

    /// Creates the save object when missing (telling OnSaveObjectCreated), then resets it to its defaults.
    void WriteDefaults() override
    {
        if (!SaveObject)
        {
            SaveObject = Engine::MakeObject<T>();
            OnSaveObjectCreated(SaveObject);
        }
        std::lock_guard lock(SaveObject->SyncRoot());
        SaveObject->WriteDefaults();
    }

    /// Nothing here: the dirty-tracked storage marks its object.
    void SetAsDirty() override {}

protected:
    /// The common creation: provider (a file provider when null), password, dictionary, own serializer (null: the
    /// shared one), then Load(true) with autoLoad or WriteDefaults, then the object's OnInitialized.
    JsonDataStorage(std::string uniqueSaveID, Engine::Ptr<PersistenceProviders::IPersistenceProvider> provider,
                    std::string_view kluc, std::shared_ptr<ScriptableObjectDictionary> customDictionary,
                    Engine::Ptr<Serialization::JsonSerializer> jsonSerializer, bool autoLoad, std::string extension)
        : AJsonDataStorage(std::move(uniqueSaveID), std::move(provider), kluc, std::move(extension)),
          _jsonSerializer(std::move(jsonSerializer))
    {
        SetCustomDictionary(std::move(customDictionary));
        if (autoLoad)
            Load(true);
        else
            WriteDefaults();
        SaveObject->OnInitialized();
    }

    /// Replaces the storage's own serializer (null: the shared one).
    void SetJsonSerializer(Engine::Ptr<Serialization::JsonSerializer> jsonSerializer)
    {
        _jsonSerializer = std::move(jsonSerializer);
    }

    /// Without overrideExisting the object is replaced by a fresh one at its defaults; with it a missing object is
    /// created and an existing one kept (members the text does not name keep their values). Then the object is
    /// populated from the text. An empty text, a text that cannot be read whole and one whose reading left out a
    /// record log the failure and answer false; the object keeps what was read.
    bool ParseData(std::string_view data, bool overrideExisting = true) override
    {
        if (!overrideExisting)
        {
            if (SaveObject)
            {
                OnSaveObjectDisposed(SaveObject);
                SaveObject.reset();
            }
            WriteDefaults();
        }
        else if (!SaveObject)
            WriteDefaults();
        if (data.empty())
        {
            JsonDataStorageDetail::LogEmptyText(*this);
            return false;
        }
        const Engine::Ptr<Serialization::JsonSerializer> serializer = SerializerInUse();
        std::lock_guard lock(SaveObject->SyncRoot());
        try
        {
            JsonDataStorageDetail::LeftOutRecordsScope leftOut;
            DeserializeObject(data, *SaveObject, *serializer);
            if (leftOut.Count() == 0)
                return true;
            // The next write would lose those records for good: the load keeps the stored text first.
            JsonDataStorageDetail::LogLeftOutRecords(*this, leftOut.Count());
            return false;
        }
        catch (const std::exception& error)
        {
            JsonDataStorageDetail::LogPopulateFailure(*this, data, error);
            return false;
        }
    }

    /// Calls the save object's OnLoaded.
    void OnLoaded() override
    {
        if (SaveObject)
            SaveObject->OnLoaded();
    }

    /// The first string member named propertyName in the text (JsonDataStorageUtils::PreloadStringValue).
    std::optional<std::string> PreloadStringValue(std::string_view data, std::string_view propertyName) override
    {
        return JsonDataStorageUtils::PreloadStringValue(data, propertyName);
    }

    /// Populates target from data (the caller holds the object's lock). A text that breaks off or turns invalid
    /// populates what was read before the failure, then throws.
    virtual void DeserializeObject(std::string_view data, T& target, const Serialization::JsonSerializer& serializer)
    {
        serializer.PopulatePartially(data, target,
                                     JsonDataStorageDetail::CallOptions(*this, CustomDictionary(), false));
    }

    /// Subscribes the storage's Save and SaveAsync to the new object's save requests.
    virtual void OnSaveObjectCreated(const Engine::Ptr<T>& saveObject)
    {
        saveObject->AddSaveListener(ASaveObject::SaveListener::Bind(this, &JsonDataStorage::SaveFromObject));
        saveObject->AddAsyncSaveListener(
            ASaveObject::AsyncSaveListener::Bind(this, &JsonDataStorage::SaveAsyncFromObject));
    }

    /// Removes both subscriptions.
    virtual void OnSaveObjectDisposed(const Engine::Ptr<T>& saveObject)
    {
        saveObject->RemoveSaveListener(ASaveObject::SaveListener::Bind(this, &JsonDataStorage::SaveFromObject));
        saveObject->RemoveAsyncSaveListener(
            ASaveObject::AsyncSaveListener::Bind(this, &JsonDataStorage::SaveAsyncFromObject));
    }

    /// Detaches the save object (when disposing) and drops it, the serializer and the dictionary; then the base.
    void Dispose(bool disposing) override
    {
        if (disposing && SaveObject)
            OnSaveObjectDisposed(SaveObject);
        SaveObject.reset();
        _jsonSerializer.reset();
        SetCustomDictionary(nullptr);
        AJsonDataStorage::Dispose(disposing);
    }

    /// The save object's text; with a ticket, the ticket of this snapshot, taken under the object's lock.
    std::string SerializeSaveObject(bool indented, WriteTicket* ticket)
    {
        if (!SaveObject)
            throw Engine::ObjectDisposedException(LogInfo() + "The storage is disposed");
        const Engine::Ptr<Serialization::JsonSerializer> serializer = SerializerInUse();
        std::lock_guard lock(SaveObject->SyncRoot());
        if (ticket != nullptr)
            *ticket = NextWriteTicket();
        return serializer->Serialize(*SaveObject,
                                     JsonDataStorageDetail::CallOptions(*this, CustomDictionary(), indented));
    }

    /// The serializer of this storage's texts: its own, else the shared one.
    Engine::Ptr<Serialization::JsonSerializer> SerializerInUse() const
    {
        return _jsonSerializer ? _jsonSerializer : GlobalJsonSerializer();
    }

    /// The save object.
    Engine::Ptr<T> SaveObject;

private:
    void SaveFromObject() { Save(); }
    void SaveAsyncFromObject(SaveCompletion callback) { SaveAsync(std::move(callback)); }

    Engine::Ptr<Serialization::JsonSerializer> _jsonSerializer;
};

} // namespace Vesk::Saving
