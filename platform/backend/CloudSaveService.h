#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/backend/RequestFailedException.h"
#include "platform/json/Json.h"
#include "platform/tasks/Task.h"
#include "platform/time/DateTime.h"

namespace Engine::GameServices
{

/// One item of a player's cloud save.
struct CloudSaveItem
{
    std::string Key;
    /// Compact JSON for an object, an array or a number; the raw text for a string.
    std::string Value;
    std::string WriteLock;
    std::optional<Engine::DateTime> Modified;
    std::optional<Engine::DateTime> Created;
};

/// The cloud save's own failure (nobody signed in, an unreadable document, a refused key).
class CloudSaveException : public RequestFailedException
{
public:
    using RequestFailedException::RequestFailedException;
    ~CloudSaveException() override;

    static constexpr int NotSignedIn = 7001;
    static constexpr int KeyNotFound = 7002;
    static constexpr int InvalidKey = 7003;
    static constexpr int Unavailable = 7004;
};

/// The signed-in player's cloud save: items of a key and a JSON value.
class ICloudSaveService
{
public:
    virtual ~ICloudSaveService();
    /// Saves every entry in one request; answers the new write lock of each key.
    virtual Engine::Task<std::map<std::string, std::string>> SaveAsync(std::map<std::string, Engine::Json> data) = 0;
    /// The items of the keys that exist.
    virtual Engine::Task<std::map<std::string, CloudSaveItem>> LoadAsync(std::set<std::string> keys) = 0;
    virtual Engine::Task<std::map<std::string, CloudSaveItem>> LoadAllAsync() = 0;
    virtual Engine::Task<std::vector<std::string>> ListAllKeysAsync() = 0;
    virtual Engine::Task<> DeleteAsync(std::string key) = 0;
};

/// A cloud save kept in one JSON file, so a restart or a second client over the file sees the same document. The
/// player is the one the authentication service has signed in; times come from a settable server clock. A file
/// that cannot be read is reported and never written over: every operation then fails as Unavailable.
class FileCloudSaveService : public ICloudSaveService
{
public:
    enum class Operation
    {
        Save,
        Load,
        LoadAll,
        ListKeys,
        Delete,
    };

    explicit FileCloudSaveService(std::filesystem::path file);

    /// The server's clock (default: the platform's UTC now).
    void SetServerClock(std::function<Engine::DateTime()> clock) { _clock = std::move(clock); }
    const std::filesystem::path& FilePath() const { return _file; }

    Engine::Task<std::map<std::string, std::string>> SaveAsync(std::map<std::string, Engine::Json> data) override;
    Engine::Task<std::map<std::string, CloudSaveItem>> LoadAsync(std::set<std::string> keys) override;
    Engine::Task<std::map<std::string, CloudSaveItem>> LoadAllAsync() override;
    Engine::Task<std::vector<std::string>> ListAllKeysAsync() override;
    Engine::Task<> DeleteAsync(std::string key) override;

protected:
    /// Runs before each operation; may wait or throw (test doubles script it).
    virtual Engine::Task<> BeforeOperation(Operation operation);
    /// The whole document, {"version": 1, "players": {player id: {key: item}}}: the file's by default. Fails as
    /// Unavailable (logged) when it cannot be read.
    virtual Engine::Json ReadDocument() const;
    /// Replaces the whole document; fails as Unavailable (logged) when it cannot be stored.
    virtual void WriteDocument(const Engine::Json& document) const;

private:
    static std::string PlayerOf();
    std::map<std::string, CloudSaveItem> ItemsOf(const Engine::Json& items, const std::set<std::string>* keys) const;

    std::filesystem::path _file;
    std::function<Engine::DateTime()> _clock;
};

/// The cloud save in use: headless, a LocalCloudSaveService over the local game backend's store in the persistent
/// data folder; tests put another in its place.
class CloudSaveService
{
public:
    static ICloudSaveService& Current();
    static void SetCurrent(std::shared_ptr<ICloudSaveService> service);
};

} // namespace Engine::GameServices
