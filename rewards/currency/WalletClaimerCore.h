#pragma once

#include "currency/model/Wallet.h"
#include "platform/assets/ScriptableObject.h"
#include "rewards/core/ARewardClaimer.h"
#include "rewards/currency/IClaimCurrencyRewardUpdateValue.h"
#include "rewards/currency/ICurrencyRewardInstance.h"

namespace Vesk::Rewards::CurrencyRewards
{

class UpdatedCurrencyCollector;

namespace Detail
{

/// What the wallet claimers and the fake one share: the silent-claim event, the authored "ClaimSilently" switch and
/// the target wallet; they differ in what a claim does to the wallet.
class WalletClaimerCore : public ARewardClaimer<ICurrencyRewardInstance>,
                          public IClaimCurrencyRewardUpdateValue,
                          public Engine::IAssetFieldReader
{
public:
    /// Grant silently (the balance only, the display update held back) instead of with display.
    bool ClaimSilently = false;

    SilentClaimEvent& OnSilentClaimEvent() override { return _onSilentClaimEvent; }
    /// The wallet claims go to (none until set).
    const Engine::Ptr<CurrencySystem::Wallet>& TargetWallet() const { return _targetWallet; }

    /// A currency instance whose currency the target wallet can hold.
    bool IsFullyClaimable(const Engine::Ptr<Interface::IRewardInstance>& rewardInstance) override;
    /// Drops the event's handlers and the target wallet.
    void Dispose() override;
    /// A new collector of the updates of this claimer's later silent grants, until it is disposed.
    Engine::Ptr<UpdatedCurrencyCollector> GetNewUpdatedCurrencyCollector();

    /// Reads "ClaimSilently".
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

protected:
    WalletClaimerCore() = default;
    /// ArgumentNullException ("targetWallet") for a missing wallet.
    WalletClaimerCore(Engine::Ptr<CurrencySystem::Wallet> targetWallet, bool claimSilently);

    /// The currency instance to claim, or null when it is claimed already, of another kind, or there is no target
    /// wallet to grant it to (logged).
    Engine::Ptr<ICurrencyRewardInstance> Claimable(const Engine::Ptr<Interface::IRewardInstance>& rewardInstance) const;
    /// Stores the pending update on the instance and raises the event when anyone listens.
    void HoldBack(ICurrencyRewardInstance& instance,
                  const Engine::Ptr<CurrencySystem::IUpdateCurrencyDisplayValue>& entry);

    SilentClaimEvent _onSilentClaimEvent;
    Engine::Ptr<CurrencySystem::Wallet> _targetWallet;
};

} // namespace Detail
} // namespace Vesk::Rewards::CurrencyRewards
