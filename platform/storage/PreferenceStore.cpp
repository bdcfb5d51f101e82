/*
 * Holds typed preferences (int, float or string) in memory and loads and saves them as one JSON
 * file. Setters and deletes change only _entries and raise _dirty; nothing reaches the preference
 * file until Save writes the whole set. Loading keeps the entries that convert and logs the rest,
 * after trying to copy the text it read. _mutex guards _entries and _dirty: GetLocked and
 * SetLocked take it themselves, while LoadLocked expects it held. Global shares one store for the
 * process behind its own mutex.
 */
#include "platform/storage/PreferenceStore.h"

#include <cmath>
#include <limits>
#include <system_error>

#include <fmt/format.h>

#include "platform/diagnostics/Log.h"
#include "platform/io/FileText.h"
#include "platform/json/Json.h"
#include "platform/json/JsonFields.h"
#include "platform/storage/AtomicFile.h"
#include "platform/storage/DataFolder.h"
#include "platform/text/NumberFormat.h"
#include "platform/text/NumberParse.h"

namespace Engine
{
namespace
{

constexpr const char* LOG_HEADER = "[PreferenceStore] ";
constexpr const char* TYPE_INT = "int";
constexpr const char* TYPE_FLOAT = "float";
constexpr const char* TYPE_STRING = "string";

// JSON has no NaN or infinities: those floats are written as their .NET texts.
Json FloatToJson(float value)
{
    if (std::isnan(value))
        return "NaN";
    if (std::isinf(value))
        return value > 0 ? "Infinity" : "-Infinity";
    // The float's shortest text reads better than its exact double ("0.1", not "0.10000000149011612"); keep it
    // only when it narrows back to the same float.
    double readable = 0;
    // For 0.1f the text "0.1" parses to the double 0.1, which narrows to 0.1f again and is used;
    // if the parse fails or gives another float, the exact widened double is returned instead.
    if (TryParseDouble(ToInvariantString(value), readable) && static_cast<float>(readable) == value)
        return readable;
    return static_cast<double>(value);
}

// Reverse of FloatToJson: the three texts it writes become floats again, and a different string is
// refused and quoted in reason, with out left as it was. Other JSON kinds go to TryConvertJson.
bool FloatFromJson(const Json& json, float& out, std::string& reason)
{
    if (json.is_string())
    {
        const auto& text = json.get_ref<const std::string&>();
        if (text == "NaN")
            out = std::numeric_limits<float>::quiet_NaN();
        else if (text == "Infinity")
            out = std::numeric_limits<float>::infinity();
        else if (text == "-Infinity")
            out = -std::numeric_limits<float>::infinity();
        else
        {
            reason = "must be a number, but is the string \"" + text + "\"";
            return false;
        }
        return true;
    }
    return TryConvertJson(json, out, reason);
}

struct GlobalStore
{
    std::mutex Mutex;
    Ptr<PreferenceStore> Store;
};

GlobalStore& GlobalSlot()
{
    static GlobalStore global;
    return global;
}

} // namespace

PreferenceStore::PreferenceStore(std::filesystem::path filePath)
    : Object("PreferenceStore"), _filePath(std::move(filePath))
{
    std::lock_guard lock(_mutex);
    LoadLocked();
}

// Unsaved changes are dropped before the file is read, so they are gone even when reading then
// fails. True means a missing file or one without problems; false can still leave the good entries
// loaded.
bool PreferenceStore::LoadLocked()
{
    _entries.clear();
    _dirty = false;
    std::error_code code;
    if (!std::filesystem::exists(_filePath, code) && !code)
        return true;

    const std::string source = _filePath.string();
    std::string text;
    std::string error;
    if (!TryReadAllText(_filePath, text, error))
    {
        ENGINE_LOG_ERROR(fmt::format("{}{}; starting from default preferences", LOG_HEADER, error));
        return false;
    }

    // Everything wrong with the file, in order; the file is corrupt when this is not empty.
    std::vector<std::string> problems;
    // Checks on the file as a whole stop at the first failure and load no entry; checks on single
    // entries collect each problem and go on.
    Json document;
    if (!TryParseJson(text, document, error, source))
        problems.push_back(error);
    else if (!document.is_object())
        problems.push_back(
            fmt::format("'{}': expected an object at the top, but found {}", source, document.type_name()));
    else
    {
        int version = 0;
        Json entries;
        if (!ReadField(document, "version", version, error, source))
            problems.push_back(error);
        else if (version != FILE_VERSION)
            problems.push_back(
                fmt::format("'{}': unsupported version {} (expected {})", source, version, FILE_VERSION));
        else if (!ReadField(document, "entries", entries, error, source) || !entries.is_object())
            problems.push_back(error.empty() ? fmt::format("'{}': field 'entries' must be an object", source) : error);
        else
        {
            for (const auto& [key, entry] : entries.items())
            {
                // The quotes look unbalanced because the messages add the outer pair: for key
                // "volume" in "p.json" the log reads 'p.json' entry 'volume': field 'value' is
                // missing.
                const std::string entrySource = fmt::format("{}' entry '{}", source, key);
                std::string type;
                if (!ReadField(entry, "type", type, error, entrySource))
                {
                    problems.push_back(error);
                    continue;
                }
                if (!entry.contains("value"))
                {
                    problems.push_back(fmt::format("'{}': field 'value' is missing", entrySource));
                    continue;
                }
                const Json& value = entry.at("value");
                // A non-empty reason is what marks the entry as bad below, so a conversion must
                // fill it whenever it returns false, or the entry would be skipped unreported.
                std::string reason;
                if (type == TYPE_INT)
                {
                    int32_t number = 0;
                    if (TryConvertJson(value, number, reason))
                        _entries[key] = number;
                }
                else if (type == TYPE_FLOAT)
                {
                    float number = 0;
                    if (FloatFromJson(value, number, reason))
                        _entries[key] = number;
                }
                else if (type == TYPE_STRING)
                {
                    std::string textValue;
                    if (TryConvertJson(value, textValue, reason))
                        _entries[key] = std::move(textValue);
                }
                else
                    reason = fmt::format("has unknown type '{}'", type);
                if (!reason.empty())
                    problems.push_back(fmt::format("'{}': field 'value' {}", entrySource, reason));
            }
        }
    }
    if (problems.empty())
        return true;

    // Keep what was there, so nothing is lost even after the next Save replaces the file.
    std::filesystem::path corruptCopy = _filePath;
    // The copy is written from text, the content already read, and replaces an earlier copy of the
    // same name. A failure here does not stop the load; the log message carries its reason.
    corruptCopy += CORRUPT_SUFFIX;
    std::string copyError;
    const bool copied = AtomicFile::TryWriteAllText(corruptCopy, text, copyError);
    std::string details;
    for (const auto& problem : problems)
        details += (details.empty() ? "" : "; ") + problem;
    ENGINE_LOG_ERROR(
        fmt::format("{}The preference file '{}' is corrupt: {}. {} ({} entries kept). {}", LOG_HEADER, source, details,
                    _entries.empty() ? "Starting from default preferences" : "Skipped the bad entries", _entries.size(),
                    copied ? fmt::format("A copy was kept as '{}'.", corruptCopy.string())
                           : fmt::format("No copy could be kept: {}", copyError)));
    return false;
}

// Takes _mutex itself, so a caller must not hold it. The stored type must match T exactly, without
// conversion: after SetFloat("x", 2), GetInt("x", 7) returns 7.
template <class T> T PreferenceStore::GetLocked(std::string_view key, T defaultValue) const
{
    std::lock_guard lock(_mutex);
    const auto entry = _entries.find(key);
    if (entry == _entries.end())
        return defaultValue;
    if (const T* value = std::get_if<T>(&entry->second))
        return *value;
    return defaultValue;
}

// Setting a key again replaces its value even when the type differs. _dirty is raised even if the
// new value equals the old.
void PreferenceStore::SetLocked(std::string_view key, Value value)
{
    std::lock_guard lock(_mutex);
    const auto entry = _entries.find(key);
    if (entry == _entries.end())
        _entries.emplace(std::string(key), std::move(value));
    else
        entry->second = std::move(value);
    _dirty = true;
}

int32_t PreferenceStore::GetInt(std::string_view key, int32_t defaultValue) const
{
    return GetLocked(key, defaultValue);
}

void PreferenceStore::SetInt(std::string_view key, int32_t value) { SetLocked(key, value); }

float PreferenceStore::GetFloat(std::string_view key, float defaultValue) const { return GetLocked(key, defaultValue); }

void PreferenceStore::SetFloat(std::string_view key, float value) { SetLocked(key, value); }

std::string PreferenceStore::GetString(std::string_view key, std::string_view defaultValue) const
{
    // T is deduced from the default, so it is made a std::string to match what SetString stores.
    return GetLocked(key, std::string(defaultValue));
}

// Tells a stored empty string from a missing or non-string entry: value ends up empty in each
// case, but only the stored one returns true.
bool PreferenceStore::TryGetString(std::string_view key, std::string& value) const
{
    std::lock_guard lock(_mutex);
    value.clear();
    const auto entry = _entries.find(key);
    if (entry == _entries.end())
        return false;
    const auto* text = std::get_if<std::string>(&entry->second);
    if (text == nullptr)
        return false;
    value = *text;
    return true;
}

void PreferenceStore::SetString(std::string_view key, std::string_view value) { SetLocked(key, std::string(value)); }

bool PreferenceStore::HasKey(std::string_view key) const
{
    std::lock_guard lock(_mutex);
    return _entries.find(key) != _entries.end();
}

void PreferenceStore::DeleteKey(std::string_view key)
{
    std::lock_guard lock(_mutex);
    const auto entry = _entries.find(key);
    if (entry == _entries.end())
        return;
    _entries.erase(entry);
    _dirty = true;
}

void PreferenceStore::DeleteAll()
{
    std::lock_guard lock(_mutex);
    // Tested before the clear, since afterwards the map is always empty; an empty store stays
    // unmarked.
    if (!_entries.empty())
        _dirty = true;
    _entries.clear();
}

// Writes the whole set whether or not _dirty is raised. _mutex is held until the file is replaced,
// so no setter can slip in between building the document and clearing _dirty.
bool PreferenceStore::Save()
{
    std::lock_guard lock(_mutex);
    Json entries = Json::object();
    for (const auto& [key, value] : _entries)
    {
        Json entry = Json::object();
        if (const auto* number = std::get_if<int32_t>(&value))
        {
            entry["type"] = TYPE_INT;
            entry["value"] = *number;
        }
        else if (const auto* real = std::get_if<float>(&value))
        {
            entry["type"] = TYPE_FLOAT;
            entry["value"] = FloatToJson(*real);
        }
        else
        {
            // Takes whatever is neither int nor float, and std::get throws if that is not a
            // string: a new value type needs its own branch here and in LoadLocked.
            entry["type"] = TYPE_STRING;
            entry["value"] = std::get<std::string>(value);
        }
        entries[key] = std::move(entry);
    }
    Json document = Json::object();
    document["version"] = FILE_VERSION;
    document["entries"] = std::move(entries);

    std::string error;
    // A bare file name has no parent path, so "." stands for the current folder. It must exist
    // before the atomic writer puts its temporary file there.
    const DataFolder folder(_filePath.parent_path().empty() ? std::filesystem::path(".") : _filePath.parent_path());
    if (!folder.EnsureExists(error) || !AtomicFile::TryWriteAllText(_filePath, ToJsonText(document, 2) + "\n", error))
    {
        ENGINE_LOG_ERROR(fmt::format("{}Could not save preferences: {}", LOG_HEADER, error));
        return false;
    }
    // Cleared only after the file is replaced: a failed save leaves the changes marked as unsaved,
    // and a later Save can try again.
    _dirty = false;
    return true;
}

bool PreferenceStore::Reload()
{
    std::lock_guard lock(_mutex);
    return LoadLocked();
}

bool PreferenceStore::HasUnsavedChanges() const
{
    std::lock_guard lock(_mutex);
    return _dirty;
}

Ptr<PreferenceStore> PreferenceStore::Global()
{
    auto& global = GlobalSlot();
    std::lock_guard lock(global.Mutex);
    // The load runs under this lock, so concurrent first callers get the same store.
    if (!global.Store)
        global.Store = MakeObject<PreferenceStore>(DataFolder::Persistent().Resolve(DEFAULT_FILE_NAME));
    return global.Store;
}

// Does not call Save, so changes still wanted must be saved before this.
void PreferenceStore::ResetGlobal()
{
    auto& global = GlobalSlot();
    std::lock_guard lock(global.Mutex);
    global.Store.reset();
}

} // namespace Engine
