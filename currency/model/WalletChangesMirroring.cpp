/*
 * Subscribes to one wallet's change signal and adds each reported change, as an amount of the
 * changed pocket's currency, to a second wallet. The link is live from construction until it is
 * switched off or disposed. The destructor disposes too, so the callback bound to this object does
 * not stay in the signal after it.
 */
#include "currency/model/WalletChangesMirroring.h"

namespace Vesk::CurrencySystem
{

WalletChangesMirroring::WalletChangesMirroring(Engine::Ptr<Wallet> sourceWallet, Engine::Ptr<Wallet> targetWallet)
    : _sourceWallet(std::move(sourceWallet)), _targetWallet(std::move(targetWallet))
{
    if (!_sourceWallet)
        throw Engine::ArgumentNullException("Value cannot be null.", "sourceWallet");
    if (!_targetWallet)
        throw Engine::ArgumentNullException("Value cannot be null.", "targetWallet");
    SetEnabled(true);
}

WalletChangesMirroring::~WalletChangesMirroring() { Dispose(); }

void WalletChangesMirroring::SetEnabled(bool enabled)
{
    if (enabled == _enabled || !_sourceWallet)
        return;
    _enabled = enabled;
    const auto listener = Wallet::ChangeSignal::Callback::Bind(this, &WalletChangesMirroring::OnSourceChange);
    if (enabled)
        _sourceWallet->SignalOnCurrencyChange().AddListener(listener);
    else
        _sourceWallet->SignalOnCurrencyChange().RemoveListener(listener);
}

void WalletChangesMirroring::Dispose()
{
    // Comes before the resets: SetEnabled returns early once _sourceWallet is null, so in the
    // other order the listener would stay subscribed.
    SetEnabled(false);
    _sourceWallet.reset();
    _targetWallet.reset();
}

void WalletChangesMirroring::OnSourceChange(ACurrencyPocket<>* pocket, const ICurrencyChange* change)
{
    if (pocket == nullptr || change == nullptr || !_targetWallet)
        return;
    if (Engine::Ptr<ICurrencyAmount<>> delta = change->GetAsCurrencyAmount(pocket->Definition()))
        _targetWallet->AddCurrency(*delta, Saving::Dirty::DirtyFlag::Manual);
}

} // namespace Vesk::CurrencySystem
