#pragma once

#include "rewards/currency/AWalletRewardClaimer.h"

namespace Vesk::Rewards::CurrencyRewards
{

/// The wallet claimer of the currency manager's global wallet.
class GlobalWalletRewardClaimer : public AWalletRewardClaimer
{
public:
    GlobalWalletRewardClaimer() = default;

    /// Targets the global wallet of the registered currency manager when it is a BaseCurrencyManager; otherwise the
    /// target stays as it was.
    void Initialize() override;
};

} // namespace Vesk::Rewards::CurrencyRewards
