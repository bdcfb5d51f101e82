/*
 * Declares the leaderboard requests and the one coroutine, Wrap, that they share. A request starts
 * a service call and Wrap awaits it, so a caller awaits a response and checks it instead of
 * catching exceptions. The response type follows the service's result type, and the options can be
 * left out of each request. A new request should go through Wrap as well, or its errors would
 * reach the caller as exceptions.
 */
#pragma once

#include <exception>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "backend/common/GSResponse.h"
#include "core/loader/ALoadableServiceManager.h"
#include "core/logging/Debug.h"
#include "platform/backend/LeaderboardsService.h"
#include "platform/tasks/Task.h"

namespace Vesk::GameServices::Leaderboards
{

/// The backend's leaderboards for the signed-in player: seven wrappers, each one call, every error an invalid
/// GSResponse (a leaderboards error also logged); none retries or throws.
class LeaderboardsManager : public Vesk::Loader::ALoadableServiceManager<LeaderboardsManager>
{
public:
    // Ties each result type to the matching response, so Wrap can build both the valid and the
    // invalid answer from T alone.
    template <class T> using Response = Common::GSResponseOf<T>;

    // Answers one page of scores. Without options the service's own defaults decide which.
    Engine::Task<Response<Engine::GameServices::LeaderboardScoresPage>>
    GetScores(std::string leaderboardId, std::optional<Engine::GameServices::GetScoresOptions> options = std::nullopt);
    Engine::Task<Response<Engine::GameServices::LeaderboardScores>>
    GetScoresAroundPlayer(std::string leaderboardId,
                          std::optional<Engine::GameServices::GetScoresAroundPlayerOptions> options = std::nullopt);
    // The score is a double, so whole numbers above 2 to the power of 53 may lose precision.
    Engine::Task<Response<Engine::GameServices::LeaderboardEntry>>
    AddPlayerScore(std::string leaderboardId, double score,
                   std::optional<Engine::GameServices::AddPlayerScoreOptions> options = std::nullopt);
    Engine::Task<Response<Engine::GameServices::LeaderboardEntry>>
    GetPlayerScore(std::string leaderboardId,
                   std::optional<Engine::GameServices::GetPlayerScoreOptions> options = std::nullopt);
    // Reads the player's entry in the version named by versionId, where GetPlayerScore takes no
    // version.
    Engine::Task<Response<Engine::GameServices::LeaderboardEntry>>
    GetPlayerVersionScore(std::string leaderboardId, std::string versionId,
                          std::optional<Engine::GameServices::GetPlayerVersionScoreOptions> options = std::nullopt);
    // The result has its own type, apart from the page of GetScores, because the players are
    // chosen by the caller.
    Engine::Task<Response<Engine::GameServices::LeaderboardScoresByPlayerIds>>
    GetScoresByPlayerIDs(std::string leaderboardId, std::vector<std::string> playerIds,
                         std::optional<Engine::GameServices::GetScoresByPlayerIdsOptions> options = std::nullopt);
    Engine::Task<Response<Engine::GameServices::LeaderboardVersions>>
    GetLeaderboardVersion(std::string leaderboardId,
                          std::optional<Engine::GameServices::GetVersionsOptions> options = std::nullopt);

protected:
    /// Completes at once.
    Engine::Task<> LoadRoutine(Vesk::Loader::LoadProgressCallback progress) override;
    /// The base's dependencies and the authentication manager.
    void PopulateDependencies(DependencySet& dependencies) override;

private:
    // Awaits the call; its errors become the invalid response.
    template <class T> static Engine::Task<Response<T>> Wrap(Engine::Task<T> call)
    {
        // Filled by whichever handler runs and read once after the try block, so both kinds of
        // error end in the same co_return.
        std::exception_ptr failure;
        try
        {
            // The task was taken by value and lives in this coroutine's frame, so it outlasts the
            // wait even when the caller's expression is long gone.
            T value = co_await call;
            co_return Response<T>::GetValidResponse(std::move(value));
        }
        catch (const Engine::GameServices::LeaderboardsException& error)
        {
            // This handler has to stand before the general one. It alone logs, as the type gives
            // access to the error's text.
            VDEBUG_LOG_ERROR(error.what());
            failure = std::current_exception();
        }
        catch (...)
        {
            // Any other exception is not logged here but still reaches the caller inside the
            // response.
            failure = std::current_exception();
        }
        // Reached only through one of the handlers, since success has already returned, so failure
        // is set here.
        co_return Response<T>::GetInvalidResponse(failure);
    }
};

} // namespace Vesk::GameServices::Leaderboards
