#pragma once

#include <string>

#include "rewards/currency/AWalletRewardClaimer.h"

namespace Vesk::Rewards::CurrencyRewards
{

/// The wallet claimer of a custom wallet of the currency manager, chosen by its identifier ("_WalletID").
class CustomWalletRewardClaimer : public AWalletRewardClaimer
{
public:
    /// The authored wallet identifier.
    std::string m_WalletID;

    /// For authored claimers.
    CustomWalletRewardClaimer() = default;
    /// Targets the wallet and takes its identifier; ArgumentNullException ("targetWallet") without one.
    CustomWalletRewardClaimer(Engine::Ptr<CurrencySystem::Wallet> targetWallet, bool claimSilently);

    /// TrySetWallet of the authored identifier.
    void Initialize() override;
    /// Retargets to the manager's custom wallet of that identifier: false when it is the current wallet already, when
    /// there is no currency manager, or when it has no such wallet (the target then stays). The authored identifier
    /// is not changed.
    bool TrySetWallet(const std::string& walletID);

    /// Also reads "_WalletID".
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;
};

} // namespace Vesk::Rewards::CurrencyRewards
