/*
 * Adds a wallet to the base controller, so the pocket is found from a currency instead of being
 * handed in. The lookup happens only in SetWallet, which therefore needs the currency to be set
 * beforehand.
 */
#include "currency/displays/CurrencyController.h"

#include "currency/model/Wallet.h"

namespace Vesk::CurrencySystem::View
{

void CurrencyController::CurrencyDefinition(const Engine::Ptr<ABaseCurrencyDefinition>& definition)
{
    // Dropping the listener first keeps the later registration from adding a second one to the
    // same pocket. With a null currency the controller stays unregistered.
    UnregisterCallbacks();
    SetCurrencyDefinition(definition);
    TryRegisterCallbacks();
    if (IsVisible())
        UpdateValue();
}

void CurrencyController::SetWallet(const Engine::Ptr<Wallet>& wallet)
{
    // Without a currency the wallet has nothing to look up (it would log a missing currency).
    Engine::Ptr<ACurrencyPocket<>> pocket =
        wallet && _currencyDefinition ? wallet->GetCurrencyPocket(_currencyDefinition) : nullptr;
    // A null pocket is linked too, which ends the following of the previous one.
    LinkCurrencyPocket(pocket);
    _wallet = wallet;
}

void CurrencyController::SetWalletAndCurrency(const Engine::Ptr<Wallet>& wallet,
                                              const Engine::Ptr<ABaseCurrencyDefinition>& definition)
{
    _currencyDefinition = definition;
    SetWallet(wallet);
}

} // namespace Vesk::CurrencySystem::View
