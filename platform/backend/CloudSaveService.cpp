/*
 * Implements the cloud save as one JSON document holding the items of all players, plus the
 * process-wide slot for the service in use. An operation first awaits BeforeOperation, then asks
 * PlayerOf for the signed-in player, then reads the whole document. Loads turn the player's object
 * into items through ItemsOf; SaveAsync and DeleteAsync change the document in memory and hand it
 * back whole to WriteDocument. ReadDocument and WriteDocument are the points where storage can be
 * replaced, and failures surface as CloudSaveException.
 */
#include "platform/backend/CloudSaveService.h"

#include <limits>
#include <mutex>
#include <system_error>
#include <utility>

#include <fmt/format.h>

#include "platform/backend/AuthenticationService.h"
#include "platform/backend/LocalCloudSaveService.h"
#include "platform/backend/LocalGameBackend.h"
#include "platform/diagnostics/Log.h"
#include "platform/io/FileText.h"
#include "platform/storage/AtomicFile.h"
#include "platform/storage/DataFolder.h"
#include "platform/text/NumberParse.h"

namespace Engine::GameServices
{

namespace
{

constexpr const char* CLOUD_SAVE_LOG_HEADER = "[CloudSave] ";
constexpr int CLOUD_DOCUMENT_VERSION = 1;

// The mutex and the slot are function-local statics, so they are built on first use and do not
// depend on the initialisation order of other source files. Hold this lock whenever the slot is
// touched.
std::mutex& CloudSaveServiceLock()
{
    static std::mutex lock;
    return lock;
}

std::shared_ptr<ICloudSaveService>& CloudSaveServiceSlot()
{
    static std::shared_ptr<ICloudSaveService> current;
    return current;
}

// Gives no time, rather than an error, when the field is missing, not an integer or outside 0 to
// MAX_TICKS, so one damaged timestamp does not stop the item from loading.
std::optional<Engine::DateTime> CloudTime(const Engine::Json& item, const char* key)
{
    if (!item.contains(key) || !item[key].is_number_integer())
        return std::nullopt;
    const int64_t ticks = item[key].get<int64_t>();
    if (ticks < 0 || ticks > Engine::DateTime::MAX_TICKS)
        return std::nullopt;
    return Engine::DateTime(ticks, Engine::DateTimeKind::Utc);
}

} // namespace

CloudSaveException::~CloudSaveException() = default;

ICloudSaveService::~ICloudSaveService() = default;

// The clock is a replaceable function, which lets SetServerClock control the times that SaveAsync
// stamps.
FileCloudSaveService::FileCloudSaveService(std::filesystem::path file)
    : _file(std::move(file)), _clock([] { return Engine::DateTime::UtcNow(); })
{
}

// By default this is an already completed task, so awaiting it adds no wait. An override that
// throws stops the operation before the sign-in check and before the document is read.
Engine::Task<> FileCloudSaveService::BeforeOperation(Operation operation)
{
    static_cast<void>(operation);
    return Engine::Task<>::CompletedTask();
}

// Operations call this after awaiting BeforeOperation, so the player is the one signed in once
// that wait ends. An id alone is not enough: the session must also be authorised.
std::string FileCloudSaveService::PlayerOf()
{
    const IAuthenticationService& session = AuthenticationService::Current();
    const std::optional<std::string> player = session.PlayerId();
    if (!session.IsAuthorized() || !player)
        throw CloudSaveException(CloudSaveException::NotSignedIn, "No player is signed in");
    return *player;
}

Engine::Json FileCloudSaveService::ReadDocument() const
{
    std::error_code code;
    // A missing file counts as an empty save and yields a fresh document, which is not written
    // here. If the existence check itself fails, code is set and control goes on to the read, so
    // an unreachable file is not mistaken for a new one.
    if (!std::filesystem::exists(_file, code) && !code)
    {
        Engine::Json fresh = Engine::Json::object();
        fresh["version"] = CLOUD_DOCUMENT_VERSION;
        fresh["players"] = Engine::Json::object();
        return fresh;
    }
    std::string text;
    std::string error;
    Engine::Json document;
    // The empty branch keeps the error text from the failed read or parse; the next branch makes
    // its own text for a document of the wrong shape. Both end in the log and the throw below.
    if (!Engine::TryReadAllText(_file, text, error) || !Engine::TryParseJson(text, document, error, _file.string()))
    {
    }
    else if (!document.is_object() || !document.contains("version") || document["version"] != CLOUD_DOCUMENT_VERSION ||
             !document.contains("players") || !document["players"].is_object())
        error = fmt::format("'{}': not a cloud save document of version {}", _file.string(), CLOUD_DOCUMENT_VERSION);
    else
        return document;
    // Never written over: what the players saved stays in the file.
    ENGINE_LOG_ERROR(CLOUD_SAVE_LOG_HEADER + error);
    throw CloudSaveException(CloudSaveException::Unavailable, "The cloud save is unavailable: " + error);
}

void FileCloudSaveService::WriteDocument(const Engine::Json& document) const
{
    std::string error;
    const Engine::DataFolder folder(_file.parent_path());
    // The folder has to exist before the file can be written, and the short circuit skips the
    // write when it does not. Whichever step fails leaves its reason in error.
    if (folder.EnsureExists(error) &&
        Engine::AtomicFile::TryWriteAllText(_file, Engine::ToJsonText(document, 2), error))
        return;
    ENGINE_LOG_ERROR(CLOUD_SAVE_LOG_HEADER + error);
    throw CloudSaveException(CloudSaveException::Unavailable, "The cloud save is unavailable: " + error);
}

// A null keys pointer selects every item, while an empty set selects none. Entries that are not
// objects or have no value are skipped, so a requested key can be absent from the result.
std::map<std::string, CloudSaveItem> FileCloudSaveService::ItemsOf(const Engine::Json& items,
                                                                   const std::set<std::string>* keys) const
{
    std::map<std::string, CloudSaveItem> found;
    for (const auto& [key, item] : items.items())
    {
        if (keys != nullptr && keys->count(key) == 0)
            continue;
        if (!item.is_object() || !item.contains("value"))
            continue;
        CloudSaveItem read;
        read.Key = key;
        const Engine::Json& value = item["value"];
        // The type is lost here: a saved string "12" and a saved number 12 both come back as the
        // text 12.
        read.Value = value.is_string() ? value.get<std::string>() : Engine::ToJsonText(value);
        read.WriteLock = item.contains("writeLock") && item["writeLock"].is_string()
                             ? item["writeLock"].get<std::string>()
                             : std::string();
        read.Modified = CloudTime(item, "modified");
        read.Created = CloudTime(item, "created");
        found.emplace(key, std::move(read));
    }
    return found;
}

Engine::Task<std::map<std::string, std::string>>
FileCloudSaveService::SaveAsync(std::map<std::string, Engine::Json> data)
{
    co_await BeforeOperation(Operation::Save);
    const std::string player = PlayerOf();
    // All keys are checked before the document is read, so one empty key rejects the whole batch
    // and nothing is stored.
    for (const auto& entry : data)
        if (entry.first.empty())
            throw CloudSaveException(CloudSaveException::InvalidKey, "A key is empty");
    Engine::Json document = ReadDocument();
    // Indexing adds a null entry for a player without a save; the check below turns it into an
    // object before items are added.
    Engine::Json& items = document["players"][player];
    if (!items.is_object())
        items = Engine::Json::object();
    // The clock is read once, so all items of a batch share the same modified time.
    const int64_t now = _clock().Ticks();
    std::map<std::string, std::string> locks;
    for (auto& [key, value] : data)
    {
        Engine::Json& item = items[key];
        const bool existed = item.is_object() && item.contains("created");
        // The creation time is taken from the old item because the item is rebuilt from scratch
        // below. A new key, or one whose stored time is not an integer, gets the current time.
        const int64_t created = existed && item["created"].is_number_integer() ? item["created"].get<int64_t>() : now;
        int64_t version = 1;
        int64_t previous = 0;
        // The lock is a counter behind a one-letter prefix: "w4" gives previous 4 and the new lock
        // "w5". A new key, or a number that does not parse or is not positive, starts at "w1". The
        // upper bound keeps the increment from overflowing.
        if (existed && item.contains("writeLock") && item["writeLock"].is_string() &&
            Engine::TryParseLong(item["writeLock"].get<std::string>().substr(1), previous) && previous > 0 &&
            previous < std::numeric_limits<int64_t>::max())
            version = previous + 1;
        item = Engine::Json::object();
        item["value"] = std::move(value);
        item["writeLock"] = fmt::format("w{}", version);
        item["created"] = created;
        item["modified"] = now;
        locks[key] = item["writeLock"].get<std::string>();
    }
    WriteDocument(document);
    co_return locks;
}

Engine::Task<std::map<std::string, CloudSaveItem>> FileCloudSaveService::LoadAsync(std::set<std::string> keys)
{
    co_await BeforeOperation(Operation::Load);
    const std::string player = PlayerOf();
    const Engine::Json document = ReadDocument();
    // The document is const, so indexing cannot add a missing player as it does in SaveAsync. A
    // player who has saved nothing gets an empty result, not an error.
    if (!document["players"].contains(player))
        co_return std::map<std::string, CloudSaveItem>{};
    co_return ItemsOf(document["players"][player], &keys);
}

Engine::Task<std::map<std::string, CloudSaveItem>> FileCloudSaveService::LoadAllAsync()
{
    co_await BeforeOperation(Operation::LoadAll);
    const std::string player = PlayerOf();
    const Engine::Json document = ReadDocument();
    if (!document["players"].contains(player))
        co_return std::map<std::string, CloudSaveItem>{};
    co_return ItemsOf(document["players"][player], nullptr);
}

// Goes through ItemsOf, so the keys listed are the ones LoadAllAsync would return, in the map's
// sorted order.
Engine::Task<std::vector<std::string>> FileCloudSaveService::ListAllKeysAsync()
{
    co_await BeforeOperation(Operation::ListKeys);
    const std::string player = PlayerOf();
    const Engine::Json document = ReadDocument();
    std::vector<std::string> keys;
    if (document["players"].contains(player))
        for (const auto& entry : ItemsOf(document["players"][player], nullptr))
            keys.push_back(entry.first);
    co_return keys;
}

Engine::Task<> FileCloudSaveService::DeleteAsync(std::string key)
{
    co_await BeforeOperation(Operation::Delete);
    const std::string player = PlayerOf();
    Engine::Json document = ReadDocument();
    Engine::Json& players = document["players"];
    // Looks at the raw entries, so an item that ItemsOf skips can still be deleted. A missing key
    // throws before anything is written. Saving a deleted key again starts over at "w1" with a new
    // creation time.
    if (!players.contains(player) || !players[player].is_object() || !players[player].contains(key))
        throw CloudSaveException(CloudSaveException::KeyNotFound, "Key '" + key + "' not found");
    players[player].erase(key);
    WriteDocument(document);
}

// The default is built under the lock, which is not recursive, so building it must not call back
// into Current or SetCurrent. The returned reference does not keep the service alive; do not hold
// it across SetCurrent.
ICloudSaveService& CloudSaveService::Current()
{
    std::lock_guard guard(CloudSaveServiceLock());
    std::shared_ptr<ICloudSaveService>& current = CloudSaveServiceSlot();
    if (!current)
        current = std::make_shared<LocalCloudSaveService>(LocalGameBackend::Shared());
    return *current;
}

void CloudSaveService::SetCurrent(std::shared_ptr<ICloudSaveService> service)
{
    // Declared outside the locked block so that, if this was the last owner, the old service is
    // destroyed after the lock is released and its destructor cannot block on it. Setting null
    // makes the next Current build the default again.
    std::shared_ptr<ICloudSaveService> former;
    {
        std::lock_guard guard(CloudSaveServiceLock());
        former = std::exchange(CloudSaveServiceSlot(), std::move(service));
    }
}

} // namespace Engine::GameServices
