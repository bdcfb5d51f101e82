#pragma once

#include <memory>
#include <vector>

#include "core/services/IService.h"
#include "currency/model/IUpdateCurrencyDisplayValue.h"
#include "platform/object/Object.h"
#include "rewards/core/IRewardInstance.h"

namespace Vesk::Rewards
{
class MultiRewardClaimer;
} // namespace Vesk::Rewards

namespace Vesk::Rewards::CurrencyRewards
{

class GlobalWalletRewardClaimer;

/// Currency-only claiming into the global wallet, for modules that do not go through the game's reward claimer.
class IGlobalCurrencyClaimer : public Core::IService
{
public:
    using UpdateList = std::vector<Engine::Ptr<CurrencySystem::IUpdateCurrencyDisplayValue>>;

    /// The wallet claimer that claims with display, and the silent one.
    virtual Engine::Ptr<CurrencyRewards::GlobalWalletRewardClaimer> GlobalWalletRewardClaimer() = 0;
    virtual Engine::Ptr<CurrencyRewards::GlobalWalletRewardClaimer> GlobalWalletSilentRewardClaimer() = 0;
    /// A multi claimer over each of them.
    virtual Engine::Ptr<MultiRewardClaimer> RewardClaimer() = 0;
    virtual Engine::Ptr<MultiRewardClaimer> SilentRewardClaimer() = 0;

    /// Whether the reward is made only of currencies the global wallet holds (empty parts pass).
    virtual bool CanBeFullyClaimed(const Engine::Ptr<Interface::IRewardInstance>& rewardInstance) = 0;
    /// Grants the reward's currencies silently; `updatedCurrencies` gets their pending display updates in grant
    /// order (null when nothing was claimed). With claimAllCondition, a reward that is not wholly currencies is
    /// refused before anything is granted; without it the currencies are granted even when something else stays.
    virtual bool TryClaimSilently(const Engine::Ptr<Interface::IRewardInstance>& rewardInstance, bool claimAllCondition,
                                  Engine::Ptr<UpdateList>& updatedCurrencies) = 0;
    /// Grants the reward's currencies with display.
    virtual bool TryClaim(const Engine::Ptr<Interface::IRewardInstance>& rewardInstance) = 0;
};

} // namespace Vesk::Rewards::CurrencyRewards
