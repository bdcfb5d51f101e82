/*
 * Reads remote values by key whether or not the service that caches them is registered yet. One
 * path asks for the service now and settles for an empty value; the others hang a callback on the
 * promise of the service, which also covers the case where it is already there.
 */
#include "backend/api/RemoteConfigFetcher.h"

#include <utility>

#include "backend/api/IRemoteDataManager.h"
#include "core/globalmanager/AGame.h"
#include "core/logging/Debug.h"
#include "platform/diagnostics/CallbackGuard.h"

namespace Vesk::RemoteConfig::RemoteConfigFetcher
{

using Vesk::Core::GlobalManager::AGame;
using Vesk::RemoteData::IRemoteDataManager;
using Vesk::RemoteData::RemoteDataValue;

namespace
{

// Turns a missing key into an empty value, so both ways of reading treat a miss alike.
RemoteDataValue CachedRemoteValue(const IRemoteDataManager& manager, const std::string& id)
{
    Engine::Json token;
    if (manager.TryGetCachedValue(id, token))
        return RemoteDataValue(std::move(token));
    return RemoteDataValue();
}

} // namespace

RemoteDataValue GetValueImmediately(const std::string& id)
{
    Engine::Ptr<IRemoteDataManager> manager;
    if (!AGame::TryGetService(manager))
    {
        VDEBUG_LOG_WARNING("[RemoteConfigFetcher] The remote data service is not registered yet: '" + id +
                           "' reads as empty.");
        return RemoteDataValue();
    }
    return CachedRemoteValue(*manager, id);
}

bool GetValue(const std::string& id, ValueCallback callback)
{
    if (!callback)
        return true;
    // The key and the callback are captured by value because the reader may run long after this
    // call has returned. A null manager gives the reader an empty value instead of leaving it
    // without an answer.
    AGame::WhenService<IRemoteDataManager>()->Then(AGame::ServiceCallback<IRemoteDataManager>(
        [id, callback = std::move(callback)](Engine::Ptr<IRemoteDataManager> manager) {
            // A reader's failure stays with that reader: the others waiting on the service still get their values.
            Engine::Detail::Guarded([&] { callback(manager ? CachedRemoteValue(*manager, id) : RemoteDataValue()); });
        }));
    return true;
}

void DoWhenFetchFinished(std::function<void()> callback)
{
    if (!callback)
        return;
    // The manager itself goes unused: the callback needs only the moment of registration.
    AGame::WhenService<IRemoteDataManager>()->Then(AGame::ServiceCallback<IRemoteDataManager>(
        [callback = std::move(callback)](Engine::Ptr<IRemoteDataManager>) { Engine::Detail::Guarded(callback); }));
}

} // namespace Vesk::RemoteConfig::RemoteConfigFetcher
