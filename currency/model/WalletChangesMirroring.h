#pragma once

#include "currency/model/Wallet.h"

namespace Vesk::CurrencySystem
{

/// Copies every real change of the source wallet into the target wallet (gains and losses, display value
/// included, flag Manual) while enabled.
class WalletChangesMirroring : public Engine::Object
{
public:
    /// Both wallets are required (ArgumentNullException); starts enabled.
    WalletChangesMirroring(Engine::Ptr<Wallet> sourceWallet, Engine::Ptr<Wallet> targetWallet);
    ~WalletChangesMirroring() override;

    bool Enabled() const { return _enabled; }
    /// Subscribes or unsubscribes; the current state again does nothing; nothing once disposed.
    void SetEnabled(bool enabled);
    /// Switches off and forgets both wallets.
    void Dispose();

private:
    void OnSourceChange(ACurrencyPocket<>* pocket, const ICurrencyChange* change);

    Engine::Ptr<Wallet> _sourceWallet;
    Engine::Ptr<Wallet> _targetWallet;
    bool _enabled = false;
};

} // namespace Vesk::CurrencySystem
