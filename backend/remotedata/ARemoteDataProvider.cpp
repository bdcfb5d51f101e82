/*
 * Keeps a provider's fetch state and bundle for callers to poll, and can rewrite bundle entries
 * for testing. The base load only moves the state to Fetching; a derived provider ends the fetch
 * through the protected setters.
 */
#include "backend/remotedata/ARemoteDataProvider.h"

#include <string>
#include <vector>

#include "backend/remotedata/RemoteDataUtils.h"
#include "platform/json/Json.h"

namespace Vesk::RemoteData
{

IRemoteDataProvider::~IRemoteDataProvider() = default;

bool ARemoteDataProvider::IsLoaded() const
{
    return _fetchState == RemoteData::FetchState::Successful || _fetchState == RemoteData::FetchState::Failed;
}

Engine::Task<> ARemoteDataProvider::LoadRoutine()
{
    _fetchState = RemoteData::FetchState::Fetching;
    co_return;
}

bool ARemoteDataProvider::TryGetLoadResult(RemoteData::FetchState& state,
                                           std::shared_ptr<IRemoteDataBundle>& bundle) const
{
    // Both outputs are filled whatever the result, and true also covers Failed, so callers must
    // look at the state.
    state = _fetchState;
    bundle = _remoteDataBundle;
    return IsLoaded();
}

void ARemoteDataProvider::PopulateDependencies(DependencySet& dependencies) { static_cast<void>(dependencies); }

void ARemoteDataProvider::ApplyDebugOverrides(IRemoteDataBundle& bundle)
{
    const std::shared_ptr<RemoteDataEntries>& entries = bundle.DataEntries();
    if (!entries)
        return;
    // This step comes first so that a member "shop_TEST" is also seen by the suffix step and sets
    // "shop".
    if (const auto overrides = entries->find("debug_overrides"); overrides != entries->end())
    {
        Engine::Json object;
        if (RemoteDataUtils::TryParseEntryObject("[ARemoteDataProvider] ", overrides->first, overrides->second, object))
            for (auto member = object.begin(); member != object.end(); ++member)
                (*entries)[member.key()] = Engine::ToJsonText(member.value());
    }
    constexpr std::string_view suffix = "_TEST";
    // A copy of the keys keeps entries inserted below from being visited in the same run.
    std::vector<std::string> keys;
    for (const auto& [key, text] : *entries)
        keys.push_back(key);
    // "shop_TEST" has 9 characters, so the first 9 - 5 = 4 give "shop"; a bare "_TEST" is passed
    // over, since it would yield an empty key.
    for (const std::string& key : keys)
        if (key.size() > suffix.size() && key.ends_with(suffix))
            (*entries)[key.substr(0, key.size() - suffix.size())] = entries->at(key);
}

} // namespace Vesk::RemoteData
