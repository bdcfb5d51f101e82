/*
 * Links a currency controller to the pocket that the currency manager service returns for its
 * currency. A new currency and a show both look the pocket up again, and a hide drops the link, so
 * the next show depends on the service being registered by then.
 */
#include "currency/displays/GlobalCurrencyController.h"

#include "core/globalmanager/AGame.h"
#include "currency/model/ICurrencyManager.h"

namespace Vesk::CurrencySystem::View
{

void GlobalCurrencyController::CurrencyDefinition(const Engine::Ptr<ABaseCurrencyDefinition>& definition)
{
    UnregisterCallbacks();
    SetCurrencyDefinition(definition);
    TryRegisterCallbacks();
    LinkCurrencyPocket(GlobalPocket(definition));
}

void GlobalCurrencyController::OnShow()
{
    // The base refreshes the display once right after; a second refresh would restart a count-up from the end.
    if (_currencyDefinition)
        LinkCurrencyPocket(GlobalPocket(_currencyDefinition), false);
    ACurrencyController::OnShow();
}

void GlobalCurrencyController::OnHide()
{
    ACurrencyController::OnHide();
    // Callbacks come off while the pocket is still linked; the null link follows last.
    UnregisterCallbacks();
    LinkCurrencyPocket(nullptr);
}

Engine::Ptr<ACurrencyPocket<>>
GlobalCurrencyController::GlobalPocket(const Engine::Ptr<ABaseCurrencyDefinition>& definition)
{
    Engine::Ptr<ICurrencyManager> manager;
    if (!definition || !Core::GlobalManager::AGame::TryGetService<ICurrencyManager>(manager) || !manager)
        return nullptr;
    return manager->GetCurrencyPocket(definition);
}

} // namespace Vesk::CurrencySystem::View
