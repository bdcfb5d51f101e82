#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/backend/AuthenticationService.h"
#include "platform/json/Json.h"
#include "platform/time/DateTime.h"

namespace Engine::GameServices
{

/// The game backend headless: a small server of our own inside the process. Its store (the players' accounts, the
/// sessions, the session token each local profile signed in with last, the cloud save document) lives in one file
/// of the save folder, so every run over one folder meets the same accounts. Every change is written at once,
/// atomically and readable by its owner only (the store holds session tokens). A store file that cannot be read as
/// one (damaged, or another program's) is reported, moved aside unchanged and replaced by a fresh store; a file
/// that cannot be read at all is never written over: the backend then keeps its store for the run only. Main
/// thread only.
class LocalGameBackend
{
public:
    /// The store's file name in the save folder.
    static constexpr const char* STORE_FILE_NAME = "backend.json";
    /// What the store's "kind" member holds, so another program's JSON file is not taken for a store.
    static constexpr const char* STORE_KIND = "Cogfront.LocalGameBackend";
    static constexpr int STORE_VERSION = 1;
    /// Appended to the name of a store file that is moved aside unread.
    static constexpr const char* UNREADABLE_SUFFIX = ".unreadable";

    /// A player's account.
    struct Account
    {
        std::string Id;
        /// With the backend's "#" suffix; none before a name was set.
        std::optional<std::string> Name;
        /// The creation time, round-trip text in UTC.
        std::string CreatedAt;
        std::vector<ExternalIdentity> Identities;
    };

    /// Opens the store of `storeFile` at once (a missing file is an empty store).
    explicit LocalGameBackend(std::filesystem::path storeFile);

    const std::filesystem::path& StorePath() const { return _storeFile; }
    /// The server's clock for creation times (default: the platform's UTC now).
    void SetServerClock(std::function<Engine::DateTime()> clock) { _clock = std::move(clock); }

    /// Makes an account with a new player id; with a platform identity when given.
    Account CreateAccount(std::optional<ExternalIdentity> identity);
    std::optional<Account> FindAccount(const std::string& playerId) const;
    /// The account linked to this identity, if any.
    std::optional<Account> FindAccountByIdentity(const ExternalIdentity& identity) const;
    /// Links the identity to the player, taking it from whoever holds it.
    void LinkIdentity(const std::string& playerId, const ExternalIdentity& identity);
    /// Stores the name with the account's "#" suffix (drawn on its first name) and answers the stored name.
    std::string SetPlayerName(const std::string& playerId, const std::string& name);
    /// Removes the account, its sessions and its cloud save.
    void DeleteAccount(const std::string& playerId);

    /// Opens a session of the player and remembers its token as the profile's last sign-in.
    std::string OpenSession(const std::string& profile, const std::string& playerId);
    /// The player of a session token; none for a token the backend does not know.
    std::optional<std::string> PlayerOfSession(const std::string& sessionToken) const;
    /// The session token the profile signed in with last; none when forgotten or never signed in.
    std::optional<std::string> CachedSessionToken(const std::string& profile) const;
    void ForgetCachedSession(const std::string& profile);

    /// The cloud save document: {"version": 1, "players": {player id: {key: item}}}.
    const Engine::Json& CloudSaveDocument() const { return _cloudSave; }
    /// Replaces the cloud save document; false (the former one kept) when the store could not be written.
    bool TryStoreCloudSaveDocument(Engine::Json document, std::string& error);

    /// The backend of the persistent data folder's store, shared by the headless services; opened again when the
    /// folder changed.
    static std::shared_ptr<LocalGameBackend> Shared();
    /// Forgets the shared backend, so the next Shared() reads the store anew (as a new run does).
    static void ResetShared();

private:
    struct Store
    {
        std::map<std::string, Account> Accounts;
        /// Session token to player id.
        std::map<std::string, std::string> Sessions;
        /// Profile to the session token of its last sign-in.
        std::map<std::string, std::string> CachedSessions;
    };

    void Open();
    bool TryReadStore(const Engine::Json& document, Store& store, Engine::Json& cloudSave, std::string& problem) const;
    Engine::Json ToDocument(const Store& store, const Engine::Json& cloudSave) const;
    // Writes the store; false with the error when it could not be (or must not be) written.
    bool TryWrite(const Store& store, const Engine::Json& cloudSave, std::string& error);
    // Writes the store; a failure is logged and the change kept for the run.
    void Commit();
    Account& AccountOf(const std::string& playerId);

    std::filesystem::path _storeFile;
    std::function<Engine::DateTime()> _clock;
    Store _store;
    Engine::Json _cloudSave;
    // False when the file could not be read and is left as it is.
    bool _writable = true;
};

} // namespace Engine::GameServices
