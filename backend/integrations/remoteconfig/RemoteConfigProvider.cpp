/*
 * Loads the remote configuration in one coroutine: fetch with retries, activate, then copy the
 * non-empty values into a bundle. The fetch state and the bundle are the provider's results, and a
 * failed fetch or activation ends the routine with the state Failed and no new bundle. Failures
 * are logged and not thrown, so the load itself still completes.
 */
#include "backend/integrations/remoteconfig/RemoteConfigProvider.h"

#include <exception>
#include <memory>
#include <optional>
#include <string>

#include "backend/remotedata/RemoteDataBundle.h"
#include "core/globalmanager/AGame.h"
#include "core/logging/Debug.h"
#include "integrations/platform/FirebaseCoreManager.h"
#include "platform/tasks/FrameWaits.h"

namespace Vesk::RemoteConfig
{

using Vesk::Core::GlobalManager::AGame;
using Vesk::RemoteData::FetchState;

Engine::IFirebaseRemoteConfig& RemoteConfigProvider::ConfigInstance()
{
    return Engine::FirebaseRemoteConfig::DefaultInstance();
}

bool RemoteConfigProvider::ForceRefresh() const
{
    // Without a living game the answer is false, and the fetch uses the service's default
    // expiration.
    const Engine::Ptr<AGame> game = AGame::Instance();
    return Engine::IsAlive(game) && game->IsFirstOpenInCurrentVersion();
}

void RemoteConfigProvider::PopulateDependencies(DependencySet& dependencies)
{
    ARemoteDataProvider::PopulateDependencies(dependencies);
    dependencies.insert(typeid(Firebase::FirebaseCoreManager));
}

Engine::Task<> RemoteConfigProvider::LoadRoutine()
{
    // Holds the provider for as long as the coroutine runs, since it goes on using members after
    // each suspension.
    Engine::Ptr<Engine::Object> self = shared_from_this();
    Engine::Task<> base = ARemoteDataProvider::LoadRoutine();
    co_await base;

    const std::optional<double> expiration = ForceRefresh() ? std::optional<double>(0.0) : std::nullopt;
    bool fetched = false;
    for (int attempt = 0; attempt < FETCH_ATTEMPTS && !fetched; ++attempt)
    {
        // The exception is carried out of the handler because C++ does not allow co_await inside a
        // catch block, and the wait below needs one.
        std::exception_ptr failure;
        try
        {
            Engine::Task<> fetch = ConfigInstance().FetchAsync(expiration);
            co_await fetch;
            fetched = true;
        }
        catch (...)
        {
            failure = std::current_exception();
        }
        if (fetched)
            break;
        // Set before the wait, so the state already reads Failed between attempts. A later success
        // overwrites it.
        SetFetchState(FetchState::Failed);
        VDEBUG_LOG_EXCEPTION(failure);
        VDEBUG_LOG_ERROR("[RemoteConfig] Fetching from server has failed... Skipping activation.");
        Engine::Task<> wait = Engine::Tasks::Delay(1.0);
        co_await wait;
    }
    if (!fetched)
        co_return;

    Engine::Task<> beforeActivation = Engine::Tasks::NextFrame();
    co_await beforeActivation;
    bool activated = false;
    std::exception_ptr activationFailure;
    try
    {
        Engine::Task<bool> activation = ConfigInstance().ActivateAsync();
        activated = co_await activation;
    }
    catch (...)
    {
        activationFailure = std::current_exception();
    }
    // Unlike the fetch, activation is tried once.
    if (activationFailure)
    {
        SetFetchState(FetchState::Failed);
        VDEBUG_LOG_EXCEPTION(activationFailure);
        VDEBUG_LOG_ERROR("[RemoteConfig] Activation has failed... ");
        co_return;
    }
    // False is not a failure: the values are still read and published below.
    if (!activated)
        VDEBUG_LOG_WARNING("[RemoteConfig] RC already activated... ");

    Engine::Task<> beforePublishing = Engine::Tasks::NextFrame();
    co_await beforePublishing;
    auto entries = std::make_shared<RemoteData::RemoteDataEntries>();
    for (const std::string& key : ConfigInstance().Keys())
    {
        std::string text = ConfigInstance().GetValue(key).StringValue();
        // A key with empty text is left out, so the bundle has no entry for it.
        if (!text.empty())
            entries->emplace(key, std::move(text));
    }
    // The bundle is set before the state, so whoever sees Successful finds the values in place.
    SetRemoteDataBundle(std::make_shared<RemoteData::RemoteDataBundle>(std::move(entries)));
    SetFetchState(FetchState::Successful);
}

} // namespace Vesk::RemoteConfig
