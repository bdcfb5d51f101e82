/*
 * Builds checked paths under the save folder, lists folders, reads and writes whole save files,
 * and moves a file from a device-bound key to a new one. Keyed writes pass through Encrypted
 * before the plain SaveData; the ReadData overloads all end in DecryptIfLocked. In both directions
 * an empty key means plain text. No state is kept between calls, so each encryption or decryption
 * derives its key again.
 */
#include "data/encryption/DataStorageUtils.h"

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <system_error>

#include <fmt/format.h>

#include "core/logging/Debug.h"
#include "core/logging/LogHeader.h"
#include "data/encryption/Aes.h"
#include "data/encryption/Crypt.h"
#include "data/encryption/SaveSettings.h"
#include "data/persistence/FileSystemPersistenceProvider.h"
#include "data/persistence/StoredText.h"
#include "platform/diagnostics/Exceptions.h"
#include "platform/runtime/SystemInfo.h"
#include "platform/storage/DataFolder.h"
#include "platform/text/Utf8.h"
#include "utils/paths/StandardPaths.h"

namespace Vesk::Saving::DataStorageUtils
{
namespace
{

// The leading '/' is required by CheckedRelativePart.
constexpr const char* OLD_BACKUP_FOLDER = "/_BKP_OLD_";

// The part of a save-folder path below the folder, checked: appRelativePath is empty or begins with '/'.
std::string CheckedRelativePart(std::string_view appRelativePath, std::string_view fileName)
{
    if (!appRelativePath.empty() && appRelativePath.front() != '/')
        throw Engine::ArgumentException(
            fmt::format("Invalid save folder path '{}': it must be empty or begin with '/'", appRelativePath),
            "appRelativePath");
    // Folder and name are joined without the leading '/': "/_BKP_OLD_" and "a.dat" become
    // "_BKP_OLD_/a.dat".
    std::string relative(appRelativePath.empty() ? appRelativePath : appRelativePath.substr(1));
    if (!fileName.empty())
        relative += (relative.empty() ? "" : "/") + std::string(fileName);
    if (!relative.empty())
    {
        std::filesystem::path resolved;
        std::string error;
        // Only the verdict matters here: the root "/" serves for the check and the resolved path
        // is dropped. Callers build the real path themselves.
        if (!Engine::DataFolder("/").TryResolve(relative, resolved, error))
            throw Engine::ArgumentException(error, fileName.empty() ? "appRelativePath" : "fileName");
    }
    return relative;
}

std::string SavePath(const std::string& path, bool absolutePath)
{
    if (absolutePath)
        return path;
    // One leading '/' is dropped, so "/a.dat" and "a.dat" name the same file. An empty path or "/"
    // leaves an empty name, which GetFilePath refuses.
    const std::string_view relative = !path.empty() && path.front() == '/' ? std::string_view(path).substr(1) : path;
    return GetFilePath(relative);
}

// Salt and derivation settings must stay the same as in DecryptIfLocked, or files already written
// can no longer be decrypted.
std::string Encrypted(std::string_view data, std::string_view key)
{
    Crypt<Aes> crypt(key, Salt());
    return crypt.Encrypt(data);
}

// Takes text by value so that the unencrypted case can move it into data. catchError matters only
// when there is a key.
bool DecryptIfLocked(std::string text, std::string_view key, std::string& data, bool catchError)
{
    data.clear();
    if (key.empty())
    {
        data = std::move(text);
        return true;
    }
    Crypt<Aes> crypt(key, Salt());
    return crypt.Decrypt(text, data, catchError);
}

std::string ReadStream(std::istream& stream)
{
    // Stream buffer iterators skip no white space, so Decode gets the bytes exactly as stored,
    // with any byte-order mark.
    std::string bytes{std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
    if (stream.bad())
        throw Engine::IOException("Could not read the stream");
    return StoredText::Decode(std::move(bytes));
}

// The outcome completes the sentence begun by "File at". A migration that goes ahead is logged
// through here too.
void MigrationWarning(const std::string& path, std::string_view outcome)
{
    VDEBUG_LOG_WARNING(Core::LogHeader::Make("DataStorageUtils") +
                       fmt::format("TryToMigrate - File at '{}' {}", path, outcome));
}

} // namespace

std::span<const uint8_t, 16> Salt() { return SaveSettings::SALT; }

std::string GetSaveKey(std::string_view originalKey) { return std::string(originalKey); }

std::string GetSaveKeyWithDeviceID(std::string_view originalKey)
{
    // The order is part of the key: identifier "ab" with key "12" gives "a1b2", the reverse
    // "1a2b". The ReadData overloads with a deviceID use the same order.
    return AddStrings(Engine::SystemInfo::deviceUniqueIdentifier(), originalKey);
}

std::string AddStrings(std::string_view s1, std::string_view s2)
{
    std::string result;
    result.reserve(s1.size() + s2.size());
    size_t first = 0;
    size_t second = 0;
    // Each round takes one whole code point from each text that still has one, so multi-byte
    // characters are not split: "abc" and "1" give "a1bc".
    while (first < s1.size() || second < s2.size())
    {
        if (first < s1.size())
            Engine::AppendUtf8(result, Engine::DecodeUtf8(s1, first));
        if (second < s2.size())
            Engine::AppendUtf8(result, Engine::DecodeUtf8(s2, second));
    }
    return result;
}

std::string GetSaveFolderPath(std::string_view appRelativePath)
{
    // Called for its exception; the returned text is not needed.
    CheckedRelativePart(appRelativePath, {});
    return Utils::StandardPaths::SaveDataDirectory() + std::string(appRelativePath);
}

std::string GetFilePath(std::string_view fileName, std::string_view appRelativePath)
{
    // CheckedRelativePart accepts an empty name as "folder only", so without this test the result
    // would be a folder path ending in '/'.
    if (fileName.empty())
        throw Engine::ArgumentException("Invalid save file name '': the name is empty", "fileName");
    CheckedRelativePart(appRelativePath, fileName);
    return GetSaveFolderPath(appRelativePath) + "/" + std::string(fileName);
}

std::optional<std::vector<std::string>> GetAvailableSaveFiles(std::string_view appRelativePath)
{
    return GetAvailableFiles(GetSaveFolderPath(appRelativePath));
}

std::optional<std::vector<std::string>> GetAvailableFiles(const std::string& absolutePath)
{
    std::error_code code;
    // Only a folder known to be absent answers none; an existing empty one answers an empty list.
    // If the query itself fails, code is set and the error branch below reports it.
    if (!std::filesystem::exists(absolutePath, code) && !code)
        return std::nullopt;
    std::vector<std::string> names;
    if (!code)
    {
        std::filesystem::directory_iterator entries(absolutePath, code);
        // Opening and stepping report through code, which ends the loop. Subfolders are neither
        // listed nor entered, so a listing of the save folder leaves out the backup folder.
        for (; !code && entries != std::filesystem::directory_iterator(); entries.increment(code))
            if (entries->is_regular_file())
                names.push_back(entries->path().filename().string());
    }
    if (code)
    {
        const std::string message = fmt::format("[DataStorageUtils].GetAvailableSaveFilesAbsolutePath() Exception "
                                                "while getting files at path '{}': {}",
                                                absolutePath, code.message());
        VDEBUG_LOG_ERROR(message);
        throw Engine::IOException(message);
    }
    // Directory iteration has no specified order.
    std::sort(names.begin(), names.end());
    return names;
}

bool LoadData(const std::string& path, bool absolutePath, std::string& data)
{
    data.clear();
    const std::string fullPath = SavePath(path, absolutePath);
    if (!StoredText::FileExists(fullPath))
    {
        VDEBUG_LOG_ERROR(Core::LogHeader::Make("DataStorageUtils") +
                         fmt::format("LoadData - File \"{}\" not found", fullPath));
        return false;
    }
    // Nothing is decrypted here: an encrypted file gives its Base64 text.
    data = StoredText::ReadFile(fullPath);
    return true;
}

void SaveData(const std::string& path, bool absolutePath, std::string_view data)
{
    PersistenceProviders::FileSystemPersistenceProvider(SavePath(path, absolutePath)).SaveData(data);
}

void SaveData(const std::string& path, bool absolutePath, std::string_view data, std::string_view key)
{
    if (key.empty())
        SaveData(path, absolutePath, data);
    else
        SaveData(path, absolutePath, Encrypted(data, key));
}

// Unlike LoadData, this uses path as given and does not place it under the save folder.
bool ReadData(const std::string& path, std::string_view key, std::string& data, bool catchError)
{
    data.clear();
    return DecryptIfLocked(StoredText::ReadFile(path), key, data, catchError);
}

bool ReadData(std::istream& stream, std::string_view key, std::string& data, bool catchError)
{
    data.clear();
    return DecryptIfLocked(ReadStream(stream), key, data, catchError);
}

bool ReadData(const std::string& path, std::string_view deviceID, std::string_view key, std::string& data,
              bool catchError)
{
    // The mixed key is empty only when both parts are, so an empty key with a device identifier
    // still decrypts.
    return ReadData(path, AddStrings(deviceID, key), data, catchError);
}

bool ReadData(std::istream& stream, std::string_view deviceID, std::string_view key, std::string& data, bool catchError)
{
    return ReadData(stream, AddStrings(deviceID, key), data, catchError);
}

bool TryToMigrateAndSave(std::string_view uniqueSaveID, std::string_view oldKey, std::string_view newKey,
                         bool forceOverride, std::string_view extension)
{
    const std::string fileName = fmt::format("{}.{}", uniqueSaveID, extension);
    const std::string path = GetFilePath(fileName);
    if (!StoredText::FileExists(path))
    {
        MigrationWarning(path, "does not exist - file will not be migrated");
        return false;
    }
    const std::string backupPath = GetFilePath(fileName, OLD_BACKUP_FOLDER);
    // A finished migration leaves its backup, so a repeated call stops here unless forced.
    if (StoredText::FileExists(backupPath) && !forceOverride)
    {
        MigrationWarning(path, "exists and forceOverride is false - file will not be migrated");
        return false;
    }
    const std::string deviceKey = GetSaveKeyWithDeviceID(oldKey);
    std::string data;
    if (!ReadData(path, deviceKey, data, true))
    {
        MigrationWarning(path, "cannot be loaded - file will NOT be migrated");
        return false;
    }
    MigrationWarning(path, "loaded - file will be migrated");
    // The backup comes first: if writing it throws, the original has not been touched. If the
    // second write fails, the backup already exists, and another attempt needs forceOverride. Both
    // paths come complete from GetFilePath, hence the true; false would put the save folder in
    // front again. With an empty newKey the file ends up as plain text.
    SaveData(backupPath, true, data, deviceKey);
    SaveData(path, true, data, newKey);
    return true;
}

} // namespace Vesk::Saving::DataStorageUtils
