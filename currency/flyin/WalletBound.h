#pragma once

#include "currency/flyin/PocketHandlerLink.h"
#include "currency/model/Wallet.h"

namespace Vesk::CurrencyFlyIn
{

/// A fly-in view bound to one currency's pocket in a given wallet (`TBase` holds the pocket link).
template <class TBase> class WalletBound : public TBase
{
public:
    using DefinitionPtr = typename TBase::DefinitionPtr;

    const Engine::Ptr<CurrencySystem::Wallet>& GetWallet() const { return _wallet; }
    /// Links the wallet's pocket of the currency (none for no wallet) and stores the wallet.
    void SetWallet(Engine::Ptr<CurrencySystem::Wallet> wallet)
    {
        this->LinkCurrencyPocket(PocketHandlerLink::PocketOf(wallet, this->CurrencyDefinition()));
        _wallet = std::move(wallet);
    }
    /// Stores the currency, then SetWallet.
    void SetWalletAndCurrency(Engine::Ptr<CurrencySystem::Wallet> wallet, DefinitionPtr definition)
    {
        this->_link.SetDefinition(std::move(definition));
        SetWallet(std::move(wallet));
    }

private:
    Engine::Ptr<CurrencySystem::Wallet> _wallet;
};

} // namespace Vesk::CurrencyFlyIn
