#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/services/AServiceManager.h"
#include "platform/assets/ScriptableObject.h"
#include "data/saving/dirty/DirtyFlag.h"
#include "progression/timers/TimerState.h"
#include "purchasing/special_offers/ISpecialOfferDefinition.h"
#include "purchasing/special_offers/SpecialOffersSO.h"
#include "rewards/currency/IGlobalCurrencyClaimer.h"

namespace Engine::Purchasing
{
class Product;
} // namespace Engine::Purchasing

namespace Vesk::Saving::Dirty
{
class IDirtyFlag;
} // namespace Vesk::Saving::Dirty

namespace Vesk::Timer
{
class BaseTimerController;
} // namespace Vesk::Timer

namespace Vesk::View
{
class WindowDefinition;
class WindowDetail;
} // namespace Vesk::View

namespace Vesk::SpecialOffers
{

/// Pushes one discounted store bundle at a time: picks the next offer by a success-weighted ladder (an offer only
/// after the one before it was shown and bought), runs it on the offer timer (parameter: the offer ID), opens its
/// window and keeps a cooldown between offers. A game's manager supplies the definitions, the delays and the save
/// object; both timers are named timers, so they survive restarts.
class ASpecialOffersManager : public Core::AServiceManager<ASpecialOffersManager>, public Engine::IAssetFieldReader
{
public:
    using DefinitionList = std::vector<Engine::Ptr<ISpecialOfferDefinition>>;
    using UpdateList = Rewards::CurrencyRewards::IGlobalCurrencyClaimer::UpdateList;

    const Engine::Ptr<Timer::BaseTimerController>& SpecialOfferTimer() const { return _specialOfferTimer; }
    const Engine::Ptr<Timer::BaseTimerController>& SpecialOfferCooldownTimer() const
    {
        return _specialOfferCooldownTimer;
    }

    virtual const DefinitionList& SpecialOfferGenerators() const = 0;
    virtual double MinDelayHours() const = 0;
    virtual double MinShowDelayHours() const = 0;
    virtual ISpecialOffersSO* SpecialOffersSO() const = 0;
    /// The save object the record lives in.
    virtual Saving::Dirty::IDirtyFlag* RootSaveObject() const = 0;
    /// Starts an offer when none runs, else reopens the running one at most once per MinShowDelayHours.
    virtual Engine::Ptr<View::WindowDetail> TryStartOrShowOffer();
    /// Opens the offer window with the pack as its context.
    virtual Engine::Ptr<View::WindowDetail> DisplayOffer(const Engine::Ptr<ISpecialOfferRewardPack>& newActiveOffer);
    virtual bool IsGlobalConditionMet() const { return true; }
    /// Grants the running pack and ends its timer; false without one.
    virtual bool GrantActiveOfferRewards();
    /// Grants the special offer bought as `productID`: the running pack when it is that offer, else a new pack of
    /// its definition (the pack may have expired or been replaced before the store delivered). False, logged, when
    /// no special offer has that ID or the grant fails, so the store keeps the purchase pending.
    bool GrantOfferRewards(const std::string& productID);
    virtual void OnSpecialOfferBought(const Engine::Ptr<ISpecialOfferRewardPack>& specialOffer,
                                      const Engine::Ptr<Engine::Purchasing::Product>& product);
    /// What a game reports of each choice (nothing here).
    virtual void LogSpecialOffersData(const std::vector<float>& offerWeights, const std::vector<double>& successRates)
    {
        static_cast<void>(offerWeights);
        static_cast<void>(successRates);
    }

    Engine::Ptr<ISpecialOfferRewardPack> GetActiveOffer() const;
    bool IsOfferActive() const { return GetActiveOffer() != nullptr; }
    bool IsOfferTimerRunning() const;
    Engine::Ptr<View::WindowDetail> TryStartOffer();
    Engine::Ptr<View::WindowDetail> ShowActiveOffer();

    /// Holds the offer's time while its purchase runs.
    void PauseTimer();
    /// Lets the offer run on after a failed purchase.
    void ResumeTimer();
    /// Drops the paused timer of a bought offer.
    void ClearPauseData();

    void RegisterSpecialOfferShown(const std::string& offerId);
    void RegisterSpecialOfferBought(const std::string& offerId);
    /// The first definition of that ID (exact match).
    bool TryGetOfferByID(const std::string& id, Engine::Ptr<ISpecialOfferDefinition>& definition) const;
    int GetNumTimesSpecialOfferBought(const std::string& offerId) const;
    int GetTotalTimesSpecialOfferBought() const;
    bool TryGetSpecialOfferLastBoughtTime(const std::string& offerId, Engine::DateTime& time) const;
    bool TryGetSpecialOfferLastShownTime(const std::string& offerId, Engine::DateTime& time) const;

    bool IsClaimRewardWindowAvailable() const { return ClaimRewardWindow != nullptr; }
    void ShowClaimRewardWindow(const Engine::Ptr<UpdateList>& updateCurrencyDisplayValues);
    void ShowClaimRewardWindow(const Engine::Ptr<Rewards::Interface::IRewardInstance>& reward);

    /// Forgets the record (but the expired counts), saved at once, and ends both timers.
    void ResetAll();

    /// The earliest time the next offer may start: any time when none was ever shown.
    Engine::DateTime GetNextSpecialOfferTime() const;
    /// One weight per definition; false when none can be chosen.
    bool GetOfferWeights(std::vector<float>& weights);

    /// Reads "SpecialOfferWindow" and "ClaimRewardWindow"; the two timer components are the scene's, wired in code.
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

    Engine::Ptr<View::WindowDefinition> SpecialOfferWindow;
    Engine::Ptr<View::WindowDefinition> ClaimRewardWindow;
    Engine::Ptr<Timer::BaseTimerController> _specialOfferTimer;
    Engine::Ptr<Timer::BaseTimerController> _specialOfferCooldownTimer;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnTimerStateChange(Timer::TimerState newState);
    void StartCooldown();
    Engine::Ptr<ISpecialOfferRewardPack> ChooseNewActiveOffer();
    double GetOfferSuccessRate(size_t offerIndex) const;
    int GetHighestShownOfferIndex() const;
    int GetHighestBoughtOfferIndex() const;
    void MarkDirty(Saving::Dirty::DirtyFlag flag) const;
    Engine::Ptr<View::WindowDetail> OpenOfferWindow(const Engine::Ptr<ISpecialOfferRewardPack>& pack) const;
};

} // namespace Vesk::SpecialOffers
