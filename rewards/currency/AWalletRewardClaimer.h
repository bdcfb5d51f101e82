#pragma once

#include "rewards/currency/WalletClaimerCore.h"

namespace Vesk::Rewards::CurrencyRewards
{

/// Grants currency reward instances into its target wallet: with display (balance and display value rise together)
/// or silently (the balance rises; the pending display update is stored on the instance, raised through the event
/// and put into the claim result context as a display-value part, to be played by the visual claim).
class AWalletRewardClaimer : public Detail::WalletClaimerCore
{
public:
    using ARewardClaimer<ICurrencyRewardInstance>::TryClaim;

    /// False for an instance already claimed, of another kind, or whose currency the wallet has no pocket for (the
    /// wallet logs that; nothing is granted and the instance stays unclaimed). Otherwise grants it with save urgency
    /// OnEndOfFrame, marks it claimed and answers true.
    bool TryClaim(const Engine::Ptr<Interface::IRewardInstance>& rewardInstance,
                  Engine::Ptr<ClaimResultContext>& resultContext) override;

protected:
    AWalletRewardClaimer() = default;
    AWalletRewardClaimer(Engine::Ptr<CurrencySystem::Wallet> targetWallet, bool claimSilently)
        : WalletClaimerCore(std::move(targetWallet), claimSilently)
    {
    }
};

} // namespace Vesk::Rewards::CurrencyRewards
