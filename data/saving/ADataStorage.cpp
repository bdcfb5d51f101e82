/*
 * Moves the text of one save object between memory and a persistence provider, encrypting it when
 * a password was given. A load reads under the store lock, then decrypts and parses, falling back
 * to defaults; a write carries a ticket from a rising counter, so an older snapshot cannot replace
 * a newer one. Background work runs on a detached thread that keeps the storage alive, and its
 * main-thread calls are held back until the operation slot is free again. The store lock guards
 * provider and cipher, while a separate lock guards the background flags; neither is recursive, so
 * hooks and listeners are called with both released.
 */
#include "data/saving/ADataStorage.h"

#include <condition_variable>
#include <exception>
#include <thread>
#include <vector>

#include "core/globalmanager/AGame.h"
#include "core/logging/Debug.h"
#include "core/logging/LogHeader.h"
#include "data/encryption/DataStorageUtils.h"
#include "data/persistence/FileSystemPersistenceProvider.h"
#include "data/persistence/IPersistenceProvider.h"
#include "data/saving/ASaveObject.h"
#include "platform/diagnostics/Exceptions.h"

namespace Vesk::Saving
{
namespace
{

// The storage whose background operation runs on this thread.
thread_local const ADataStorage* t_workerStorage = nullptr;
// While the work of a background operation runs on this thread: its main-thread calls, passed on once it has ended.
thread_local std::vector<std::function<void()>>* t_mainThreadCallsAfterWork = nullptr;

// Logs a failure that nobody else would see: the body of a background operation.
template <class F> void RunLogged(const std::string& header, std::string_view what, F&& action)
{
    // An exception that left a thread's function would end the process through std::terminate, so
    // both handlers stop it here.
    try
    {
        action();
    }
    catch (const std::exception& error)
    {
        VDEBUG_LOG_ERROR(header + std::string(what) + " failed: " + Engine::DescribeException(error));
    }
    catch (...)
    {
        VDEBUG_LOG_ERROR(header + std::string(what) + " failed: unknown error");
    }
}

} // namespace

// Held through a shared pointer that the worker copies: the worker still needs the lock and the
// counter after it has given up its reference to the storage, which may by then be destroyed.
struct ADataStorage::BackgroundState
{
    // The one background operation a storage runs at a time (set by the caller, cleared once its work is done).
    std::atomic<bool> ThreadActive{false};
    // Guards the worker count, the two running flags and the thread id. ThreadActive is atomic
    // instead, because a start claims it without this lock.
    std::mutex Mutex;
    // Signalled once when the work ends and again when the worker lets go. Waiters test different
    // conditions on it, so all of them are woken.
    std::condition_variable Changed;
    // Worker threads that still hold the storage.
    int Workers = 0;
    // A worker's work on the storage (provider, cipher, save object) runs, on this thread once it has started.
    bool WorkRunning = false;
    // The running work is a load: saves from other threads wait for it.
    bool LoadRunning = false;
    // Empty until the new thread records itself. An empty id equals that of no running thread, so
    // nobody is mistaken for the worker in between.
    std::thread::id WorkThread;
};

ADataStorage::ADataStorage(std::string uniqueSaveID, std::string_view kluc, std::string extension)
    : ADataStorage(std::move(uniqueSaveID), nullptr, kluc, std::move(extension))
{
}

ADataStorage::ADataStorage(std::string uniqueSaveID, Engine::Ptr<PersistenceProviders::IPersistenceProvider> provider,
                           std::string_view kluc, std::string extension)
    : Engine::Object(uniqueSaveID), _background(std::make_shared<BackgroundState>())
{
    // The path comes first because the next lines move both strings away. It also rejects a bad
    // identifier before a provider is made.
    _filePath = GetFilePath(uniqueSaveID, extension);
    _uniqueSaveID = std::move(uniqueSaveID);
    _fileExtension = std::move(extension);
    _persistenceProvider =
        provider ? std::move(provider)
                 : Engine::MakeObject<PersistenceProviders::FileSystemPersistenceProvider>(_filePath, false);
    // The log header contains the identifier, so this has to follow its assignment.
    _persistenceProvider->SetLogInfo(LogInfo());
    if (!kluc.empty())
    {
        // The lock flag and the cipher are set together and not changed afterwards, so a locked
        // storage can use the cipher without a null test.
        _isLocked = true;
        _crypt = Engine::MakeObject<Crypt<Aes>>(DataStorageUtils::GetSaveKey(kluc), DataStorageUtils::Salt(), 128, 2);
    }
}

ADataStorage::~ADataStorage()
{
    // Passing false skips the listeners, which would otherwise receive a half-destroyed object. No
    // wait is needed: a running worker holds a reference, so the destructor cannot run while it
    // still works.
    if (!_disposed)
        ADataStorage::Dispose(false);
}

std::string ADataStorage::GetFilePath(std::string_view uniqueSaveID, std::string_view extension)
{
    std::string fileName(uniqueSaveID);
    fileName += '.';
    fileName += extension;
    return DataStorageUtils::GetFilePath(fileName);
}

std::string ADataStorage::GetDirectoryPath(std::string_view subPath) { return DataStorageUtils::GetFilePath(subPath); }

bool ADataStorage::Exists(std::string_view uniqueSaveID, std::string_view extension)
{
    return PersistenceProviders::FileSystemPersistenceProvider::Exists(GetFilePath(uniqueSaveID, extension));
}

void ADataStorage::DeleteSaveFile(std::string_view uniqueSaveID, std::string_view extension)
{
    PersistenceProviders::FileSystemPersistenceProvider::DeleteData(GetFilePath(uniqueSaveID, extension));
}

bool ADataStorage::TryToMigrateFromDeviceID(std::string_view uniqueSaveID, std::string_view oldKey,
                                            std::string_view newKey, bool forceOverride, std::string_view extension)
{
    return DataStorageUtils::TryToMigrateAndSave(uniqueSaveID, oldKey, newKey, forceOverride, extension);
}

void ADataStorage::Dispose()
{
    if (_disposed)
        return;
    // The provider and the save object go away: a background operation's work ends first.
    WaitForBackgroundWork();
    // Virtual, so a subclass releases its own parts before the base part runs.
    Dispose(true);
}

void ADataStorage::Dispose(bool disposing)
{
    {
        // The lock ends with this block, before the listeners run, so a listener may call back
        // into the storage. Later writes find no provider and answer false.
        std::lock_guard lock(_storeMutex);
        if (_persistenceProvider)
        {
            _persistenceProvider->Dispose();
            _persistenceProvider.reset();
        }
    }
    _disposed = true;
    _isLoaded = false;
    if (disposing)
    {
        _onDisposed.Dispatch(this);
        _onDisposed.RemoveAllListeners();
    }
}

void ADataStorage::AddOnSaved(const SavedListener& listener) { _onSaved.AddListener(listener); }

void ADataStorage::RemoveOnSaved(const SavedListener& listener) { _onSaved.RemoveListener(listener); }

void ADataStorage::AddOnDisposed(const DisposedListener& listener) { _onDisposed.AddListener(listener); }

void ADataStorage::RemoveOnDisposed(const DisposedListener& listener) { _onDisposed.RemoveListener(listener); }

bool ADataStorage::Load(bool overrideExisting)
{
    std::string stored;
    bool found = false;
    bool unreadable = false;
    {
        // Held for the read alone, since decrypting and backing up below take the same lock
        // themselves.
        std::lock_guard lock(_storeMutex);
        if (_persistenceProvider)
        {
            try
            {
                found = _persistenceProvider->Load(stored);
            }
            catch (const std::exception& error)
            {
                // Whatever is stored stays: the next write backs it up before replacing it.
                VDEBUG_LOG_ERROR(LogInfo() + "Unable to read " + _persistenceProvider->FilePath() +
                                 " - using defaults and keeping the stored text: " + Engine::DescribeException(error));
                _backupBeforeWrite = true;
                unreadable = true;
            }
        }
    }
    // A text that fails to decrypt has already been backed up and replaced by defaults inside
    // TryDecryptIfNeeded, so the condition below then skips parsing and does not back up twice.
    if (found)
    {
        _saveFileExists = true;
        std::string text;
        // A text that does not parse whole is kept before anything can overwrite it.
        if (TryDecryptIfNeeded(stored, text) && !ParseData(text, overrideExisting))
            BackUpStoredText();
    }
    else
    {
        // A text that could not be read still counts as an existing save, although the object now
        // holds defaults.
        _saveFileExists = unreadable;
        WriteDefaults();
    }
    // Set before the hook, so that OnLoaded already sees the storage as loaded.
    _isLoaded = true;
    OnLoaded();
    return true;
}

// Uses DecryptText rather than TryDecryptIfNeeded, because the latter backs up and writes defaults
// on failure, and this call must leave the save object alone.
bool ADataStorage::DirectLoad(std::string& data)
{
    std::string stored;
    bool found = false;
    {
        std::lock_guard lock(_storeMutex);
        found = _persistenceProvider && _persistenceProvider->DirectLoad(stored);
    }
    data.clear();
    if (!found)
        return false;
    return DecryptText(stored, data);
}

bool ADataStorage::TryDecryptIfNeeded(std::string_view inputData, std::string& outputData, bool createBackup,
                                      bool writeDefaultsOnFail)
{
    const bool decrypted = DecryptText(inputData, outputData);
    if (!_isLocked)
        return true;
    _isFileDecrypted = decrypted;
    if (decrypted)
        return true;
    // The path is copied under the lock because disposal can release the provider. The lock is
    // dropped again before BackUpStoredText, which takes it itself.
    std::string path;
    {
        std::lock_guard lock(_storeMutex);
        path = _persistenceProvider ? _persistenceProvider->FilePath() : _filePath;
    }
    VDEBUG_LOG_ERROR(LogInfo() + "Unable to Decrypt file " + path);
    if (createBackup)
        BackUpStoredText();
    if (writeDefaultsOnFail)
        WriteDefaults();
    return false;
}

// Reads and decrypts here, then leaves the search to the virtual overload that takes the text. A
// failed decryption has the same effects as in a load: the stored text is backed up and the
// defaults are written.
std::optional<std::string> ADataStorage::PreloadStringValue(std::string_view propertyName)
{
    std::string stored;
    bool found = false;
    {
        std::lock_guard lock(_storeMutex);
        if (!_persistenceProvider)
            return std::nullopt;
        found = _persistenceProvider->Load(stored);
    }
    _saveFileExists = found;
    if (!found)
        return std::nullopt;
    std::string text;
    if (!TryDecryptIfNeeded(stored, text))
        return std::nullopt;
    return PreloadStringValue(text, propertyName);
}

std::optional<std::string> ADataStorage::PreloadStringValue(std::string_view /*data*/,
                                                            std::string_view /*propertyName*/)
{
    return std::nullopt;
}

void ADataStorage::DeleteData()
{
    {
        std::lock_guard lock(_storeMutex);
        if (_persistenceProvider)
            _persistenceProvider->DeleteData();
        // With the stored text gone there is nothing left to keep, so the next write needs no
        // backup first.
        _backupBeforeWrite = false;
        // A snapshot taken before the deletion never brings the text back.
        _storedSnapshot = _snapshotCount.load();
    }
    _saveFileExists = false;
    WriteDefaults();
}

// The ticket is taken at the call, so this text ranks as newer than each snapshot ticketed before
// it.
void ADataStorage::SaveData(std::string_view data) { WriteData(data, NextWriteTicket()); }

// Numbers start at 1 while the stored mark starts at 0, so the first write passes. The number is
// taken before the tag, as braces evaluate from left to right.
ADataStorage::WriteTicket ADataStorage::NextWriteTicket() { return WriteTicket{++_snapshotCount, WriteTag()}; }

// Snapshots may reach this point out of order. If ticket 5 is stored first, ticket 4 arriving
// later fails the comparison and returns false, leaving the newer text in place. Failures of the
// provider are passed on to the caller.
bool ADataStorage::WriteData(std::string_view data, WriteTicket ticket)
{
    {
        std::lock_guard lock(_storeMutex);
        if (!_persistenceProvider || ticket.Sequence <= _storedSnapshot)
            return false;
        if (_backupBeforeWrite)
        {
            // Fails the write, keeping the stored text, while it still cannot be read.
            _persistenceProvider->BackupData();
            _backupBeforeWrite = false;
        }
        // Calls the cipher directly: EncryptText would take the lock already held here and
        // deadlock.
        if (_isLocked)
            _persistenceProvider->SaveData(_crypt->Encrypt(data));
        else
            _persistenceProvider->SaveData(data);
        // Recorded only after the provider has returned, so a write that throws does not block
        // another attempt with the same ticket.
        _storedSnapshot = ticket.Sequence;
    }
    // Both announcements follow the release of the lock, so an override of OnDataWritten may use
    // the storage again.
    RaiseOnSaved();
    OnDataWritten(ticket.Tag);
    return true;
}

std::string ADataStorage::EncryptText(std::string_view data)
{
    if (!_isLocked)
        return std::string(data);
    std::lock_guard lock(_storeMutex);
    return _crypt->Encrypt(data);
}

bool ADataStorage::DecryptText(std::string_view data, std::string& decrypted)
{
    if (!_isLocked)
    {
        decrypted.assign(data);
        return true;
    }
    std::lock_guard lock(_storeMutex);
    return _crypt->Decrypt(data, decrypted, true);
}

// Unlike the backup inside WriteData, a failure here is caught, so that a load can carry on. The
// flag hands the duty to the next write. Callers must not hold the store lock.
void ADataStorage::BackUpStoredText()
{
    std::lock_guard lock(_storeMutex);
    if (!_persistenceProvider)
        return;
    try
    {
        _persistenceProvider->BackupData();
    }
    catch (const std::exception& error)
    {
        VDEBUG_LOG_ERROR(LogInfo() + "Unable to back up " + _persistenceProvider->FilePath() +
                         " - the next save tries again before replacing it: " + Engine::DescribeException(error));
        _backupBeforeWrite = true;
    }
}

void ADataStorage::CallOnMainThread(std::function<void()> action)
{
    // The pointer is set only on a worker thread and only while its work runs. Other threads, and
    // the worker's completion, pass their calls on directly.
    if (t_mainThreadCallsAfterWork != nullptr)
        t_mainThreadCallsAfterWork->push_back(std::move(action));
    else
        Core::GlobalManager::AGame::CallOnMainThread(std::move(action));
}

void ADataStorage::RaiseOnSaved()
{
    // A weak reference lets a queued announcement lapse when the storage is dropped first, instead
    // of keeping it alive.
    Engine::Weak<Engine::Object> weak = weak_from_this();
    CallOnMainThread([weak] {
        if (Engine::Ptr<Engine::Object> self = weak.lock())
            static_cast<ADataStorage&>(*self)._onSaved.Dispatch();
    });
}

std::string ADataStorage::LogInfo() const { return Core::LogHeader::Of(*this) + "(" + _uniqueSaveID + ") "; }

bool ADataStorage::StartBackgroundOperation(std::string_view refusal, std::function<void()> work,
                                            std::function<void()> completion)
{
    return StartBackground(refusal, std::move(work), std::move(completion), false);
}

bool ADataStorage::StartBackgroundLoad(std::string_view refusal, std::function<void()> work,
                                       std::function<void()> completion)
{
    return StartBackground(refusal, std::move(work), std::move(completion), true);
}

bool ADataStorage::StartBackground(std::string_view refusal, std::function<void()> work,
                                   std::function<void()> completion, bool isLoad)
{
    BackgroundState& state = *_background;
    // Test and claim are one atomic step, so of two threads starting at once exactly one sees
    // false and goes on.
    if (state.ThreadActive.exchange(true))
    {
        VDEBUG_LOG_WARNING(LogInfo() + std::string(refusal));
        return false;
    }
    Engine::Ptr<ADataStorage> self;
    {
        // Counted before the thread exists, so a wait begun right after the start already sees the
        // operation. The thread id is cleared because it may still name an earlier worker, and
        // systems reuse ids.
        std::lock_guard lock(state.Mutex);
        ++state.Workers;
        state.WorkRunning = true;
        state.LoadRunning = isLoad;
        state.WorkThread = {};
    }
    // Marked before the thread starts, so that the starting thread's later changes of the object take its lock.
    Engine::Ptr<ASaveObject> saveObject = BaseSaveObject();
    if (saveObject)
        saveObject->BeginBackgroundUse();
    try
    {
        // Inside the try block because it throws for a storage not owned by a Ptr, and the claims
        // made above then have to be undone.
        self = SharedAs<ADataStorage>();
        std::thread([self, saveObject, background = _background, work = std::move(work),
                     completion = std::move(completion)]() mutable {
            // Stays set through the completion, so that saves made there are also recognised as
            // the worker's own and do not wait for a load.
            t_workerStorage = self.get();
            {
                std::lock_guard lock(background->Mutex);
                background->WorkThread = std::this_thread::get_id();
            }
            // Built once, so both failure messages use the same header.
            const std::string header = self->LogInfo();
            std::vector<std::function<void()>> mainThreadCalls;
            t_mainThreadCallsAfterWork = &mainThreadCalls;
            RunLogged(header, "Background operation", work);
            t_mainThreadCallsAfterWork = nullptr;
            // Reached even when the work failed, since RunLogged swallows the exception; otherwise
            // the slot would stay taken for good.
            self->EndBackgroundOperation();
            // Only now may the main thread see the work's effects: a caller that saw them would otherwise still be
            // refused the next operation.
            for (std::function<void()>& call : mainThreadCalls)
                Core::GlobalManager::AGame::CallOnMainThread(std::move(call));
            mainThreadCalls.clear();
            // The slot is already free here, so a completion may start the next operation. The
            // save object stays marked until the completion has returned.
            if (completion)
                RunLogged(header, "Completion of a background operation", completion);
            if (saveObject)
                saveObject->EndBackgroundUse();
            t_workerStorage = nullptr;
            // The last references go back to the main thread, where storages and save objects are dropped: the
            // work and the completion may hold some too.
            Core::GlobalManager::AGame::CallOnMainThread([self = std::move(self), saveObject = std::move(saveObject),
                                                          work = std::move(work),
                                                          completion = std::move(completion)] {});
            // The count drops last, after the references have been handed over, so a wait for zero
            // workers covers the completion too. As the thread is detached, this count takes the
            // place of a join.
            std::lock_guard lock(background->Mutex);
            --background->Workers;
            background->Changed.notify_all();
        }).detach();
    }
    catch (...)
    {
        // Undoes each claim in turn when the reference or the thread could not be obtained.
        // Without this, later operations would be refused and waits would not end.
        if (saveObject)
            saveObject->EndBackgroundUse();
        {
            std::lock_guard lock(state.Mutex);
            --state.Workers;
            state.WorkRunning = false;
            state.LoadRunning = false;
            state.Changed.notify_all();
        }
        state.ThreadActive = false;
        throw;
    }
    return true;
}

void ADataStorage::EndBackgroundOperation()
{
    // Flags and slot change under one lock, so a woken waiter finds them all cleared together.
    BackgroundState& state = *_background;
    std::lock_guard lock(state.Mutex);
    state.WorkRunning = false;
    state.LoadRunning = false;
    // Before anyone woken here can start the next operation, which would otherwise be refused.
    state.ThreadActive = false;
    state.Changed.notify_all();
}

bool ADataStorage::WaitForBackgroundLoad(std::string_view refusedAction) const
{
    // The load's own steps (and its completion) may save: they must not wait for themselves.
    if (IsOnOwnWorkerThread())
        return true;
    BackgroundState& state = *_background;
    std::unique_lock lock(state.Mutex);
    if (!state.LoadRunning)
        return true;
    // The hook runs unlocked, as it may take time or use the storage. The load can end meanwhile
    // without being missed, because wait_for tests the condition before it sleeps.
    lock.unlock();
    OnWaitingForBackgroundLoad();
    lock.lock();
    if (state.Changed.wait_for(lock, LOAD_WAIT_LIMIT, [&state] { return !state.LoadRunning; }))
        return true;
    // Released before logging, so the worker is not held up in finishing.
    lock.unlock();
    VDEBUG_LOG_ERROR(BackgroundLoadWaitError(refusedAction));
    return false;
}

std::string ADataStorage::BackgroundLoadWaitError(std::string_view refusedAction) const
{
    return LogInfo() + "The background load did not end - not " + std::string(refusedAction) + " a half-loaded file";
}

// With no object to answer, StartBackground skips the marking around an operation.
Engine::Ptr<ASaveObject> ADataStorage::BaseSaveObject() const { return nullptr; }

bool ADataStorage::IsOnOwnWorkerThread() const { return t_workerStorage == this; }

bool ADataStorage::WaitForBackgroundOperation(std::chrono::milliseconds timeout) const
{
    BackgroundState& state = *_background;
    std::unique_lock lock(state.Mutex);
    // Waits for the worker count and not just for the work, so the completion is included. On the
    // worker's own thread this can only time out, since that thread is counted as well.
    return state.Changed.wait_for(lock, timeout, [&state] { return state.Workers == 0; });
}

// Has no time limit and ends with the work, not with the completion: by then the worker needs
// neither provider nor cipher for it.
void ADataStorage::WaitForBackgroundWork() const
{
    BackgroundState& state = *_background;
    std::unique_lock lock(state.Mutex);
    // Disposing from within the work itself (the save object's hooks) must not wait for itself.
    state.Changed.wait(lock, [&state] { return !state.WorkRunning || state.WorkThread == std::this_thread::get_id(); });
}

} // namespace Vesk::Saving
