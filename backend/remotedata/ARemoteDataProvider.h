#pragma once

#include <memory>
#include <typeindex>
#include <unordered_set>

#include "backend/remotedata/RemoteDataBundle.h"
#include "platform/scene/MonoBehaviour.h"
#include "platform/tasks/Task.h"

namespace Vesk::RemoteData
{

/// How far a provider's fetch has come.
enum class FetchState
{
    Initial = 0,
    Fetching = 1,
    Successful = 2,
    Failed = 3,
};

/// A source of one bundle of remote data.
class IRemoteDataProvider
{
public:
    virtual ~IRemoteDataProvider();

    /// The bundle published; null until the provider publishes one.
    virtual std::shared_ptr<IRemoteDataBundle> RemoteDataBundle() const = 0;
    virtual RemoteData::FetchState FetchState() const = 0;
    /// Whether the fetch has ended, successfully or not.
    virtual bool IsLoaded() const = 0;
    /// Fetches; the remote data service awaits it.
    virtual Engine::Task<> LoadRoutine() = 0;
    /// The state and the bundle; answers IsLoaded.
    virtual bool TryGetLoadResult(RemoteData::FetchState& state, std::shared_ptr<IRemoteDataBundle>& bundle) const = 0;
};

/// The base of the remote data providers: components listed by the remote data service or found on its object.
class ARemoteDataProvider : public Engine::MonoBehaviour, public IRemoteDataProvider
{
public:
    /// The service types a provider needs before it loads.
    using DependencySet = std::unordered_set<std::type_index>;

    std::shared_ptr<IRemoteDataBundle> RemoteDataBundle() const override { return _remoteDataBundle; }
    RemoteData::FetchState FetchState() const override { return _fetchState; }
    bool IsLoaded() const override;
    /// Moves the state to Fetching and completes: a provider that keeps it never reports a result.
    Engine::Task<> LoadRoutine() override;
    bool TryGetLoadResult(RemoteData::FetchState& state, std::shared_ptr<IRemoteDataBundle>& bundle) const override;
    /// Adds nothing here; an override calls the base first.
    virtual void PopulateDependencies(DependencySet& dependencies);

    /// Test overrides of a bundle's entries: the members of an entry "debug_overrides" become entries, then every
    /// entry "<key>_TEST" sets the entry "<key>" (the "_TEST" entries stay). A "debug_overrides" text that is no
    /// JSON object is logged and left out.
    static void ApplyDebugOverrides(IRemoteDataBundle& bundle);

protected:
    void SetRemoteDataBundle(std::shared_ptr<IRemoteDataBundle> bundle) { _remoteDataBundle = std::move(bundle); }
    void SetFetchState(RemoteData::FetchState state) { _fetchState = state; }

private:
    std::shared_ptr<IRemoteDataBundle> _remoteDataBundle;
    RemoteData::FetchState _fetchState = RemoteData::FetchState::Initial;
};

} // namespace Vesk::RemoteData
