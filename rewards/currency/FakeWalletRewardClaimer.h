#pragma once

#include "rewards/currency/WalletClaimerCore.h"

namespace Vesk::Rewards::CurrencyRewards
{

/// Shows a currency gain without crediting it: silently it hands out the pending update of a display-only gain;
/// with display it raises only the display value. The balance never changes.
class FakeWalletRewardClaimer : public Detail::WalletClaimerCore
{
public:
    using ARewardClaimer<ICurrencyRewardInstance>::TryClaim;

    /// ArgumentNullException ("targetWallet") without a wallet.
    FakeWalletRewardClaimer(Engine::Ptr<CurrencySystem::Wallet> targetWallet, bool claimSilently)
        : WalletClaimerCore(std::move(targetWallet), claimSilently)
    {
    }

    /// False for an instance already claimed or of another kind. Silently: the fake entry is stored on the instance
    /// and raised through the event (nothing goes into the context). With display: the display value rises by the
    /// amount. The instance is marked claimed.
    bool TryClaim(const Engine::Ptr<Interface::IRewardInstance>& rewardInstance,
                  Engine::Ptr<ClaimResultContext>& resultContext) override;
};

} // namespace Vesk::Rewards::CurrencyRewards
