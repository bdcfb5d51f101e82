/*
 * Keeps a chunk manager linked to its currency's pocket, looking the pocket up again whenever the
 * currency is set or the manager is shown.
 */
#include "currency/flyin/GlobalCurrencyChunksManager.h"

#include "core/globalmanager/AGame.h"
#include "currency/model/ICurrencyManager.h"

namespace Vesk::CurrencyFlyIn
{

void GlobalCurrencyChunksManager::SetCurrencyDefinition(DefinitionPtr definition)
{
    // Stored first, because LinkGlobalPocket reads the definition back.
    _link.SetDefinition(std::move(definition));
    LinkGlobalPocket();
}

void GlobalCurrencyChunksManager::OnShow()
{
    if (CurrencyDefinition())
        LinkGlobalPocket();
    AWalletChunksManager::OnShow();
}

void GlobalCurrencyChunksManager::OnHide()
{
    AWalletChunksManager::OnHide();
    LinkCurrencyPocket(nullptr);
}

void GlobalCurrencyChunksManager::LinkGlobalPocket()
{
    const auto currencyManager = Core::GlobalManager::AGame::Service<CurrencySystem::ICurrencyManager>();
    // A missing service or currency passes null, which drops any earlier link.
    LinkCurrencyPocket(
        currencyManager && CurrencyDefinition() ? currencyManager->GetCurrencyPocket(CurrencyDefinition()) : nullptr);
}

} // namespace Vesk::CurrencyFlyIn
