/*
 * Passes each leaderboard request on to the platform's current leaderboards service and gives the
 * started task to Wrap, which turns its outcome into a response. The manager keeps no leaderboard
 * data of its own, so each call goes to the service again. Loading has nothing to do, but the
 * manager names the authentication manager as a dependency.
 */
#include "backend/leaderboards/LeaderboardsManager.h"

#include "backend/authentication/AuthenticationManager.h"

namespace Vesk::GameServices::Leaderboards
{

namespace
{

// Looks the service up on each call and keeps no reference, so a service that is exchanged is used
// from the next request on.
Engine::GameServices::ILeaderboardsService& Boards() { return Engine::GameServices::LeaderboardsService::Current(); }

} // namespace

Engine::Task<> LeaderboardsManager::LoadRoutine(Vesk::Loader::LoadProgressCallback progress)
{
    static_cast<void>(progress);
    // There is nothing to prepare, as the service is first asked when a request is made.
    return Engine::Task<>::CompletedTask();
}

void LeaderboardsManager::PopulateDependencies(DependencySet& dependencies)
{
    ALoadableServiceManager::PopulateDependencies(dependencies);
    // Added to the base's set, not put in its place. Scores belong to the signed-in player, so
    // authentication has to be among the dependencies.
    dependencies.insert(typeid(Vesk::GameServices::Authentication::AuthenticationManager));
}

// Each call is started inside Wrap's caller, so a call that fails at once fails its own task, which Wrap reads.
Engine::Task<LeaderboardsManager::Response<Engine::GameServices::LeaderboardScoresPage>>
LeaderboardsManager::GetScores(std::string leaderboardId, std::optional<Engine::GameServices::GetScoresOptions> options)
{
    // The strings arrive by value and are moved into the service call, which saves a second copy.
    return Wrap(Boards().GetScoresAsync(std::move(leaderboardId), options));
}

Engine::Task<LeaderboardsManager::Response<Engine::GameServices::LeaderboardScores>>
LeaderboardsManager::GetScoresAroundPlayer(std::string leaderboardId,
                                           std::optional<Engine::GameServices::GetScoresAroundPlayerOptions> options)
{
    // The service calls this request a player range; the answer holds scores without the paging of
    // GetScores.
    return Wrap(Boards().GetPlayerRangeAsync(std::move(leaderboardId), options));
}

Engine::Task<LeaderboardsManager::Response<Engine::GameServices::LeaderboardEntry>>
LeaderboardsManager::AddPlayerScore(std::string leaderboardId, double score,
                                    std::optional<Engine::GameServices::AddPlayerScoreOptions> options)
{
    // The answer is the player's entry, the same type that GetPlayerScore returns, so a caller can
    // use it without asking again.
    return Wrap(Boards().AddPlayerScoreAsync(std::move(leaderboardId), score, options));
}

Engine::Task<LeaderboardsManager::Response<Engine::GameServices::LeaderboardEntry>>
LeaderboardsManager::GetPlayerScore(std::string leaderboardId,
                                    std::optional<Engine::GameServices::GetPlayerScoreOptions> options)
{
    return Wrap(Boards().GetPlayerScoreAsync(std::move(leaderboardId), options));
}

Engine::Task<LeaderboardsManager::Response<Engine::GameServices::LeaderboardEntry>>
LeaderboardsManager::GetPlayerVersionScore(std::string leaderboardId, std::string versionId,
                                           std::optional<Engine::GameServices::GetPlayerVersionScoreOptions> options)
{
    // Both identifiers are strings, so exchanging them would still compile. The leaderboard comes
    // first and the version second.
    return Wrap(Boards().GetVersionPlayerScoreAsync(std::move(leaderboardId), std::move(versionId), options));
}

Engine::Task<LeaderboardsManager::Response<Engine::GameServices::LeaderboardScoresByPlayerIds>>
LeaderboardsManager::GetScoresByPlayerIDs(std::string leaderboardId, std::vector<std::string> playerIds,
                                          std::optional<Engine::GameServices::GetScoresByPlayerIdsOptions> options)
{
    // The list of players is moved as a whole, so a long list is not copied on its way to the
    // service.
    return Wrap(Boards().GetScoresByPlayerIdsAsync(std::move(leaderboardId), std::move(playerIds), options));
}

Engine::Task<LeaderboardsManager::Response<Engine::GameServices::LeaderboardVersions>>
LeaderboardsManager::GetLeaderboardVersion(std::string leaderboardId,
                                           std::optional<Engine::GameServices::GetVersionsOptions> options)
{
    // Despite the singular name, this asks for the leaderboard's versions, whose identifiers
    // GetPlayerVersionScore takes.
    return Wrap(Boards().GetVersionsAsync(std::move(leaderboardId), options));
}

} // namespace Vesk::GameServices::Leaderboards
