#pragma once

// The device's protected storage for credentials: secrets under string keys in an owner-only file of the data
// folder, apart from the preferences.

#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <system_error>

#include "platform/object/Object.h"

namespace Engine
{

/// Session and access tokens that survive from run to run. Every change is written at once, atomically, to a file
/// only its owner may read or write (0600). A file that cannot be read as credentials is reported (error log naming
/// the file), copied to "<file>.corrupt" and the store starts empty; the copy keeps what was there. A file that
/// cannot be read at all is moved aside to the first free "<file>.corrupt[.N]" name; when it can be neither copied
/// nor moved, it is never written over and changes are kept for the run only. Thread-safe.
class CredentialStore final : public Object
{
public:
    /// File name of the global store inside the persistent data folder.
    static constexpr const char* DEFAULT_FILE_NAME = "credentials.json";
    /// Suffix of the copy kept of an unreadable file.
    static constexpr const char* CORRUPT_SUFFIX = ".corrupt";
    /// Version written to and accepted from the file.
    static constexpr int FILE_VERSION = 1;

    /// A store backed by the given file, loaded at once (a missing file is an empty store).
    explicit CredentialStore(std::filesystem::path filePath);

    /// True with the secret under key; false with an empty value when there is none.
    bool TryGet(std::string_view key, std::string& value) const;
    /// True when key holds a secret.
    bool Has(std::string_view key) const;
    /// Stores the secret and writes the file. False when the file could not be written (logged): the secret is
    /// then kept for this run only.
    bool Set(std::string_view key, std::string_view value);
    /// Removes the secret and writes the file; false when writing failed (logged).
    bool Remove(std::string_view key);

    /// The backing file.
    const std::filesystem::path& FilePath() const { return _filePath; }

    /// The process-wide store: DEFAULT_FILE_NAME in DataFolder::Persistent(), opened on first use.
    static Ptr<CredentialStore> Global();
    /// Forgets the global store, so the next Global() opens the file of the current data folder.
    static void ResetGlobal();

private:
    void LoadLocked();
    /// Logs the file kept at `aside`, or, when keeping it failed (`code`), that nothing writes over it.
    void KeptAsideLocked(const std::string& problem, const std::filesystem::path& aside, const std::error_code& code);
    bool SaveLocked();

    std::filesystem::path _filePath;
    mutable std::mutex _mutex;
    std::map<std::string, std::string, std::less<>> _entries;
    /// False once an unreadable file could not be kept aside.
    bool _writable = true;
};

} // namespace Engine
