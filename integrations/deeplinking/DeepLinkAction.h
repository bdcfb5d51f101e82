#pragma once

#include <vector>

#include "core/definitions/AUniqueDefinition.h"
#include "data/definitions/ADefinitionsProvider.h"
#include "integrations/deeplinking/IDeepLinkAction.h"

namespace Vesk::DeepLinking
{

class AppStatePrepareSetup;

/// An authored action, found by its unique ID: prepares the app, then runs its steps one after the other.
class DeepLinkAction : public Data::AUniqueDefinition, public IDeepLinkAction
{
public:
    const Engine::Ptr<AppStatePrepareSetup>& PrepareSetup() const { return m_PrepareSetup; }
    void SetPrepareSetup(Engine::Ptr<AppStatePrepareSetup> setup) { m_PrepareSetup = std::move(setup); }
    const std::vector<Engine::Ptr<ADeepLinkSubAction>>& Segments() const { return m_Segments; }
    void SetSegments(std::vector<Engine::Ptr<ADeepLinkSubAction>> segments) { m_Segments = std::move(segments); }

    Engine::Task<> Execute(DeepLinkData data) override;

    /// Reads "_PrepareSetup" (a reference) and "_Segments" (inline, by type).
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

private:
    Engine::Ptr<AppStatePrepareSetup> m_PrepareSetup;
    std::vector<Engine::Ptr<ADeepLinkSubAction>> m_Segments;
};

/// Every authored action.
class DeepLinkActionsProvider final : public Data::ADefinitionsProvider<DeepLinkAction, DeepLinkActionsProvider>
{
};

} // namespace Vesk::DeepLinking
