#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "backend/api/IRemoteDataManager.h"
#include "backend/remotedata/ARemoteDataProvider.h"
#include "core/loader/ALoadableServiceManager.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/json/Json.h"

namespace Vesk::RemoteData
{

class RemoteDataHolder;
class RemoteDataLocalOverrides;

/// The remote data service: loads its providers one after another, imports each one's bundle through the data
/// parsers, then the local overrides, and only then registers (under its own type and, through a view of its
/// cache, under IRemoteDataManager), so that whoever waits for it sees the final values. For one key the later
/// source wins: authored values, then the providers in list order, then the local overrides.
class RemoteDataManager : public Loader::ALoadableServiceManager<RemoteDataManager>, public Engine::IAssetFieldReader
{
public:
    Engine::Ptr<RemoteDataLocalOverrides> m_LocalOverrides;
    std::vector<Engine::Ptr<ARemoteDataProvider>> m_Providers;

    /// The providers as the load takes them (rebuilt by the load).
    const std::vector<Engine::Ptr<ARemoteDataProvider>>& Providers() const { return m_Providers; }
    /// The token cached under the key; false and null without a holder or a value.
    bool TryGetCachedValue(const std::string& id, Engine::Json& token) const;
    /// Every cached token by key; empty without a holder.
    std::unordered_map<std::string, Engine::Json> GetAllCachedValues() const;

    /// Reads "_LocalOverrides".
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

protected:
    void OnLoaded() override;
    bool OnLoadedCalledManually() const override { return true; }
    Engine::Task<> LoadRoutine(Loader::LoadProgressCallback progress) override;
    /// The base's, the global data loader, and every listed provider's.
    void PopulateDependencies(DependencySet& dependencies) override;
    void OnDestroy() override;

private:
    void RefreshProviders();

    Engine::Ptr<RemoteDataHolder> _remoteDataHolder;
    // Registered under IRemoteDataManager while this is loaded.
    Engine::Ptr<IRemoteDataManager> _view;
};

} // namespace Vesk::RemoteData
