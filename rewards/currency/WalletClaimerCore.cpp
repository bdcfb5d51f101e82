/*
 * Screens a reward before a claim touches the wallet, and passes on display updates that are held
 * back. A deriving claimer takes its instance from Claimable and hands the pending update to
 * HoldBack, which reaches any subscribed collector through the event. Disposal clears both the
 * listeners and the wallet, after which nothing is claimable.
 */
#include "rewards/currency/WalletClaimerCore.h"

#include "core/logging/Debug.h"
#include "core/logging/LogHeader.h"
#include "platform/assets/AssetLoadContext.h"
#include "platform/diagnostics/Exceptions.h"
#include "rewards/currency/UpdatedCurrencyCollector.h"

namespace Vesk::Rewards::CurrencyRewards::Detail
{

WalletClaimerCore::WalletClaimerCore(Engine::Ptr<CurrencySystem::Wallet> targetWallet, bool claimSilently)
    : ClaimSilently(claimSilently), _targetWallet(std::move(targetWallet))
{
    if (!_targetWallet)
        throw Engine::ArgumentNullException("Value cannot be null.", "targetWallet");
}

bool WalletClaimerCore::IsFullyClaimable(const Engine::Ptr<Interface::IRewardInstance>& rewardInstance)
{
    Engine::Ptr<ICurrencyRewardInstance> currencyReward;
    if (!TryCastToTargetInstance(rewardInstance, currencyReward) || !_targetWallet)
        return false;
    return _targetWallet->CanHoldCurrency(currencyReward->CurrencyAmount()->CurrencyDefinition());
}

void WalletClaimerCore::Dispose()
{
    _onSilentClaimEvent.RemoveAllListeners();
    _targetWallet = nullptr;
}

Engine::Ptr<UpdatedCurrencyCollector> WalletClaimerCore::GetNewUpdatedCurrencyCollector()
{
    // shared_from_this needs this claimer to be owned by a shared pointer already. The collector
    // then keeps the claimer alive until it is disposed.
    return Engine::MakeObject<UpdatedCurrencyCollector>(
        std::dynamic_pointer_cast<IClaimCurrencyRewardUpdateValue>(shared_from_this()));
}

void WalletClaimerCore::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    context.Read(fields, "ClaimSilently", ClaimSilently);
}

Engine::Ptr<ICurrencyRewardInstance>
WalletClaimerCore::Claimable(const Engine::Ptr<Interface::IRewardInstance>& rewardInstance) const
{
    Engine::Ptr<ICurrencyRewardInstance> currencyReward;
    // Kind and claim state are tested before the wallet, so a reward that is not claimable anyway
    // logs no error.
    if (!TryCastToTargetInstance(rewardInstance, currencyReward) || currencyReward->IsClaimed())
        return nullptr;
    if (!_targetWallet)
    {
        VDEBUG_LOG_ERROR(Core::LogHeader::Of(*this) + "No target wallet: nothing is granted");
        return nullptr;
    }
    return currencyReward;
}

void WalletClaimerCore::HoldBack(ICurrencyRewardInstance& instance,
                                 const Engine::Ptr<CurrencySystem::IUpdateCurrencyDisplayValue>& entry)
{
    // Stored before the dispatch, so a listener that looks at the instance already finds the
    // update there.
    instance.SetUpdateCurrencyDisplayValue(entry);
    if (_onSilentClaimEvent.HasListeners())
        _onSilentClaimEvent.Dispatch(this, entry);
}

} // namespace Vesk::Rewards::CurrencyRewards::Detail
