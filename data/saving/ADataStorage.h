#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "data/encryption/Aes.h"
#include "data/encryption/Crypt.h"
#include "data/saving/ISavableObject.h"
#include "platform/object/Object.h"
#include "platform/signals/Delegate.h"
#include "platform/signals/Signal.h"

namespace Vesk::Saving
{

namespace PersistenceProviders
{
class IPersistenceProvider;
}

/// The format-free base of the storages that keep one save object in one place of device storage: the save
/// identifier and path, the persistence provider that reads and writes the text, the optional encryption, the load
/// and write sequences, and the background operations of its subclasses.
///
/// Loading never fails outright: a missing, undecryptable or unparsable text leaves the object at its defaults
/// (plus whatever could be read) and keeps a backup of the stored text, as does an empty one or one whose reading
/// left a record out; a text that could not be read at all is
/// kept, and the next write backs it up before replacing it. Writes and misuse are not caught.
///
/// Threads: one background save or load at a time per storage (on a new thread of its own). Provider and cipher
/// work is serialised by the storage; a write never replaces the text of a later snapshot with an earlier one.
/// Storages are owned by a Ptr, used and dropped on the main thread.
class ADataStorage : public Engine::Object, public virtual ISavableObject
{
public:
    /// A listener of OnSaved.
    using SavedListener = Engine::Delegate<void()>;
    /// A listener of OnDisposed, given the storage.
    using DisposedListener = Engine::Delegate<void(ADataStorage*)>;

    /// How long a save waits for a background load before it gives up (logged, nothing written).
    static constexpr std::chrono::seconds LOAD_WAIT_LIMIT{30};

    ~ADataStorage() override;

    /// Save folder + "/" + uniqueSaveID + "." + extension; the identifier may hold '/' for a subfolder.
    /// ArgumentException when the name could leave the save folder ("../x", "/abs", ...).
    static std::string GetFilePath(std::string_view uniqueSaveID, std::string_view extension = "dat");
    /// Save folder + "/" + subPath, refused like GetFilePath.
    static std::string GetDirectoryPath(std::string_view subPath);
    /// Whether the save file of uniqueSaveID exists.
    static bool Exists(std::string_view uniqueSaveID, std::string_view extension = "dat");
    /// Deletes the save file of uniqueSaveID (nothing when there is none).
    static void DeleteSaveFile(std::string_view uniqueSaveID, std::string_view extension = "dat");
    /// Re-encrypts a save file from the older device-bound key (DataStorageUtils::TryToMigrateAndSave).
    static bool TryToMigrateFromDeviceID(std::string_view uniqueSaveID, std::string_view oldKey,
                                         std::string_view newKey, bool forceOverride,
                                         std::string_view extension = "dat");

    /// Disposes the storage (Dispose(true)); a second call does nothing.
    virtual void Dispose();

    /// True when the last load found a stored text (also one that could not be read); false after DeleteData.
    bool SaveFileExists() const { return _saveFileExists; }
    /// True after the first completed load, false again after disposal.
    bool IsLoaded() const { return _isLoaded; }
    /// The save identifier.
    virtual const std::string& SaveID() const { return _uniqueSaveID; }
    /// The file extension without its dot.
    const std::string& SaveFileExtension() const { return _fileExtension; }

    /// Adds a listener of OnSaved: raised on the main thread after each write (not while the application quits).
    virtual void AddOnSaved(const SavedListener& listener);
    /// Removes a listener of OnSaved.
    virtual void RemoveOnSaved(const SavedListener& listener);
    /// Adds a listener of OnDisposed: raised once by Dispose, then cleared.
    void AddOnDisposed(const DisposedListener& listener);
    /// Removes a listener of OnDisposed.
    void RemoveOnDisposed(const DisposedListener& listener);

    /// Reads the stored text and turns it into the save object (defaults when nothing usable is stored); then
    /// IsLoaded and OnLoaded. Always true.
    bool Load(bool overrideExisting = true);
    /// The stored text (decrypted when locked), without parsing or changing anything; false when nothing is stored
    /// or it cannot be decrypted.
    bool DirectLoad(std::string& data);
    /// Unlocked storages pass the input through (true). Locked ones decrypt it; on failure the error
    /// "<header>Unable to Decrypt file <path>" is logged, the stored text is backed up (createBackup) and the defaults
    /// are written (writeDefaultsOnFail), and the answer is false.
    bool TryDecryptIfNeeded(std::string_view inputData, std::string& outputData, bool createBackup = true,
                            bool writeDefaultsOnFail = true);
    /// One string value of the stored text (the first member named propertyName, at any depth), read before deciding
    /// how to load; none when nothing is stored or it cannot be decrypted.
    std::optional<std::string> PreloadStringValue(std::string_view propertyName);
    /// Deletes the stored text and writes the defaults (in memory: nothing is written until the next save).
    void DeleteData();

    /// Starts a background load; false (with a warning) while another background operation runs.
    virtual bool LoadAsync(SaveCompletion callback) = 0;
    /// Writes the save object now; false when disposed. A save asked for during a background load waits until the
    /// load is over (WaitForBackgroundLoad), so that it never writes a half-filled object.
    bool Save() override = 0;
    /// Starts a background save; false (with a warning) while another background operation runs.
    bool SaveAsync(SaveCompletion callback) override = 0;
    /// Resets the save object to its defaults (creating it when missing).
    virtual void WriteDefaults() = 0;

    /// The log header: "[" + the storage's class name + "] (" + save identifier + ") ".
    std::string LogInfo() const;

