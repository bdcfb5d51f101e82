#include "platform/backend/LocalGameBackend.h"

#include <algorithm>
#include <mutex>
#include <system_error>
#include <utility>

#include <fmt/format.h>

#include "platform/diagnostics/Log.h"
#include "platform/io/FileText.h"
#include "platform/random/Uuid.h"
#include "platform/storage/AtomicFile.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/MoveAside.h"
#include "platform/time/DateTimeText.h"

namespace Engine::GameServices
{

namespace
{

constexpr const char* LOCAL_BACKEND_LOG_HEADER = "[LocalGameBackend] ";
constexpr int LOCAL_CLOUD_DOCUMENT_VERSION = 1;
// Far above any store a player makes; a larger file is not read.
constexpr uintmax_t MAX_STORE_FILE_BYTES = 16u * 1024u * 1024u;

// The mutex guards the pointer only, not the calls made on the backend behind it.
struct SharedLocalBackend
{
    std::mutex Mutex;
    std::shared_ptr<LocalGameBackend> Backend;
};

SharedLocalBackend& SharedLocalBackendSlot()
{
    // Built on first use, which C++ makes safe against concurrent first calls and independent of
    // the initialisation order of other globals.
    static SharedLocalBackend shared;
    return shared;
}

// The smallest document TryReadStore accepts: DeleteAccount relies on "players" being there as an
// object.
Engine::Json FreshCloudSaveDocument()
{
    Engine::Json document = Engine::Json::object();
    document["version"] = LOCAL_CLOUD_DOCUMENT_VERSION;
    document["players"] = Engine::Json::object();
    return document;
}

bool IsStringMember(const Engine::Json& object, const char* key)
{
    // The key is looked up only after contains() has found it, because a const object cannot gain
    // a missing member.
    return object.contains(key) && object[key].is_string();
}

// The parser's report quotes the text it stopped in, which may be a session token: only where and why are kept.
std::string WithoutExcerpt(std::string problem)
{
    const size_t excerpt = problem.find("; last read: ");
    if (excerpt != std::string::npos)
        problem.erase(excerpt);
    return problem;
}

// A suffix of four digits from a new random identifier.
std::string NewNameSuffix()
{
    const std::string uuid = Engine::Uuid::NewV4();
    int64_t value = 0;
    // Reads the first eight characters as a hexadecimal number, with letters expected in lower
    // case. "0000002a" gives 42 and so "#0042"; "ffffffff" gives 4294967295 and so "#7295". That
    // maximum does not fit 32 signed bits, hence the 64-bit value. Two players may draw the same
    // suffix.
    for (const char digit : uuid.substr(0, 8))
        value = value * 16 + (digit <= '9' ? digit - '0' : digit - 'a' + 10);
    return fmt::format("#{:04d}", value % 10000);
}

} // namespace

LocalGameBackend::LocalGameBackend(std::filesystem::path storeFile)
    : _storeFile(std::move(storeFile)), _clock([] { return Engine::DateTime::UtcNow(); }),
      _cloudSave(FreshCloudSaveDocument())
{
    Open();
}

void LocalGameBackend::Open()
{
    std::error_code code;
    // Only a definite "not there" counts as an empty store. When the check itself fails, the path
    // goes on to the read below, so an existing file is not mistaken for a missing one and
    // overwritten.
    if (!std::filesystem::exists(_storeFile, code) && !code)
        return;
    const std::string source = _storeFile.string();
    std::string text;
    std::string problem;
    // Anything but a regular file counts as size 0 and is left to the read to judge. A failed
    // file_size returns the largest possible value, so the test below looks at `code` before it
    // trusts the size. A file of exactly 16777216 bytes is still read.
    const uintmax_t size =
        std::filesystem::is_regular_file(_storeFile, code) && !code ? std::filesystem::file_size(_storeFile, code) : 0;
    if (!code && size > MAX_STORE_FILE_BYTES)
        problem = fmt::format("'{}': larger than {} bytes", source, MAX_STORE_FILE_BYTES);
    else if (!Engine::TryReadAllText(_storeFile, text, problem))
    {
        // What cannot be read cannot be moved aside safely either: it stays, and nothing writes over it.
        _writable = false;
        ENGINE_LOG_ERROR(fmt::format("{}{}; the backend keeps a fresh store for this run and leaves the file as it is",
                                     LOCAL_BACKEND_LOG_HEADER, problem));
        return;
    }
    else
    {
        Engine::Json document;
        Store store;
        Engine::Json cloudSave;
        // Parsing fills locals, and the members take them over only after the whole file has
        // passed; a file refused halfway leaves the fresh store untouched.
        if (!Engine::TryParseJson(text, document, problem, source))
            problem = WithoutExcerpt(std::move(problem));
        else if (TryReadStore(document, store, cloudSave, problem))
        {
            _store = std::move(store);
            _cloudSave = std::move(cloudSave);
            return;
        }
    }
    // Reached by a file that is too large, is not JSON or is not a valid store. It must be out of
    // the way before the first change, since that change writes a new file to the same path.
    const std::filesystem::path aside = Engine::MoveAside(_storeFile, UNREADABLE_SUFFIX, code);
    if (code)
    {
        // With the file still in place, writing stays off for the life of this object, so the next
        // change cannot replace it.
        _writable = false;
        ENGINE_LOG_ERROR(fmt::format("{}{}; the backend keeps a fresh store for this run and leaves the file as it is "
                                     "(it could not be moved to '{}': {})",
                                     LOCAL_BACKEND_LOG_HEADER, problem, aside.string(), code.message()));
        return;
    }
    ENGINE_LOG_ERROR(fmt::format("{}{}; the file is kept as '{}' and the backend starts a fresh store",
                                 LOCAL_BACKEND_LOG_HEADER, problem, aside.string()));
}

// Checks kind and version first, then the shape of each section, and stops at the first problem.
// One bad entry refuses the whole file, as loading only the good part would drop the rest at the
// next write. On false, `store` may be partly filled and must be discarded.
bool LocalGameBackend::TryReadStore(const Engine::Json& document, Store& store, Engine::Json& cloudSave,
                                    std::string& problem) const
{
    const std::string source = _storeFile.string();
    if (!document.is_object() || !IsStringMember(document, "kind") || document["kind"] != STORE_KIND)
    {
        problem = fmt::format("'{}': not a game backend store", source);
        return false;
    }
    // The integer test comes first so that a number such as 1.0 is refused instead of comparing
    // equal.
    if (!document.contains("version") || !document["version"].is_number_integer() ||
        document["version"] != STORE_VERSION)
    {
        problem = fmt::format("'{}': missing or unsupported version (expected {})", source, STORE_VERSION);
        return false;
    }
    // The loops and lookups below rely on these four being present and being objects.
    for (const char* member : {"accounts", "sessions", "cachedSessions", "cloudSave"})
        if (!document.contains(member) || !document[member].is_object())
        {
            problem = fmt::format("'{}': '{}' must be an object", source, member);
            return false;
        }
    for (const auto& [id, entry] : document["accounts"].items())
    {
        const bool identitiesValid =
            entry.is_object() && entry.contains("identities") && entry["identities"].is_array() &&
            std::all_of(entry["identities"].begin(), entry["identities"].end(), [](const Engine::Json& identity) {
                return identity.is_object() && IsStringMember(identity, "typeId") && IsStringMember(identity, "userId");
            });
        // A name may be absent, as it is before the first rename, but a name of another type
        // refuses the file.
        if (id.empty() || !identitiesValid || !IsStringMember(entry, "createdAt") ||
            (entry.contains("name") && !entry["name"].is_string()))
        {
            problem = fmt::format("'{}': account '{}' is not an account", source, id);
            return false;
        }
        Account account;
        account.Id = id;
        account.CreatedAt = entry["createdAt"].get<std::string>();
        if (entry.contains("name"))
            account.Name = entry["name"].get<std::string>();
        for (const Engine::Json& identity : entry["identities"])
            account.Identities.push_back(
                {identity["typeId"].get<std::string>(), identity["userId"].get<std::string>()});
        store.Accounts.emplace(id, std::move(account));
    }
    // Must follow the accounts loop, because each session is checked against the accounts read
    // there. The message leaves out the token, which would otherwise end up in the log.
    for (const auto& [token, player] : document["sessions"].items())
    {
        if (token.empty() || !player.is_string() || store.Accounts.count(player.get<std::string>()) == 0)
        {
            problem = fmt::format("'{}': a session names no account", source);
            return false;
        }
        store.Sessions.emplace(token, player.get<std::string>());
    }
    // A cached token without a matching session is accepted: deleting an account leaves that state
    // behind, and the anonymous sign-in handles it.
    for (const auto& [profile, token] : document["cachedSessions"].items())
    {
        if (!token.is_string() || token.get<std::string>().empty())
        {
            problem = fmt::format("'{}': the session of profile '{}' is not a token", source, profile);
            return false;
        }
        store.CachedSessions.emplace(profile, token.get<std::string>());
    }
    const Engine::Json& cloud = document["cloudSave"];
    const bool playersValid = cloud.contains("players") && cloud["players"].is_object() &&
                              std::all_of(cloud["players"].begin(), cloud["players"].end(),
                                          [](const Engine::Json& items) { return items.is_object(); });
    if (!cloud.contains("version") || cloud["version"] != LOCAL_CLOUD_DOCUMENT_VERSION || !playersValid)
    {
        problem = fmt::format("'{}': 'cloudSave' is not a cloud save document of version {}", source,
                              LOCAL_CLOUD_DOCUMENT_VERSION);
        return false;
    }
    cloudSave = cloud;
    return true;
}

Engine::Json LocalGameBackend::ToDocument(const Store& store, const Engine::Json& cloudSave) const
{
    Engine::Json accounts = Engine::Json::object();
    for (const auto& [id, account] : store.Accounts)
    {
        Engine::Json entry = Engine::Json::object();
        // An account without a name gets no "name" member, not a null, which TryReadStore would
        // refuse.
        if (account.Name)
            entry["name"] = *account.Name;
        entry["createdAt"] = account.CreatedAt;
        Engine::Json identities = Engine::Json::array();
        for (const ExternalIdentity& identity : account.Identities)
        {
            Engine::Json written = Engine::Json::object();
            written["typeId"] = identity.TypeId;
            written["userId"] = identity.UserId;
            identities.push_back(std::move(written));
        }
        entry["identities"] = std::move(identities);
        accounts[id] = std::move(entry);
    }
    Engine::Json sessions = Engine::Json::object();
    for (const auto& [token, player] : store.Sessions)
        sessions[token] = player;
    Engine::Json cached = Engine::Json::object();
    for (const auto& [profile, token] : store.CachedSessions)
        cached[profile] = token;
    Engine::Json document = Engine::Json::object();
    document["kind"] = STORE_KIND;
    document["version"] = STORE_VERSION;
    document["accounts"] = std::move(accounts);
    document["sessions"] = std::move(sessions);
    document["cachedSessions"] = std::move(cached);
    document["cloudSave"] = cloudSave;
    return document;
}

// Takes the store and the cloud save as arguments so that a caller can write a document it has not
// adopted yet.
bool LocalGameBackend::TryWrite(const Store& store, const Engine::Json& cloudSave, std::string& error)
{
    if (!_writable)
    {
        error = fmt::format("'{}' could not be read and is left as it is", _storeFile.string());
        return false;
    }
    const Engine::DataFolder folder(_storeFile.parent_path());
    // The folder is made first, and a failure there skips the write with `error` already set.
    return folder.EnsureExists(error) &&
           Engine::AtomicFile::TryWriteOwnerOnlyText(_storeFile,
                                                     Engine::ToJsonText(ToDocument(store, cloudSave), 2) + "\n", error);
}

// Call it after changing _store or _cloudSave. Each write carries everything, so a later success
// also saves changes that an earlier failure kept in memory only.
void LocalGameBackend::Commit()
{
    std::string error;
    if (!TryWrite(_store, _cloudSave, error))
        ENGINE_LOG_ERROR(LOCAL_BACKEND_LOG_HEADER + error + "; the change is kept for this run only");
}

// The reference points into the map and stays valid while other accounts are added or removed,
// until this one is erased.
LocalGameBackend::Account& LocalGameBackend::AccountOf(const std::string& playerId)
{
    const auto found = _store.Accounts.find(playerId);
    if (found == _store.Accounts.end())
        throw AuthenticationException(AuthenticationErrorCodes::InvalidUserState,
                                      "The player's account does not exist");
    return found->second;
}

// Does not check whether another account holds the identity; the caller looks that up first. The
// returned account is a copy, so later changes do not show in it.
LocalGameBackend::Account LocalGameBackend::CreateAccount(std::optional<ExternalIdentity> identity)
{
    Account account;
    do
        account.Id = Engine::Uuid::NewV4();
    while (_store.Accounts.count(account.Id) != 0);
    account.CreatedAt = Engine::DateTimeText::ToRoundTripString(_clock());
    if (identity)
        account.Identities.push_back(std::move(*identity));
    _store.Accounts.emplace(account.Id, account);
    Commit();
    return account;
}

std::optional<LocalGameBackend::Account> LocalGameBackend::FindAccount(const std::string& playerId) const
{
    const auto found = _store.Accounts.find(playerId);
    if (found == _store.Accounts.end())
        return std::nullopt;
    return found->second;
}

std::optional<LocalGameBackend::Account> LocalGameBackend::FindAccountByIdentity(const ExternalIdentity& identity) const
{
    for (const auto& [id, account] : _store.Accounts)
        for (const ExternalIdentity& linked : account.Identities)
            if (linked.TypeId == identity.TypeId && linked.UserId == identity.UserId)
                return account;
    return std::nullopt;
}

void LocalGameBackend::LinkIdentity(const std::string& playerId, const ExternalIdentity& identity)
{
    // Found before anything is removed, so an unknown player throws and the identity stays with
    // its holder.
    Account& target = AccountOf(playerId);
    // Covers the target too, so linking an identity it already has leaves one entry, not two.
    for (auto& [id, account] : _store.Accounts)
        std::erase_if(account.Identities, [&identity](const ExternalIdentity& linked) {
            return linked.TypeId == identity.TypeId && linked.UserId == identity.UserId;
        });
    target.Identities.push_back(identity);
    Commit();
}

std::string LocalGameBackend::SetPlayerName(const std::string& playerId, const std::string& name)
{
    Account& account = AccountOf(playerId);
    // A rename keeps the digits: "Ann#0042" renamed to "Bob" becomes "Bob#0042". Searching from
    // the end finds the suffix even if the name before it holds a '#'.
    const size_t hash = account.Name ? account.Name->rfind('#') : std::string::npos;
    const std::string suffix = hash == std::string::npos ? NewNameSuffix() : account.Name->substr(hash);
    account.Name = name + suffix;
    Commit();
    return *account.Name;
}

void LocalGameBackend::DeleteAccount(const std::string& playerId)
{
    // Called for its exception, so an unknown player changes nothing. The id is read again after
    // the erase and must therefore not refer to the Id inside the erased account.
    AccountOf(playerId);
    _store.Accounts.erase(playerId);
    std::erase_if(_store.Sessions, [&playerId](const auto& session) { return session.second == playerId; });
    _cloudSave["players"].erase(playerId);
    Commit();
}

std::string LocalGameBackend::OpenSession(const std::string& profile, const std::string& playerId)
{
    AccountOf(playerId);
    std::string token;
    // A repeated token would hand another player's session to this one, so a new one is drawn
    // until it is unused.
    do
        token = Engine::Uuid::NewV4();
    while (_store.Sessions.count(token) != 0);
    _store.Sessions[token] = playerId;
    // Replaces the profile's former token; the session that token opened stays in Sessions.
    _store.CachedSessions[profile] = token;
    Commit();
    return token;
}

std::optional<std::string> LocalGameBackend::PlayerOfSession(const std::string& sessionToken) const
{
    const auto found = _store.Sessions.find(sessionToken);
    if (found == _store.Sessions.end())
        return std::nullopt;
    return found->second;
}

std::optional<std::string> LocalGameBackend::CachedSessionToken(const std::string& profile) const
{
    const auto found = _store.CachedSessions.find(profile);
    if (found == _store.CachedSessions.end())
        return std::nullopt;
    return found->second;
}

void LocalGameBackend::ForgetCachedSession(const std::string& profile)
{
    // Writes only if something was removed. The session itself stays open; only the profile's
    // memory of it goes.
    if (_store.CachedSessions.erase(profile) != 0)
        Commit();
}

bool LocalGameBackend::TryStoreCloudSaveDocument(Engine::Json document, std::string& error)
{
    // The document is not checked here and must keep its version and its "players" object of
    // objects, because the next start refuses the whole store otherwise, accounts included.
    if (!TryWrite(_store, document, error))
        return false;
    _cloudSave = std::move(document);
    return true;
}

std::shared_ptr<LocalGameBackend> LocalGameBackend::Shared()
{
    SharedLocalBackend& shared = SharedLocalBackendSlot();
    const std::filesystem::path store = Engine::DataFolder::Persistent().Resolve(STORE_FILE_NAME);
    std::lock_guard guard(shared.Mutex);
    // A changed data folder gives another path and so a new backend; services that hold the former
    // one keep using it.
    if (!shared.Backend || shared.Backend->StorePath() != store)
        shared.Backend = std::make_shared<LocalGameBackend>(store);
    return shared.Backend;
}

void LocalGameBackend::ResetShared()
{
    // Declared before the guard so that it is destroyed after it: if this was the last owner, the
    // backend is torn down with the mutex already released.
    std::shared_ptr<LocalGameBackend> former;
    SharedLocalBackend& shared = SharedLocalBackendSlot();
    std::lock_guard guard(shared.Mutex);
    former = std::exchange(shared.Backend, nullptr);
}

} // namespace Engine::GameServices
