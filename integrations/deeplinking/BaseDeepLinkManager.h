#pragma once

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/loader/ALoadableServiceManager.h"
#include "integrations/deeplinking/ADeepLinkAdapter.h"
#include "integrations/deeplinking/IDeepLinkAction.h"

namespace Vesk::DeepLinking
{

/// The deep-link service: listens to its adapters and runs the action each link's "act" names, an authored one
/// before one registered at run time.
class BaseDeepLinkManager : public Loader::ALoadableServiceManager<BaseDeepLinkManager>,
                            public Engine::IAssetFieldReader
{
public:
    static constexpr const char* ACTION_ID_KEY = "act";

    /// False (warned) when an authored or registered action has the id.
    bool RegisterDynamicAction(const std::string& actionID, Engine::Ptr<IDynamicDeepLinkAction> action);
    void UnregisterDynamicAction(const std::string& actionID);
    /// Starts the action without waiting for it; its failure ends only itself.
    virtual void TryExecuteAction(const Engine::Ptr<IDeepLinkAction>& action, const DeepLinkData& data);

    void SetAdapters(std::vector<Engine::Ptr<ADeepLinkAdapter>> adapters) { m_Adapters = std::move(adapters); }
    const std::vector<Engine::Ptr<ADeepLinkAdapter>>& Adapters() const { return m_Adapters; }

    /// Reads "_Adapters" (inline, by type; empty entries kept).
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

protected:
    Engine::Task<> LoadRoutine(Loader::LoadProgressCallback progress) override;
    void PopulateDependencies(DependencySet& dependencies) override;
    void OnDestroy() override;

private:
    void OnDeepLinkReceived(std::optional<DeepLinkData> data);

    std::vector<Engine::Ptr<ADeepLinkAdapter>> m_Adapters;
    std::unordered_map<std::string, Engine::Ptr<IDynamicDeepLinkAction>> _dynamicActions;
    Engine::Signal<std::optional<DeepLinkData>>::Callback _onDeepLinkReceived =
        Engine::Signal<std::optional<DeepLinkData>>::Callback::Bind(this, &BaseDeepLinkManager::OnDeepLinkReceived);
};

} // namespace Vesk::DeepLinking
