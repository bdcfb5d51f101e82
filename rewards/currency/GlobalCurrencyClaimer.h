#pragma once

#include "core/services/AService.h"
#include "platform/assets/ScriptableObject.h"
#include "rewards/currency/IGlobalCurrencyClaimer.h"

namespace Vesk::Rewards::CurrencyRewards
{

/// The global currency claimer: a scene component registered as IGlobalCurrencyClaimer while it exists. Its two
/// wallet claimers are authored ("GlobalWalletRewardClaimer" with display, "GlobalWalletSilentRewardClaimer" with
/// "ClaimSilently" on); the multi claimers over them are built before the first claim, and the wallet claimers are
/// pointed at the global wallet at each claim, since the currency manager may register after this component.
class GlobalCurrencyClaimer : public Core::AService<IGlobalCurrencyClaimer>,
                              public IGlobalCurrencyClaimer,
                              public Engine::IAssetFieldReader
{
public:
    /// The claimers (made and built when missing).
    Engine::Ptr<MultiRewardClaimer> RewardClaimer() override;
    Engine::Ptr<MultiRewardClaimer> SilentRewardClaimer() override;
    Engine::Ptr<CurrencyRewards::GlobalWalletRewardClaimer> GlobalWalletRewardClaimer() override;
    Engine::Ptr<CurrencyRewards::GlobalWalletRewardClaimer> GlobalWalletSilentRewardClaimer() override;

    /// Takes the two wallet claimers and builds a multi claimer over each.
    void Initialize(Engine::Ptr<CurrencyRewards::GlobalWalletRewardClaimer> rewardClaimer,
                    Engine::Ptr<CurrencyRewards::GlobalWalletRewardClaimer> silentRewardClaimer);

    bool CanBeFullyClaimed(const Engine::Ptr<Interface::IRewardInstance>& rewardInstance) override;
    /// Without a currency manager: "[<class>] ClaimSilentlyCurrencyOnlyReward - ICurrencyManager not found" and false.
    /// A claim-all that cannot take everything: "[<class>] ClaimSilentlyCurrencyOnlyReward - unable to claim entire
    /// reward when claimAllCondition was set to true" and false, nothing granted.
    bool TryClaimSilently(const Engine::Ptr<Interface::IRewardInstance>& rewardInstance, bool claimAllCondition,
                          Engine::Ptr<UpdateList>& updatedCurrencies) override;
    /// Without a currency manager: the error above and false.
    bool TryClaim(const Engine::Ptr<Interface::IRewardInstance>& rewardInstance) override;

    /// Reads the two wallet claimers, each an object of GlobalWalletRewardClaimer fields ({"ClaimSilently": ...}).
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

protected:
    /// Builds the multi claimers from the authored wallet claimers, then registers.
    void Awake() override;

private:
    // The wallet claimers (one with display and one silent when not authored) and the multi claimers over them.
    void BuildClaimers();
    // BuildClaimers, then the wallet claimers pointed at the global wallet of the manager registered now.
    void PrepareClaimers();
    // Logs the missing manager and answers false when there is none.
    bool RequireCurrencyManager() const;

    Engine::Ptr<MultiRewardClaimer> _rewardClaimer;
    Engine::Ptr<MultiRewardClaimer> _silentRewardClaimer;
    Engine::Ptr<CurrencyRewards::GlobalWalletRewardClaimer> _globalWalletRewardClaimer;
    Engine::Ptr<CurrencyRewards::GlobalWalletRewardClaimer> _globalWalletSilentRewardClaimer;
};

} // namespace Vesk::Rewards::CurrencyRewards
