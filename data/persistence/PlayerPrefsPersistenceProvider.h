#pragma once

#include <string>
#include <string_view>

#include "data/persistence/IPersistenceProvider.h"
#include "platform/object/Object.h"

namespace Engine
{
class PreferenceStore;
} // namespace Engine

namespace Vesk::Saving::PersistenceProviders
{

/// One string entry of the engine's preference store. Every change asks the store to write itself to disk (an
/// atomic file write); a store that cannot be written throws IOException.
class PlayerPrefsPersistenceProvider final : public Engine::Object, public IPersistenceProvider
{
public:
    /// A provider of the entry under filePath, exactly as given, in store (the global store when none).
    explicit PlayerPrefsPersistenceProvider(std::string filePath, Engine::Ptr<Engine::PreferenceStore> store = {});

    /// The entry's string; false with an empty text when the key holds no string.
    bool DirectLoad(std::string& data) override;

    /// The same as DirectLoad.
    bool Load(std::string& data) override;

    /// Sets the entry's string and writes the store.
    void SaveData(std::string_view data) override;

    /// Copies the entry's string to the backup key (the key without its last 4 characters, then ".bkp") when
    /// that key has no entry, logging the warning "Making backup file (<key>)", and writes the store; a later
    /// string that differs from every kept copy goes to "<backup key>.1" to ".4" with the same warning.
    void BackupData() override;

    /// Removes the entry and writes the store.
    void DeleteData() override;

    /// Ignored: the provider's own header names its key.
    void SetLogInfo(std::string_view /*logInfo*/) override {}

    /// The key.
    const std::string& FilePath() const override { return _filePath; }

    /// Sets the key to the product's name, "_" and filePath.
    void SetFilePath(std::string filePath) override;

    /// Nothing to release.
    void Dispose() override {}

    /// The provider's log header: "[PlayerPrefsPersistenceProvider] (<key>)".
    std::string LogHeader() const;

    /// Removes key from the global store without writing it.
    static void DeleteData(const std::string& key);

    /// True when the global store has an entry under key.
    static bool Exists(const std::string& key);

private:
    Engine::Ptr<Engine::PreferenceStore> Store() const;
    void WriteStore(Engine::PreferenceStore& store) const;

    std::string _filePath;
    Engine::Ptr<Engine::PreferenceStore> _store;
};

} // namespace Vesk::Saving::PersistenceProviders
