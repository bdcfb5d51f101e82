#pragma once

#include "backend/remotedata/ARemoteDataProvider.h"
#include "platform/firebase/FirebaseRemoteConfig.h"

namespace Vesk::RemoteConfig
{

/// The remote configuration as a provider of remote data: fetched (up to three attempts, a second of game time after
/// each failure) and activated while the game loads, then every key with its text published as one bundle.
class RemoteConfigProvider : public RemoteData::ARemoteDataProvider
{
public:
    /// Attempts to fetch before the provider gives up for this start.
    static constexpr int FETCH_ATTEMPTS = 3;

    /// The remote-configuration service's default instance.
    static Engine::IFirebaseRemoteConfig& ConfigInstance();
    /// True on the first start of the installed version: the fetch then ignores any cached configuration.
    bool ForceRefresh() const;

    Engine::Task<> LoadRoutine() override;
    /// The base's and the app platform's core service, which starts what the remote configuration needs.
    void PopulateDependencies(DependencySet& dependencies) override;
};

} // namespace Vesk::RemoteConfig
