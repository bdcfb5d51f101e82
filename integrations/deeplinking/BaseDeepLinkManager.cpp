/*
 * Routes each received link to the action that its "act" entry names. Loading subscribes one
 * callback to each non-null adapter and starts it; a link then passes through OnDeepLinkReceived,
 * which finds the action, and TryExecuteAction, which starts it. Destruction undoes the
 * subscriptions and clears the run-time actions. The adapter list must be filled before loading
 * and stay unchanged until destruction, since both walk it to add and remove the same callback.
 */
#include "integrations/deeplinking/BaseDeepLinkManager.h"

#include "core/logging/Debug.h"
#include "integrations/deeplinking/DeepLinkAction.h"
#include "platform/assets/AssetLoadContext.h"

namespace Vesk::DeepLinking
{

void BaseDeepLinkManager::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    context.ReadPolymorphicList(fields, "_Adapters", m_Adapters);
}

Engine::Task<> BaseDeepLinkManager::LoadRoutine(Loader::LoadProgressCallback progress)
{
    static_cast<void>(progress);
    for (const auto& adapter : m_Adapters)
    {
        if (adapter == nullptr)
            continue;
        // The listener goes on before Initialize, so a link that the adapter dispatches during its
        // own start still arrives.
        adapter->DeepLinkReceived.AddListener(_onDeepLinkReceived);
        adapter->Initialize();
    }
    co_return;
}

void BaseDeepLinkManager::PopulateDependencies(DependencySet& dependencies)
{
    ALoadableServiceManager<BaseDeepLinkManager>::PopulateDependencies(dependencies);
    // A service-based adapter stays idle if its service is missing when it starts, so the service
    // types have to be collected here, ahead of LoadRoutine.
    for (const auto& adapter : m_Adapters)
        if (adapter != nullptr)
            adapter->PopulateDependencies(dependencies);
}

void BaseDeepLinkManager::OnDestroy()
{
    ALoadableServiceManager<BaseDeepLinkManager>::OnDestroy();
    for (const auto& adapter : m_Adapters)
    {
        if (adapter == nullptr)
            continue;
        // The callback comes off before Terminate, so nothing an adapter dispatches while shutting
        // down reaches this manager.
        adapter->DeepLinkReceived.RemoveListener(_onDeepLinkReceived);
        adapter->Terminate();
    }
    _dynamicActions.clear();
}

void BaseDeepLinkManager::OnDeepLinkReceived(std::optional<DeepLinkData> data)
{
    if (!data)
    {
        Debug::LogError("[DeepLink] Received data is null", this);
        return;
    }
    const auto id = data->find(ACTION_ID_KEY);
    if (id == data->end())
    {
        Debug::LogError("[DeepLink] Could not parse action id from received data", this);
        return;
    }
    const std::string actionID = id->second;
    Engine::Ptr<DeepLinkAction> authored;
    if (const auto provider = DeepLinkActionsProvider::Instance();
        provider != nullptr && provider->TryGetDefinition(actionID, authored))
    {
        TryExecuteAction(authored, *data);
        return;
    }
    if (const auto dynamic = _dynamicActions.find(actionID); dynamic != _dynamicActions.end())
    {
        // The pointer is copied out because the action may unregister itself while it starts,
        // which would invalidate the iterator; the copy keeps it readable for the check below.
        const Engine::Ptr<IDynamicDeepLinkAction> action = dynamic->second;
        TryExecuteAction(action, *data);
        // The entry goes as soon as the action has started, not when its task ends. Erasing by id
        // does nothing if the action has already removed itself.
        if (action->RemoveAfterExecution())
            _dynamicActions.erase(actionID);
        return;
    }
    Debug::LogError("[DeepLink] No action activated for id '" + actionID + "'", this);
}

void BaseDeepLinkManager::TryExecuteAction(const Engine::Ptr<IDeepLinkAction>& action, const DeepLinkData& data)
{
    if (action == nullptr)
    {
        Debug::LogError("[DeepLink] Action is null", this);
        return;
    }
    // Not awaited: the action runs on by itself, and the task library reports a failure nobody observed.
    Engine::Task<> running = action->Execute(data);
    static_cast<void>(running);
}

bool BaseDeepLinkManager::RegisterDynamicAction(const std::string& actionID, Engine::Ptr<IDynamicDeepLinkAction> action)
{
    Engine::Ptr<DeepLinkAction> authored;
    const auto provider = DeepLinkActionsProvider::Instance();
    // Both places a link is looked up in are checked. Without the authored half, an action could
    // be registered under an id for which OnDeepLinkReceived picks the authored one first.
    if ((provider != nullptr && provider->TryGetDefinition(actionID, authored)) || _dynamicActions.contains(actionID))
    {
        Debug::LogWarning("[DeepLink] Dynamic action with id '" + actionID + "' already registered.", this);
        return false;
    }
    _dynamicActions.emplace(actionID, std::move(action));
    return true;
}

// An unknown id is ignored, and an action that is already running goes on.
void BaseDeepLinkManager::UnregisterDynamicAction(const std::string& actionID) { _dynamicActions.erase(actionID); }

} // namespace Vesk::DeepLinking
