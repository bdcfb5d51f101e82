#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/backend/RequestFailedException.h"
#include "platform/tasks/Task.h"

namespace Engine::GameServices
{

/// One player's place on a leaderboard.
struct LeaderboardEntry
{
    std::string PlayerId;
    std::string PlayerName;
    /// 0 for the best score.
    int Rank = 0;
    double Score = 0.0;
};

/// A page of a leaderboard's scores.
struct LeaderboardScoresPage
{
    int Offset = 0;
    int Limit = 0;
    int Total = 0;
    std::vector<LeaderboardEntry> Results;
};

/// Scores in rank order.
struct LeaderboardScores
{
    std::vector<LeaderboardEntry> Results;
};

/// The scores of asked players and the ids with none.
struct LeaderboardScoresByPlayerIds
{
    std::vector<LeaderboardEntry> Results;
    std::vector<std::string> EntriesNotFound;
};

/// An archived version of a leaderboard.
struct LeaderboardVersion
{
    std::string Id;
};

/// A leaderboard's versions, newest first.
struct LeaderboardVersions
{
    std::vector<LeaderboardVersion> Results;
};

struct GetScoresOptions
{
    int Offset = 0;
    int Limit = 10;
};
struct GetScoresAroundPlayerOptions
{
    /// Entries on each side of the player.
    int RangeLimit = 5;
};
struct AddPlayerScoreOptions
{
};
struct GetPlayerScoreOptions
{
};
struct GetPlayerVersionScoreOptions
{
};
struct GetScoresByPlayerIdsOptions
{
};
struct GetVersionsOptions
{
    int Limit = 10;
};

/// The leaderboards service's own failure (an unknown leaderboard, entry or version, no player signed in).
class LeaderboardsException : public RequestFailedException
{
public:
    using RequestFailedException::RequestFailedException;
    ~LeaderboardsException() override;

    static constexpr int EntryNotFound = 26003;
    static constexpr int LeaderboardNotFound = 26004;
    static constexpr int VersionNotFound = 26005;
    static constexpr int NotSignedIn = 26006;
};

/// The backend's leaderboards for the signed-in player.
class ILeaderboardsService
{
public:
    virtual ~ILeaderboardsService();
    virtual Engine::Task<LeaderboardScoresPage> GetScoresAsync(std::string leaderboardId,
                                                               std::optional<GetScoresOptions> options) = 0;
    virtual Engine::Task<LeaderboardScores>
    GetPlayerRangeAsync(std::string leaderboardId, std::optional<GetScoresAroundPlayerOptions> options) = 0;
    virtual Engine::Task<LeaderboardEntry> AddPlayerScoreAsync(std::string leaderboardId, double score,
                                                               std::optional<AddPlayerScoreOptions> options) = 0;
    virtual Engine::Task<LeaderboardEntry> GetPlayerScoreAsync(std::string leaderboardId,
                                                               std::optional<GetPlayerScoreOptions> options) = 0;
    virtual Engine::Task<LeaderboardEntry>
    GetVersionPlayerScoreAsync(std::string leaderboardId, std::string versionId,
                               std::optional<GetPlayerVersionScoreOptions> options) = 0;
    virtual Engine::Task<LeaderboardScoresByPlayerIds>
    GetScoresByPlayerIdsAsync(std::string leaderboardId, std::vector<std::string> playerIds,
                              std::optional<GetScoresByPlayerIdsOptions> options) = 0;
    virtual Engine::Task<LeaderboardVersions> GetVersionsAsync(std::string leaderboardId,
                                                               std::optional<GetVersionsOptions> options) = 0;
};

/// Leaderboards kept in memory, for the player the authentication service has signed in; a board exists once
/// created, a version once archived. A player's best score counts. Headless, this serves the leaderboards.
class LocalLeaderboardsService : public ILeaderboardsService
{
public:
    enum class Operation
    {
        GetScores,
        GetPlayerRange,
        AddPlayerScore,
        GetPlayerScore,
        GetVersionPlayerScore,
        GetScoresByPlayerIds,
        GetVersions,
    };

    /// Makes an empty board (an existing one stays).
    void CreateLeaderboard(const std::string& leaderboardId);
    /// Sets a player's score directly, keeping the better one.
    void SetScore(const std::string& leaderboardId, const std::string& playerId, double score);
    /// Keeps the board's scores as a version and starts it empty.
    void ArchiveVersion(const std::string& leaderboardId, const std::string& versionId);

    Engine::Task<LeaderboardScoresPage> GetScoresAsync(std::string leaderboardId,
                                                       std::optional<GetScoresOptions> options) override;
    Engine::Task<LeaderboardScores> GetPlayerRangeAsync(std::string leaderboardId,
                                                        std::optional<GetScoresAroundPlayerOptions> options) override;
    Engine::Task<LeaderboardEntry> AddPlayerScoreAsync(std::string leaderboardId, double score,
                                                       std::optional<AddPlayerScoreOptions> options) override;
    Engine::Task<LeaderboardEntry> GetPlayerScoreAsync(std::string leaderboardId,
                                                       std::optional<GetPlayerScoreOptions> options) override;
    Engine::Task<LeaderboardEntry>
    GetVersionPlayerScoreAsync(std::string leaderboardId, std::string versionId,
                               std::optional<GetPlayerVersionScoreOptions> options) override;
    Engine::Task<LeaderboardScoresByPlayerIds>
    GetScoresByPlayerIdsAsync(std::string leaderboardId, std::vector<std::string> playerIds,
                              std::optional<GetScoresByPlayerIdsOptions> options) override;
    Engine::Task<LeaderboardVersions> GetVersionsAsync(std::string leaderboardId,
                                                       std::optional<GetVersionsOptions> options) override;

protected:
    /// Runs before each operation; may wait or throw (test doubles script it).
    virtual Engine::Task<> BeforeOperation(Operation operation);

private:
    struct Board
    {
        std::map<std::string, double> scores;
        std::vector<std::pair<std::string, std::map<std::string, double>>> versions;
    };
    Board& FindBoard(const std::string& leaderboardId);
    static std::vector<LeaderboardEntry> Ranked(const std::map<std::string, double>& scores);
    static std::string SignedInPlayer();

    std::map<std::string, Board> _boards;
};

/// The leaderboards in use: headless, a LocalLeaderboardsService; tests put a scripted one in its place.
class LeaderboardsService
{
public:
    static ILeaderboardsService& Current();
    static void SetCurrent(std::shared_ptr<ILeaderboardsService> service);
};

} // namespace Engine::GameServices
