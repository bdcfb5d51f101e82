#pragma once

// Test support of the save system: a scriptable persistence provider and a fixture with a game root, the standard
// folders in the test's own folder, loaded global data and fresh save statics.

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/testing/GameTestSupport.h"
#include "data/persistence/IPersistenceProvider.h"
#include "data/saving/IGlobalDataSource.h"
#include "platform/object/Object.h"
#include "utils/testing/StandardPathsScope.h"

namespace Vesk::Saving::Testing
{

/// How long a test waits for a background thread before it fails.
inline constexpr std::chrono::seconds BACKGROUND_TIMEOUT{20};

/// A provider that keeps its text in memory and can be told to fail or to hold its writes until released.
/// Every operation is recorded in Journal ("load", "save", "backup", "delete"). Safe from any thread.
class ScriptedProvider final : public Engine::Object, public PersistenceProviders::IPersistenceProvider
{
public:
    explicit ScriptedProvider(std::optional<std::string> stored = std::nullopt);

    bool DirectLoad(std::string& data) override;
    bool Load(std::string& data) override;
    void SaveData(std::string_view data) override;
    void BackupData() override;
    void DeleteData() override;
    void SetLogInfo(std::string_view) override {}
    const std::string& FilePath() const override { return _path; }
    void SetFilePath(std::string filePath) override { _path = std::move(filePath); }
    void Dispose() override;

    /// The stored text.
    std::optional<std::string> Stored() const;
    /// The backed-up texts, oldest first.
    std::vector<std::string> Backups() const;
    /// The operations so far.
    std::vector<std::string> Journal() const;
    /// Number of completed writes.
    int Saves() const;

    /// Reads (and backups, which read) throw IOException while set.
    void SetFailReads(bool fail);
    /// Writes throw IOException while set.
    void SetFailWrites(bool fail);
    /// Writes wait inside SaveData until Release (or the timeout, which fails the write).
    void HoldWrites();
    /// Reads wait inside Load until Release (or the timeout, after which they go on).
    void HoldReads();
    /// Lets held writes and reads go on.
    void Release();
    /// Waits until a write is held; false after the timeout.
    bool WaitUntilWriteHeld();
    /// Waits until a read is held; false after the timeout.
    bool WaitUntilReadHeld();
    /// True once Dispose was called.
    bool Disposed() const;

private:
    void Record(std::string entry);

    mutable std::mutex _mutex;
    std::condition_variable _changed;
    std::string _path = "scripted.dat";
    std::optional<std::string> _stored;
    std::vector<std::string> _backups;
    std::vector<std::string> _journal;
    int _saves = 0;
    bool _failReads = false;
    bool _failWrites = false;
    bool _holding = false;
    bool _held = false;
    bool _holdingReads = false;
    bool _readHeld = false;
    bool _disposed = false;
};

/// Global data that counts as loaded and contributes no converters.
class LoadedGlobalData final : public IGlobalDataSource
{
public:
    bool IsGlobalDataLoaded() const override { return true; }
    std::vector<std::shared_ptr<const IConverterProvider>> ConverterProviders() const override { return {}; }
};

/// A game root (created by the fixture), the standard folders below the test folder, loaded global data, and the
/// shared serializer and the saving manager made fresh for each test.
class SaveFixture : public GameTests::GameFixture
{
protected:
    void SetUp() override;
    void TearDown() override;

    /// The save folder of this test.
    std::filesystem::path SaveFolder() const;
    /// The whole content of a file of the save folder, or none.
    std::optional<std::string> ReadSaveFile(const std::string& name) const;
    /// Writes bytes to a file of the save folder.
    void WriteSaveFile(const std::string& name, std::string_view bytes) const;
    /// The messages logged at a level, as one text per entry.
    std::vector<std::string> Logged(Engine::LogLevel level);
    /// True when a message at the level contains the text.
    bool WasLogged(Engine::LogLevel level, std::string_view text);

private:
    std::optional<Utils::Testing::StandardPathsScope> _paths;
};

} // namespace Vesk::Saving::Testing
