#pragma once

// The engine's key-value preference store: ints, floats and strings under string keys, kept in a JSON file.

#include <cstdint>
#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <variant>

#include "platform/object/Object.h"

namespace Engine
{

/// Small settings and flags that survive from run to run. Each key holds one kind of value; reading it as another
/// kind gives the default. Changes stay in memory until Save writes the whole file atomically.
/// A file that cannot be read as preferences is reported (error log naming the file), copied to
/// "<file>.corrupt", and left untouched until the next Save; the store starts from what could be read.
/// All members are thread-safe.
class PreferenceStore final : public Object
{
public:
    /// File name of the global store inside the persistent data folder.
    static constexpr const char* DEFAULT_FILE_NAME = "preferences.json";

    /// Suffix of the copy kept of a corrupt file.
    static constexpr const char* CORRUPT_SUFFIX = ".corrupt";

    /// Version written to and accepted from the file.
    static constexpr int FILE_VERSION = 1;

    /// A store backed by the given file, loaded at once (a missing file is an empty store).
    explicit PreferenceStore(std::filesystem::path filePath);

    /// The int under key, or defaultValue when there is none or the key holds another kind.
    int32_t GetInt(std::string_view key, int32_t defaultValue = 0) const;

    /// Stores an int under key (replacing a value of any kind).
    void SetInt(std::string_view key, int32_t value);

    /// The float under key, or defaultValue when there is none or the key holds another kind.
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;

    /// Stores a float under key (replacing a value of any kind).
    void SetFloat(std::string_view key, float value);

    /// The string under key, or defaultValue when there is none or the key holds another kind.
    std::string GetString(std::string_view key, std::string_view defaultValue = "") const;

    /// True with the string under key; false with an empty value when there is none or the key holds another kind.
    bool TryGetString(std::string_view key, std::string& value) const;

    /// Stores a string under key (replacing a value of any kind).
    void SetString(std::string_view key, std::string_view value);

    /// True when key holds a value of any kind.
    bool HasKey(std::string_view key) const;

    /// Removes key and its value.
    void DeleteKey(std::string_view key);

    /// Removes every key.
    void DeleteAll();

    /// Writes every entry to the file atomically (creating its folder). On failure logs an error, keeps the
    /// entries in memory and the old file on disk, and returns false.
    bool Save();

    /// Reads the file again, dropping unsaved changes. False when the file was unreadable or corrupt.
    bool Reload();

    /// True when entries changed since the last load or successful save.
    bool HasUnsavedChanges() const;

    /// The backing file.
    const std::filesystem::path& FilePath() const { return _filePath; }

    /// The process-wide store: DEFAULT_FILE_NAME in DataFolder::Persistent(), opened on first use.
    static Ptr<PreferenceStore> Global();

    /// Forgets the global store without saving, so the next Global() opens the file of the current data folder.
    static void ResetGlobal();

private:
    using Value = std::variant<int32_t, float, std::string>;

    bool LoadLocked();
    template <class T> T GetLocked(std::string_view key, T defaultValue) const;
    void SetLocked(std::string_view key, Value value);

    std::filesystem::path _filePath;
    mutable std::mutex _mutex;
    std::map<std::string, Value, std::less<>> _entries;
    bool _dirty = false;
};

} // namespace Engine
