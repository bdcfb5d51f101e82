/*
 * Keeps string secrets in memory and mirrors them to one JSON file. The constructor loads the file
 * through LoadLocked; after that, lookups are answered from _entries alone, while Set and Remove
 * change _entries and then write the whole file through SaveLocked. The methods ending in Locked
 * expect the caller to hold _mutex, which is not recursive. A file that loads badly goes through
 * KeptAsideLocked, which decides whether SaveLocked may still write. Global hands out one shared
 * store under a separate mutex.
 */
#include "platform/storage/CredentialStore.h"

#include <system_error>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "platform/diagnostics/Log.h"
#include "platform/io/FileText.h"
#include "platform/json/Json.h"
#include "platform/storage/AtomicFile.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/MoveAside.h"

namespace Engine
{

namespace
{

constexpr const char* CREDENTIAL_LOG_HEADER = "[CredentialStore] ";

struct GlobalCredentialStore
{
    std::mutex Mutex;
    Ptr<CredentialStore> Store;
};

// A function-local static is built on first use and thread-safely, so Global works even when other
// static objects call it during start-up.
GlobalCredentialStore& GlobalCredentialSlot()
{
    static GlobalCredentialStore global;
    return global;
}

} // namespace

CredentialStore::CredentialStore(std::filesystem::path filePath)
    : Object("CredentialStore"), _filePath(std::move(filePath))
{
    std::lock_guard lock(_mutex);
    LoadLocked();
}

void CredentialStore::LoadLocked()
{
    _entries.clear();
    std::error_code code;
    // Only a definite "not there" counts as an empty store; when the check itself fails, the read
    // below is tried instead.
    if (!std::filesystem::exists(_filePath, code) && !code)
        return;
    const std::string source = _filePath.string();
    std::string text;
    std::string error;
    if (!TryReadAllText(_filePath, text, error))
    {
        // Nothing of it can be copied, so the file itself moves aside before the next change writes a fresh one.
        const std::filesystem::path aside = MoveAside(_filePath, CORRUPT_SUFFIX, code);
        KeptAsideLocked(error, aside, code);
        return;
    }
    Json document;
    std::string problem;
    // The order matters: fields are looked up only once document is known to be an object, and a
    // field's value only after contains has found it.
    if (!TryParseJson(text, document, error, source))
        problem = error;
    else if (!document.is_object())
        problem = fmt::format("'{}': expected an object at the top, but found {}", source, document.type_name());
    else if (!document.contains("version") || document["version"] != FILE_VERSION)
        problem = fmt::format("'{}': missing or unsupported version (expected {})", source, FILE_VERSION);
    else if (!document.contains("entries") || !document["entries"].is_object())
        problem = fmt::format("'{}': field 'entries' must be an object", source);
    else
    {
        for (const auto& [key, value] : document["entries"].items())
        {
            if (!value.is_string())
            {
                problem = fmt::format("'{}': entry '{}' is not a string", source, key);
                break;
            }
            _entries.emplace(key, value.get<std::string>());
        }
    }
    if (problem.empty())
        return;
    // A bad entry may follow good ones already stored: with a string under "a" and a number under
    // "b", "a" is dropped here too.
    _entries.clear();
    // The unreadable file is kept aside before anything overwrites it.
    const std::filesystem::path copy = _filePath.string() + CORRUPT_SUFFIX;
    std::filesystem::copy_file(_filePath, copy, std::filesystem::copy_options::overwrite_existing, code);
    // A copy that cannot be narrowed to its owner counts as not kept: the error reaches
    // KeptAsideLocked through code and blocks later writes.
    if (!code)
        std::filesystem::permissions(copy, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write,
                                     code);
    KeptAsideLocked(problem, copy, code);
}

void CredentialStore::KeptAsideLocked(const std::string& problem, const std::filesystem::path& aside,
                                      const std::error_code& code)
{
    if (code)
    {
        // Without a copy the file is the only place its secrets live: it is never written over in this run.
        _writable = false;
        ENGINE_LOG_ERROR(fmt::format("{}{}; starting without stored credentials, kept for this run only (the file "
                                     "could not be kept as '{}': {}, so it stays as it is)",
                                     CREDENTIAL_LOG_HEADER, problem, aside.string(), code.message()));
        return;
    }
    ENGINE_LOG_ERROR(fmt::format("{}{}; starting without stored credentials (the file is kept as '{}')",
                                 CREDENTIAL_LOG_HEADER, problem, aside.string()));
}

bool CredentialStore::SaveLocked()
{
    if (!_writable)
    {
        ENGINE_LOG_ERROR(fmt::format("{}'{}' could not be kept aside: the change is kept for this run only",
                                     CREDENTIAL_LOG_HEADER, _filePath.string()));
        return false;
    }
    Json entries = Json::object();
    for (const auto& [key, value] : _entries)
        entries[key] = value;
    Json document = Json::object();
    document["version"] = FILE_VERSION;
    document["entries"] = std::move(entries);
    std::string error;
    // The atomic writer needs an existing parent folder, so that is created first; whichever step
    // fails leaves its message in error.
    const DataFolder folder(_filePath.parent_path());
    if (folder.EnsureExists(error) &&
        AtomicFile::TryWriteOwnerOnlyText(_filePath, ToJsonText(document, 2) + "\n", error))
        return true;
    ENGINE_LOG_ERROR(CREDENTIAL_LOG_HEADER + error);
    return false;
}

bool CredentialStore::TryGet(std::string_view key, std::string& value) const
{
    std::lock_guard lock(_mutex);
    const auto found = _entries.find(key);
    if (found == _entries.end())
    {
        value.clear();
        return false;
    }
    value = found->second;
    return true;
}

bool CredentialStore::Has(std::string_view key) const
{
    std::lock_guard lock(_mutex);
    return _entries.find(key) != _entries.end();
}

// The entry changes before the save and is not rolled back, so after a false result TryGet still
// finds the new value.
bool CredentialStore::Set(std::string_view key, std::string_view value)
{
    std::lock_guard lock(_mutex);
    _entries.insert_or_assign(std::string(key), std::string(value));
    return SaveLocked();
}

// An absent key is already the wanted state, so it returns true without touching the file. After a
// failed save the key is gone from memory, but a file that still holds it brings it back at the
// next load.
bool CredentialStore::Remove(std::string_view key)
{
    std::lock_guard lock(_mutex);
    const auto found = _entries.find(key);
    if (found == _entries.end())
        return true;
    _entries.erase(found);
    return SaveLocked();
}

Ptr<CredentialStore> CredentialStore::Global()
{
    GlobalCredentialStore& global = GlobalCredentialSlot();
    std::lock_guard lock(global.Mutex);
    // The lock covers the load too, so two first callers cannot open the file twice. The path is
    // fixed here: a later SetPersistentRoot reaches the global store only after ResetGlobal.
    if (!global.Store)
        global.Store = MakeObject<CredentialStore>(DataFolder::Persistent().Resolve(DEFAULT_FILE_NAME));
    return global.Store;
}

void CredentialStore::ResetGlobal()
{
    GlobalCredentialStore& global = GlobalCredentialSlot();
    std::lock_guard lock(global.Mutex);
    global.Store.reset();
}

} // namespace Engine
