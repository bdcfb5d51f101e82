#pragma once

#include <string>
#include <typeindex>
#include <vector>

#include "adverts/offer_wall/CurrencyIDToDefinition.h"
#include "adverts/offer_wall/IOfferWallManager.h"
#include "core/loader/IDependencyOwner.h"
#include "core/services/AServiceManager.h"
#include "platform/assets/ScriptableObject.h"

namespace Vesk::Rewards::CurrencyRewards
{
class CustomWalletRewardClaimer;
} // namespace Vesk::Rewards::CurrencyRewards

namespace Vesk::Adverts
{
class IAds;
} // namespace Vesk::Adverts

namespace Vesk::Adverts::OfferWallUtils
{

/// Base of the offer-wall service. For each wall the currency manager holds a shadow wallet (a custom wallet) whose
/// pockets mirror how much of the wall's total the player has received: a report's new credit is its total less the
/// shadow balance, and a granted reward is claimed into the shadow wallet too. Whole-number shadow pockets hold at
/// most 2147483647: credit above that is not granted (logged), never granted twice.
class AOfferWallManager : public Vesk::Core::AServiceManager<IOfferWallManager>,
                          public IOfferWallManager,
                          public virtual Vesk::Loader::IDependencyOwner,
                          public Engine::IAssetFieldReader
{
public:
    static constexpr const char* DEFAULT_CUSTOM_WALLET_ID = "OfferWallW";

    /// Which game currency each offer-wall currency ID stands for ("_TranslationEntries").
    std::vector<CurrencyIDToDefinition> m_TranslationEntries;
    /// The shadow wallet of callers that name none ("_CustomWalletID").
    std::string m_CustomWalletID = DEFAULT_CUSTOM_WALLET_ID;
    /// The claimer into shadow wallets ("_CustomWalletRewardClaimer"); a temporary one per claim when none is set.
    Engine::Ptr<Vesk::Rewards::CurrencyRewards::CustomWalletRewardClaimer> m_CustomWalletRewardClaimer;

    /// Whether currency reports that arrive by themselves are granted ("_AllowAsyncCreditUpdates").
    bool AllowAsyncCreditUpdates() const { return m_AllowAsyncCreditUpdates; }
    /// A new value starts or stops following the advert service's currency reports.
    void SetAllowAsyncCreditUpdates(bool value);

    DefinitionPtr TranslateId(const std::string& currencyID) override;
    bool TryGetRewardDifference(const CurrencyUpdates& updates, RewardPtr& rewardInstance,
                                const std::string& customWalletID) override;
    bool ConfirmRewardsAsClaimed(const RewardPtr& rewardInstance, const std::string& customWalletID) override;
    /// The advert service.
    Engine::Seq<std::type_index> GetDependencies() override;

    /// Reads "_TranslationEntries", "_CustomWalletID", "_AllowAsyncCreditUpdates" and "_CustomWalletRewardClaimer".
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

protected:
    /// Follows the currency reports when AllowAsyncCreditUpdates is on.
    void Start() override;
    /// Stops following them.
    void OnDestroy() override;

    /// A report's new credit, to be granted.
    virtual void OnRewardReceived(const RewardPtr& rewardInstance, const std::string& customWalletID) = 0;

    /// The given wallet ID, or the default one for an empty ID.
    const std::string& WalletIDOrDefault(const std::string& customWalletID) const;

private:
    void Register();
    void Unregister();
    void SubscribeTo(const Engine::Ptr<IAds>& ads);
    void OnOfferWallCurrencyChange(const CurrencyUpdates& updates, const std::string& customWalletID);

    bool m_AllowAsyncCreditUpdates = false;
    // The wait for the advert service is pending.
    bool _adsManagerPromise = false;
    Engine::Weak<IAds> _subscribedAds;
};

} // namespace Vesk::Adverts::OfferWallUtils
