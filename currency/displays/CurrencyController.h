#pragma once

#include "currency/displays/ACurrencyController.h"

namespace Vesk::CurrencySystem
{
class Wallet;
}

namespace Vesk::CurrencySystem::View
{

/// A currency controller bound to the pocket of its currency in a given wallet.
class CurrencyController : public ACurrencyController
{
public:
    using ACurrencyController::CurrencyDefinition;

    /// Changes the currency and keeps following the pocket it has (`SetWallet` looks the new one up).
    void CurrencyDefinition(const Engine::Ptr<ABaseCurrencyDefinition>& definition) override;

    /// The wallet.
    const Engine::Ptr<Wallet>& GetWallet() const { return _wallet; }
    /// Follows the wallet's pocket of the currency (none without a wallet or a currency), then keeps the wallet.
    void SetWallet(const Engine::Ptr<Wallet>& wallet);
    /// Sets the currency without the event, then the wallet.
    void SetWalletAndCurrency(const Engine::Ptr<Wallet>& wallet,
                              const Engine::Ptr<ABaseCurrencyDefinition>& definition);

private:
    Engine::Ptr<Wallet> _wallet;
};

} // namespace Vesk::CurrencySystem::View
