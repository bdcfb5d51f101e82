#pragma once

// Direct save-file operations: paths in the save folder, whole-file reads and writes with or without encryption,
// listings, and the migration of files encrypted under the older device-bound key.

#include <cstdint>
#include <istream>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Vesk::Saving::DataStorageUtils
{

/// The salt of every storage's key derivation (SaveSettings::SALT).
std::span<const uint8_t, 16> Salt();

/// The password a storage encrypts with: originalKey as it is.
std::string GetSaveKey(std::string_view originalKey);

/// The older device-bound form of a password: AddStrings(the device's identifier, originalKey). Built when
/// needed, never stored.
std::string GetSaveKeyWithDeviceID(std::string_view originalKey);

/// The two texts interleaved character by character; the rest of the longer one follows.
std::string AddStrings(std::string_view s1, std::string_view s2);

/// The save folder (StandardPaths::SaveDataDirectory) followed by appRelativePath, which is empty or begins with
/// '/'. ArgumentException for a path that could leave the save folder ("..", ".", empty parts, '\\', NUL, or no
/// leading '/').
std::string GetSaveFolderPath(std::string_view appRelativePath = {});

/// Save folder + appRelativePath + "/" + fileName; ArgumentException when the name could leave the save folder
/// (as GetSaveFolderPath, and for fileName likewise: "../x", "/abs" and the like).
std::string GetFilePath(std::string_view fileName, std::string_view appRelativePath = {});

/// GetAvailableFiles of GetSaveFolderPath(appRelativePath).
std::optional<std::vector<std::string>> GetAvailableSaveFiles(std::string_view appRelativePath = {});

/// The names of the files directly in a folder, in byte order, or none when the folder does not exist. A folder
/// that cannot be listed logs "[DataStorageUtils].GetAvailableSaveFilesAbsolutePath() Exception while getting
/// files at path '<path>': <reason>" and throws IOException.
std::optional<std::vector<std::string>> GetAvailableFiles(const std::string& absolutePath);

/// Reads a whole file as text (a byte-order mark decides the encoding); a relative path is taken under the save
/// folder and refused (ArgumentException) when it could leave it. A missing file logs the error
/// "[DataStorageUtils] LoadData - File \"<path>\" not found" and answers false with an empty text.
bool LoadData(const std::string& path, bool absolutePath, std::string& data);

/// Writes data as UTF-8 without byte-order mark, atomically, creating the file's folder; a relative path as in
/// LoadData. IOException when the write fails (the old file then stays whole).
void SaveData(const std::string& path, bool absolutePath, std::string_view data);

/// The same, encrypting data first when key is not empty.
void SaveData(const std::string& path, bool absolutePath, std::string_view data, std::string_view key);

/// Reads the file at path whole; with an empty key the text as it is (true), else its decryption (the result of
/// Crypt::Decrypt with catchError). IOException when the file cannot be read.
bool ReadData(const std::string& path, std::string_view key, std::string& data, bool catchError = true);

/// The same over a stream read to its end.
bool ReadData(std::istream& stream, std::string_view key, std::string& data, bool catchError = true);

/// The same with the device-bound key AddStrings(deviceID, key).
bool ReadData(const std::string& path, std::string_view deviceID, std::string_view key, std::string& data,
              bool catchError = true);

/// The same over a stream.
bool ReadData(std::istream& stream, std::string_view deviceID, std::string_view key, std::string& data,
              bool catchError = true);

/// Re-encrypts the save file uniqueSaveID.extension from the device-bound form of oldKey to newKey, after
/// keeping it (still under the old key) in the folder "_BKP_OLD_" of the save folder. False, writing nothing,
/// when the file is missing, when that backup exists and forceOverride is false, or when the file cannot be read
/// with the old key; each case logs a warning.
bool TryToMigrateAndSave(std::string_view uniqueSaveID, std::string_view oldKey, std::string_view newKey,
                         bool forceOverride, std::string_view extension = "dat");

} // namespace Vesk::Saving::DataStorageUtils
