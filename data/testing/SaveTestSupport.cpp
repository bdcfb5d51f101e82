/*
 * Supports save tests with an in-memory provider whose reads and writes can be made to fail or
 * block, and with a fixture that resets the static save state around a test. One mutex and one
 * condition variable serve both directions: a held load or save signals that it has arrived, then
 * sleeps until Release clears the hold. A test therefore sets the hold before it starts the
 * background work, waits for the held state, makes its checks and then releases.
 */
#include "data/testing/SaveTestSupport.h"

#include <fstream>
#include <sstream>

#include "data/saving/AJsonDataStorage.h"
#include "data/saving/dirty/SavingManager.h"
#include "platform/diagnostics/Exceptions.h"

namespace Vesk::Saving::Testing
{

ScriptedProvider::ScriptedProvider(std::optional<std::string> stored)
    : Engine::Object("ScriptedProvider"), _stored(std::move(stored))
{
}

bool ScriptedProvider::DirectLoad(std::string& data) { return Load(data); }

bool ScriptedProvider::Load(std::string& data)
{
    std::unique_lock lock(_mutex);
    // Recorded before the hold and the failure check, so a load that blocks or throws appears in
    // the journal too.
    _journal.emplace_back("load");
    if (_holdingReads)
    {
        _readHeld = true;
        _changed.notify_all();
        // The wait gives up the mutex while it sleeps, which is what lets the test thread get into
        // WaitUntilReadHeld and Release.
        _changed.wait_for(lock, BACKGROUND_TIMEOUT, [this] { return !_holdingReads; });
        _readHeld = false;
    }
    // Cleared before either early exit, so a caller's old text never survives a failed or empty
    // read.
    data.clear();
    if (_failReads)
        throw Engine::IOException("Could not read '" + _path + "': scripted failure");
    // Only a missing text counts as not found; a stored empty string still returns true.
    if (!_stored)
        return false;
    data = *_stored;
    return true;
}

void ScriptedProvider::SaveData(std::string_view data)
{
    std::unique_lock lock(_mutex);
    _journal.emplace_back("save");
    _changed.notify_all();
    if (_holding)
    {
        _held = true;
        _changed.notify_all();
        if (!_changed.wait_for(lock, BACKGROUND_TIMEOUT, [this] { return !_holding; }))
            throw Engine::IOException("Could not write '" + _path + "': the test never released the write");
        _held = false;
    }
    // Tested after the hold, so a test can call SetFailWrites while a write is held and have that
    // same write fail once released.
    if (_failWrites)
        throw Engine::IOException("Could not write '" + _path + "': scripted failure");
    // Reached only by a write that succeeds: a failed one leaves the earlier text and the count
    // unchanged.
    _stored = std::string(data);
    ++_saves;
}

void ScriptedProvider::BackupData()
{
    std::lock_guard lock(_mutex);
    _journal.emplace_back("backup");
    if (_failReads)
        throw Engine::IOException("Could not read '" + _path + "': scripted failure");
    // With nothing stored, the call is journalled but adds no backup.
    if (_stored)
        _backups.push_back(*_stored);
}

void ScriptedProvider::DeleteData()
{
    std::lock_guard lock(_mutex);
    _journal.emplace_back("delete");
    // Neither the failure flags nor the holds apply here, and earlier backups stay.
    _stored.reset();
}

void ScriptedProvider::Dispose()
{
    std::lock_guard lock(_mutex);
    _disposed = true;
}

std::optional<std::string> ScriptedProvider::Stored() const
{
    std::lock_guard lock(_mutex);
    return _stored;
}

std::vector<std::string> ScriptedProvider::Backups() const
{
    std::lock_guard lock(_mutex);
    return _backups;
}

std::vector<std::string> ScriptedProvider::Journal() const
{
    std::lock_guard lock(_mutex);
    return _journal;
}

int ScriptedProvider::Saves() const
{
    std::lock_guard lock(_mutex);
    return _saves;
}

void ScriptedProvider::SetFailReads(bool fail)
{
    std::lock_guard lock(_mutex);
    _failReads = fail;
}

void ScriptedProvider::SetFailWrites(bool fail)
{
    std::lock_guard lock(_mutex);
    _failWrites = fail;
}

void ScriptedProvider::HoldWrites()
{
    std::lock_guard lock(_mutex);
    _holding = true;
}

void ScriptedProvider::HoldReads()
{
    std::lock_guard lock(_mutex);
    _holdingReads = true;
}

void ScriptedProvider::Release()
{
    std::lock_guard lock(_mutex);
    _holding = false;
    _holdingReads = false;
    // Readers, writers and waiting tests share this condition, so waking just one could pick a
    // thread whose own predicate is still false.
    _changed.notify_all();
}

bool ScriptedProvider::WaitUntilWriteHeld()
{
    std::unique_lock lock(_mutex);
    // The predicate is tested before sleeping, so a write that was held before this call is
    // noticed. Call it before Release, since the writer clears the flag when it goes on.
    return _changed.wait_for(lock, BACKGROUND_TIMEOUT, [this] { return _held; });
}

bool ScriptedProvider::WaitUntilReadHeld()
{
    std::unique_lock lock(_mutex);
    return _changed.wait_for(lock, BACKGROUND_TIMEOUT, [this] { return _readHeld; });
}

bool ScriptedProvider::Disposed() const
{
    std::lock_guard lock(_mutex);
    return _disposed;
}

void SaveFixture::SetUp()
{
    GameTests::GameFixture::SetUp();
    _paths.emplace(dataFolder());
    AJsonDataStorage::ClearJsonSerializer();
    AJsonDataStorage::SetGlobalDataSource(std::make_shared<LoadedGlobalData>());
    AJsonDataStorage::SetWarnAboutMissingMember(false);
    Dirty::SavingManager::ClearInstance();
}

void SaveFixture::TearDown()
{
    // TearDown clears the manager first, while the global data source and the test's paths are
    // still in place; the base fixture goes last, mirroring SetUp.
    Dirty::SavingManager::ClearInstance();
    AJsonDataStorage::SetGlobalDataSource(nullptr);
    AJsonDataStorage::ClearJsonSerializer();
    AJsonDataStorage::SetWarnAboutMissingMember(false);
    _paths.reset();
    GameTests::GameFixture::TearDown();
}

std::filesystem::path SaveFixture::SaveFolder() const { return dataFolder() / "data" / "cogfront"; }

std::optional<std::string> SaveFixture::ReadSaveFile(const std::string& name) const
{
    // Binary mode keeps line endings untouched, so tests can compare exact bytes. An existing
    // empty file gives an empty string, not none.
    std::ifstream file(SaveFolder() / name, std::ios::binary);
    if (!file)
        return std::nullopt;
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

void SaveFixture::WriteSaveFile(const std::string& name, std::string_view bytes) const
{
    const std::filesystem::path path = SaveFolder() / name;
    std::filesystem::create_directories(path.parent_path());
    // Replaces any earlier content. The temporary stream closes at the end of the statement, so
    // the bytes can be read back straight after.
    std::ofstream(path, std::ios::binary) << bytes;
}

std::vector<std::string> SaveFixture::Logged(Engine::LogLevel level) { return log().Messages(level); }

bool SaveFixture::WasLogged(Engine::LogLevel level, std::string_view text)
{
    for (const std::string& message : log().Messages(level))
        if (message.find(text) != std::string::npos)
            return true;
    return false;
}

} // namespace Vesk::Saving::Testing
