/*
 * Stores one text as a string entry of a preference store, changing the store object first and
 * then having WriteStore put it on disk, where a failed write becomes an IOException. Backups run
 * through a small adapter that lets the shared BackupCopies code work on keys as it would on other
 * named places. Saving, deleting and backing up hold the store in a local for the whole operation,
 * so the change and the write reach the same store even if the global one is replaced between
 * calls. The static functions act on the global store and leave it unwritten.
 */
#include "data/persistence/PlayerPrefsPersistenceProvider.h"

#include <fmt/format.h>

#include "core/logging/Debug.h"
#include "core/logging/LogHeader.h"
#include "data/persistence/BackupCopies.h"
#include "platform/diagnostics/Exceptions.h"
#include "platform/runtime/Application.h"
#include "platform/storage/PreferenceStore.h"

namespace Vesk::Saving::PersistenceProviders
{
namespace
{

// Keeps a plain reference, so the store must outlive it; BackupData ensures that by holding the
// store pointer in a local declared before the place.
class EntryPlace final : public BackupCopies::IPlace
{
public:
    explicit EntryPlace(Engine::PreferenceStore& store) : _store(store) {}

    bool TryRead(const std::string& name, std::string& text) override { return _store.TryGetString(name, text); }

    void Write(const std::string& name, std::string_view text) override { _store.SetString(name, text); }

    void Move(const std::string& from, const std::string& to) override
    {
        // The store is used by key, so a move is a copy followed by a removal. Writing the new key
        // first means the text is under at least one key throughout.
        std::string text;
        _store.TryGetString(from, text);
        _store.SetString(to, text);
        _store.DeleteKey(from);
    }

private:
    Engine::PreferenceStore& _store;
};

} // namespace

PlayerPrefsPersistenceProvider::PlayerPrefsPersistenceProvider(std::string filePath,
                                                               Engine::Ptr<Engine::PreferenceStore> store)
    : Engine::Object("PlayerPrefsPersistenceProvider"), _filePath(std::move(filePath)), _store(std::move(store))
{
}

bool PlayerPrefsPersistenceProvider::DirectLoad(std::string& data) { return Store()->TryGetString(_filePath, data); }

bool PlayerPrefsPersistenceProvider::Load(std::string& data) { return DirectLoad(data); }

void PlayerPrefsPersistenceProvider::SaveData(std::string_view data)
{
    const auto store = Store();
    store->SetString(_filePath, data);
    WriteStore(*store);
}

void PlayerPrefsPersistenceProvider::BackupData()
{
    const auto store = Store();
    EntryPlace place(*store);
    // An empty result means no copy was made, for example when nothing is stored or the last copy
    // already holds this text; then there is neither a warning nor a disk write.
    if (BackupCopies::BackUp(place, _filePath, LogHeader()).empty())
        return;
    VDEBUG_LOG_WARNING(fmt::format("{}Making backup file ({})", LogHeader(), _filePath));
    WriteStore(*store);
}

void PlayerPrefsPersistenceProvider::DeleteData()
{
    const auto store = Store();
    store->DeleteKey(_filePath);
    WriteStore(*store);
}

void PlayerPrefsPersistenceProvider::SetFilePath(std::string filePath)
{
    // The prefix is added here but not in the constructor. Passing FilePath() back in would
    // therefore add it twice: "Tile One_slot.dat" would become "Tile One_Tile One_slot.dat".
    _filePath = Engine::Application::productName() + "_" + filePath;
}

std::string PlayerPrefsPersistenceProvider::LogHeader() const
{
    return Core::LogHeader::For<PlayerPrefsPersistenceProvider>() + "(" + _filePath + ")";
}

void PlayerPrefsPersistenceProvider::DeleteData(const std::string& key)
{
    Engine::PreferenceStore::Global()->DeleteKey(key);
}

bool PlayerPrefsPersistenceProvider::Exists(const std::string& key)
{
    return Engine::PreferenceStore::Global()->HasKey(key);
}

Engine::Ptr<Engine::PreferenceStore> PlayerPrefsPersistenceProvider::Store() const
{
    // Looked up at each use, so a test or a reboot that replaces the global store is followed.
    return _store ? _store : Engine::PreferenceStore::Global();
}

void PlayerPrefsPersistenceProvider::WriteStore(Engine::PreferenceStore& store) const
{
    // The entry has been changed in the store before this point, and nothing here takes the change
    // back when the write fails.
    if (!store.Save())
        throw Engine::IOException(
            fmt::format("{} Could not write the preference store '{}'", LogHeader(), store.FilePath().string()));
}

} // namespace Vesk::Saving::PersistenceProviders
