/*
 * Loads remote data in a fixed order and answers lookups from the holder found among the data
 * parsers. The load picks the holder, rebuilds the provider list, awaits and imports each provider
 * in turn, imports the local overrides, and calls OnLoaded last. OnLoaded then registers a small
 * view of the cache for modules that know only the interface, and OnDestroy takes it back.
 */
#include "backend/remotedata/RemoteDataManager.h"

#include <algorithm>
#include <utility>

#include "backend/remotedata/DataParserDefinitionsProvider.h"
#include "backend/remotedata/RemoteDataHolder.h"
#include "backend/remotedata/RemoteDataLocalOverrides.h"
#include "backend/remotedata/RemoteDataUtils.h"
#include "core/globalmanager/AGame.h"
#include "data/globaldata/GlobalDataRuntimeLoader.h"
#include "platform/assets/AssetLoadContext.h"
#include "platform/scene/GameObject.h"

namespace Vesk::RemoteData
{

using Vesk::Core::GlobalManager::AGame;

namespace
{

// The manager's cache as the lower modules read it.
class RemoteDataManagerView final : public Engine::Object, public IRemoteDataManager
{
public:
    explicit RemoteDataManagerView(Engine::Weak<RemoteDataManager> manager) : _manager(std::move(manager)) {}

    bool TryGetCachedValue(const std::string& id, Engine::Json& token) const override
    {
        // The weak reference keeps the registered view from holding the manager alive; once the
        // manager is gone, a lookup answers like a miss.
        const auto manager = _manager.lock();
        if (manager)
            return manager->TryGetCachedValue(id, token);
        token = Engine::Json();
        return false;
    }

private:
    Engine::Weak<RemoteDataManager> _manager;
};

} // namespace

bool RemoteDataManager::TryGetCachedValue(const std::string& id, Engine::Json& token) const
{
    // There is no holder before the first load, nor when no parser is one.
    if (!_remoteDataHolder)
    {
        token = Engine::Json();
        return false;
    }
    return _remoteDataHolder->TryGetValue(id, token);
}

std::unordered_map<std::string, Engine::Json> RemoteDataManager::GetAllCachedValues() const
{
    return _remoteDataHolder ? _remoteDataHolder->GetAllCachedValues()
                             : std::unordered_map<std::string, Engine::Json>{};
}

void RemoteDataManager::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    // The providers are components of the scene: set by the scene's builder, or found on this object.
    context.ReadReference(fields, "_LocalOverrides", m_LocalOverrides);
}

void RemoteDataManager::OnLoaded()
{
    ALoadableServiceManager::OnLoaded();
    if (!RegInGlobalManager())
        return;
    // Made once and kept, because OnDestroy must unregister the same object that was registered
    // here.
    if (!_view)
        _view = std::make_shared<RemoteDataManagerView>(SharedAs<RemoteDataManager>());
    AGame::RegisterService<IRemoteDataManager>(_view);
}

void RemoteDataManager::OnDestroy()
{
    if (_view)
        AGame::UnregisterService<IRemoteDataManager>(_view);
    ALoadableServiceManager::OnDestroy();
}

Engine::Task<> RemoteDataManager::LoadRoutine(Loader::LoadProgressCallback progress)
{
    static_cast<void>(progress);
    // Held in the coroutine's frame, so the manager outlives each wait even if its other owners
    // let go.
    Engine::Ptr<Engine::Object> self = shared_from_this();
    // Cleared first, so that a repeated load without a holder does not go on using the old one.
    // The first holder in the parser list is taken.
    _remoteDataHolder = nullptr;
    for (const Engine::Ptr<ADataParser<>>& parser : DataParserDefinitionsProvider::GetParsers())
        if (auto holder = std::dynamic_pointer_cast<RemoteDataHolder>(parser))
        {
            _remoteDataHolder = std::move(holder);
            break;
        }
    RefreshProviders();
    const std::shared_ptr<Serialization::JsonSerializer> serializer = RemoteDataUtils::CreateTempJsonSerializer();
    // The list is copied: a provider's load may run code that touches the manager.
    const std::vector<Engine::Ptr<ARemoteDataProvider>> providers = m_Providers;
    for (const Engine::Ptr<ARemoteDataProvider>& provider : providers)
    {
        Engine::Task<> load = provider->LoadRoutine();
        co_await load;
        // A provider that did not load is passed over without ending the load; its keys keep what
        // earlier sources gave.
        if (provider->IsLoaded())
        {
            const std::shared_ptr<IRemoteDataBundle> bundle = provider->RemoteDataBundle();
            DataParserDefinitionsProvider::ImportDataBundle(serializer.get(), bundle.get());
        }
    }
    // Imported last in order to win: with 1 authored, 2 from a provider and 3 here, a declared key
    // ends as 3.
    if (m_LocalOverrides)
    {
        const std::shared_ptr<RemoteDataBundle> overrides = m_LocalOverrides->GetDataBundle();
        DataParserDefinitionsProvider::ImportDataBundle(serializer.get(), overrides.get());
    }
    OnLoaded();
}

void RemoteDataManager::PopulateDependencies(DependencySet& dependencies)
{
    ALoadableServiceManager::PopulateDependencies(dependencies);
    dependencies.insert(typeid(Data::GlobalDataRuntimeLoader));
    // Providers found on child objects must be in the list now, or their dependencies would be
    // missed. The load refreshes the list again.
    RefreshProviders();
    for (const Engine::Ptr<ARemoteDataProvider>& provider : m_Providers)
        provider->PopulateDependencies(dependencies);
}

void RemoteDataManager::RefreshProviders()
{
    std::vector<Engine::Ptr<ARemoteDataProvider>> providers;
    const auto add = [&providers](const Engine::Ptr<ARemoteDataProvider>& provider) {
        if (Engine::IsAlive(provider) && std::find(providers.begin(), providers.end(), provider) == providers.end())
            providers.push_back(provider);
    };
    // Listed providers keep their place and found ones follow. With B listed and A and B found,
    // the order is B, A, so A's values win over B's.
    for (const Engine::Ptr<ARemoteDataProvider>& provider : m_Providers)
        add(provider);
    for (const Engine::Ptr<ARemoteDataProvider>& provider : GetComponentsInChildren<ARemoteDataProvider>(false))
        add(provider);
    m_Providers = std::move(providers);
}

} // namespace Vesk::RemoteData
