#pragma once

#include <string_view>

#include "liveops/quests/QuestDataSO.h"

namespace Vesk::QuestSystem::Data::QuestDataMigration
{

/// The older storage file: "quests.dat" in the save folder.
inline constexpr std::string_view OLD_STORAGE_SAVE_ID = "quests";
inline constexpr std::string_view OLD_STORAGE_EXTENSION = "dat";
/// Where an old file that could not be read is kept, untouched, beside the save files.
inline constexpr std::string_view UNREADABLE_OLD_STORAGE_SAVE_ID = "quests_unreadable";

/// The password the older storage files were written with, unless the quest manager's setting says otherwise.
inline constexpr std::string_view DEFAULT_OLD_STORAGE_PASSWORD = "kestl";

/// True for a password of the older storage: five lower-case letters.
bool IsValidOldStoragePassword(std::string_view password);

/// Takes the older storage file over into `data` once. Nothing when `data` is migrated already. A missing file
/// migrates empty maps; a file read whole is taken over and deleted; a file that cannot be decrypted or read is moved
/// aside (to UNREADABLE_OLD_STORAGE_SAVE_ID), logged, and the data goes on empty. An invalid password setting is
/// logged (never the password itself) and leaves the data unmigrated, so a corrected setting can still read the file.
void MigrateSaveData(QuestDataSO& data, std::string_view password);

} // namespace Vesk::QuestSystem::Data::QuestDataMigration