    /// Runs `action` on the main thread (AGame::CallOnMainThread). Asked for inside the work of a background
    /// operation, it is passed on only once the operation has ended: whatever the main thread learns of the work
    /// (a write announced, items bound) comes when the next background operation is accepted.
    static void CallOnMainThread(std::function<void()> action);

protected:
    /// Which write of the storage a text is: its place in the order of snapshots, and a value of the subclass's
    /// (WriteTag) taken with it.
    struct WriteTicket
    {
        uint64_t Sequence = 0;
        uint64_t Tag = 0;
    };

    /// A storage with a file provider on its own path; encrypted when kluc is not empty. ArgumentException for a
    /// save identifier that leaves the save folder.
    ADataStorage(std::string uniqueSaveID, std::string_view kluc, std::string extension = "dat");
    /// A storage over `provider` (a file provider on the storage's path when null).
    ADataStorage(std::string uniqueSaveID, Engine::Ptr<PersistenceProviders::IPersistenceProvider> provider,
                 std::string_view kluc, std::string extension = "dat");

    /// Releases the provider, marks the storage disposed, raises OnDisposed (when disposing) and clears it.
    /// Subclasses release their own parts first, then call the base.
    virtual void Dispose(bool disposing);
    /// Called at the end of every load.
    virtual void OnLoaded() = 0;
    /// Turns a text into the save object; false when it could not be read whole (an empty text never can).
    virtual bool ParseData(std::string_view data, bool overrideExisting) = 0;
    /// Writes a text (encrypted when locked) as the storage's newest one.
    virtual void SaveData(std::string_view data);
    /// The value PreloadStringValue answers for a text; none here.
    virtual std::optional<std::string> PreloadStringValue(std::string_view data, std::string_view propertyName);

    /// True when a password was given: the stored text is encrypted.
    bool IsLocked() const { return _isLocked; }
    /// The result of the last decryption of a load.
    bool IsFileDecrypted() const { return _isFileDecrypted; }
    /// True once disposed.
    bool IsDisposed() const { return _disposed; }

    /// The ticket of a snapshot taken now; serialisers take it while they hold the save object's lock, so tickets
    /// follow the order of snapshots.
    WriteTicket NextWriteTicket();
    /// The subclass's value for a ticket taken now (0 here).
    virtual uint64_t WriteTag() const { return 0; }
    /// Writes the text of a snapshot: skipped (false) when a later snapshot is already stored or the storage is
    /// disposed; else encrypted when locked, written, OnSaved asked for on the main thread, OnDataWritten(tag).
    bool WriteData(std::string_view data, WriteTicket ticket);
    /// Called after each write with the ticket's tag, on the writing thread.
    virtual void OnDataWritten(uint64_t /*tag*/) {}
    /// The text encrypted with the storage's key (unchanged when not locked).
    std::string EncryptText(std::string_view data);
    /// Decrypts a text with the storage's key (true and the text itself when not locked).
    bool DecryptText(std::string_view data, std::string& decrypted);

    /// Runs `work`, then `completion` (may be empty), on a new thread, unless a background operation of this storage
    /// runs (then logs LogInfo() + refusal and answers false). Other operations are accepted again once `work` has
    /// returned. Failures of either are logged; the storage is kept alive until the thread ends. std::bad_weak_ptr
    /// when the storage is not owned by a Ptr.
    bool StartBackgroundOperation(std::string_view refusal, std::function<void()> work,
                                  std::function<void()> completion);
    /// StartBackgroundOperation for a load: until `work` has returned, saves wait for it (WaitForBackgroundLoad).
    bool StartBackgroundLoad(std::string_view refusal, std::function<void()> work, std::function<void()> completion);
    /// Waits (at most LOAD_WAIT_LIMIT) until no background load of this storage runs; at once on the load's own
    /// thread. False, with the error BackgroundLoadWaitError(refusedAction) logged, when the load did not end in time.
    bool WaitForBackgroundLoad(std::string_view refusedAction = "saving") const;
    /// "<header>The background load did not end - not <refusedAction> a half-loaded file".
    std::string BackgroundLoadWaitError(std::string_view refusedAction) const;
    /// Called on a thread that has to wait for a background load, just before it waits (nothing here).
    virtual void OnWaitingForBackgroundLoad() const {}
    /// True on the thread of this storage's background operation.
    bool IsOnOwnWorkerThread() const;
    /// Waits (at most `timeout`) until no background operation of this storage runs or holds the storage; true when
    /// none does.
    bool WaitForBackgroundOperation(std::chrono::milliseconds timeout) const;

private:
    struct BackgroundState;

    void BackUpStoredText();
    void RaiseOnSaved();
    bool StartBackground(std::string_view refusal, std::function<void()> work, std::function<void()> completion,
                         bool isLoad);
    void EndBackgroundOperation();
    void WaitForBackgroundWork() const;

    std::atomic<bool> _saveFileExists{false};
    Engine::Signal<> _onSaved;
    std::string _filePath;
    bool _isLocked = false;
    std::atomic<bool> _isFileDecrypted{false};
    std::string _uniqueSaveID;
    std::string _fileExtension;
    Engine::Ptr<Crypt<Aes>> _crypt;
    std::atomic<bool> _disposed{false};
    std::atomic<bool> _isLoaded{false};
    Engine::Ptr<PersistenceProviders::IPersistenceProvider> _persistenceProvider;
    Engine::Signal<ADataStorage*> _onDisposed;

    // Provider and cipher work, one at a time.
    std::mutex _storeMutex;
    std::atomic<uint64_t> _snapshotCount{0};
    uint64_t _storedSnapshot = 0;
    // The stored text could not be read or backed up: the next write backs it up first, or fails.
    bool _backupBeforeWrite = false;
    std::shared_ptr<BackgroundState> _background;
};

} // namespace Vesk::Saving
