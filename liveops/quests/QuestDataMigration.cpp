/*
 * Carries the quests of the older storage file into the current quest data, at most once per data
 * object. MigrateSaveData checks the migrated flag and the password, opens the old storage, and
 * then either takes over its contents or starts with empty maps. Leaving before MigrateFromOld
 * keeps the flag unset, so a later call tries again; once MigrateFromOld has run, the old file is
 * not consulted any more.
 */
#include "liveops/quests/QuestDataMigration.h"

#include <algorithm>
#include <exception>
#include <filesystem>
#include <string>
#include <system_error>

#include "core/logging/Debug.h"
#include "data/saving/dirty/JsonDataStorageDirty.h"
#include "liveops/quests/QuestDataSOOld.h"
#include "platform/diagnostics/Exceptions.h"

namespace Vesk::QuestSystem::Data::QuestDataMigration
{

namespace
{

using OldQuestStorage = Saving::Dirty::JsonDataStorageDirty<QuestDataSOOld>;

constexpr std::string_view MIGRATION_LOG_HEADER = "[QuestManager] ";

// The header is made a std::string first, because a string_view cannot be joined to a string with
// + in C++20.
void LogMigrationError(const std::string& message) { VDEBUG_LOG_ERROR(std::string(MIGRATION_LOG_HEADER) + message); }

// Reads the stored text whole; false when it cannot be read, decrypted or parsed (the storage logs the reason).
bool ReadOldStorage(OldQuestStorage& storage)
{
    std::string text;
    // Two failures end here with their own message: DirectLoad returning false means decryption
    // failed, and an exception means the file could not be read. Neither leaves this function as
    // an exception, so the caller has one false to handle.
    try
    {
        if (!storage.DirectLoad(text))
        {
            LogMigrationError("The old quest file could not be decrypted.");
            return false;
        }
    }
    catch (const std::exception& error)
    {
        LogMigrationError("The old quest file could not be read: " + Engine::DescribeException(error));
        return false;
    }
    return storage.ExternalLoadData(text, true, true);
}

void MoveUnreadableFileAside()
{
    const std::filesystem::path from = Saving::ADataStorage::GetFilePath(OLD_STORAGE_SAVE_ID, OLD_STORAGE_EXTENSION);
    const std::filesystem::path to =
        Saving::ADataStorage::GetFilePath(UNREADABLE_OLD_STORAGE_SAVE_ID, OLD_STORAGE_EXTENSION);
    std::error_code code;
    // The error_code overload reports failure without throwing. By now the data is already marked
    // migrated, so a failed rename costs nothing but a log line.
    std::filesystem::rename(from, to, code);
    if (code)
        LogMigrationError("The unreadable old quest file stays where it is: " + code.message());
    else
        LogMigrationError("The old quest file could not be read; it is kept as " + to.filename().string() +
                          " and the quests start empty.");
}

} // namespace

bool IsValidOldStoragePassword(std::string_view password)
{
    // The length is tested first, then each letter by plain range, independent of locale: "abcde"
    // passes, "abcd" fails on length and "Abcde" on its capital.
    return password.size() == 5 &&
           std::ranges::all_of(password, [](char letter) { return letter >= 'a' && letter <= 'z'; });
}

void MigrateSaveData(QuestDataSO& data, std::string_view password)
{
    if (data.Migrated())
        return;
    if (!IsValidOldStoragePassword(password))
    {
        LogMigrationError("The old quest file's password setting is not five lower-case letters; the file is left "
                          "unread.");
        return;
    }
    Engine::Ptr<OldQuestStorage> storage;
    try
    {
        storage = Engine::MakeObject<OldQuestStorage>(std::string(OLD_STORAGE_SAVE_ID), password, false, false,
                                                      std::string(OLD_STORAGE_EXTENSION));
    }
    catch (const std::exception& error)
    {
        // The data stays unmigrated here and the old file is not touched, which is what lets the
        // next start try again.
        LogMigrationError("The old quest storage could not be opened; migration waits for the next start: " +
                          Engine::DescribeException(error));
        return;
    }
    // With no old file the storage's own starting data is taken over, which still sets the
    // migrated flag and spares later starts this work.
    if (!Saving::ADataStorage::Exists(OLD_STORAGE_SAVE_ID, OLD_STORAGE_EXTENSION))
        data.MigrateFromOld(*storage->Data());
    else if (ReadOldStorage(*storage))
    {
        // The maps are moved out of the storage before its file is deleted.
        data.MigrateFromOld(*storage->Data());
        storage->DeleteData();
    }
    else
    {
        // A failed read may have stopped partway, so the defaults are restored before anything is
        // taken over. The storage is then disposed before its file is renamed, and the early
        // return keeps the common Dispose below from running a second time.
        storage->WriteDefaults();
        data.MigrateFromOld(*storage->Data());
        storage->Dispose();
        MoveUnreadableFileAside();
        return;
    }
    storage->Dispose();
}

} // namespace Vesk::QuestSystem::Data::QuestDataMigration
