#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "adverts/core/IAds.h"
#include "meta/offers/IOffer.h"
#include "platform/assets/ScriptableObject.h"
#include "purchasing/offers/AOfferHandler.h"

namespace Vesk::Skipits
{
class SkipitsManager;
} // namespace Vesk::Skipits

namespace Cogfront
{

/// The game's complete advert handler: one advert purchase at a time, paid with rewarded videos or, when the player
/// holds a skip ticket and the display did not ask for the video, with a ticket that counts as one watched video.
/// A purchase is in progress while its location ID is set; it ends when its claim has answered, when its video
/// window closed (after the close delay) or failed to display, and always after a ticket was spent.
class AdvertWithSkipOfferHandler final : public Vesk::UniversalOffers::Handlers::AOfferHandler<IOffer>,
                                         public Engine::IAssetFieldReader
{
public:
    /// Seconds between the video window closing and the end of the purchase ("_OnCloseDispatchDelay").
    float OnCloseDispatchDelay() const { return m_OnCloseDispatchDelay; }
    void SetOnCloseDispatchDelay(float seconds) { m_OnCloseDispatchDelay = seconds; }
    /// The advert location of the purchase in progress; empty when none is.
    const std::string& CurrentLocationID() const { return _currentLocationID; }

    /// Follows the advert service's rewarded videos and the ticket balance.
    void Initialize() override;
    void Disable() override;
    bool IsCompatibleWith(const OfferPtr& offer) const override;
    void TryPurchaseOffer(const OfferPtr& offer, ContextPtr context, const ResultCallback& resultCallback) override;
    /// Also the advert and skip-ticket services.
    void PopulateDependencies(DependencySet& dependencies) override;

    /// Reads "_OnCloseDispatchDelay" (not negative).
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

    float m_OnCloseDispatchDelay = 0.5f;

protected:
    void OnDestroy() override;

private:
    void OnVideoCompleted(std::string locationID);
    void OnVideoVisibilityChanged(std::string locationID, bool visible);
    void OnVideoFailedToDisplay(std::string locationID, Vesk::Adverts::AdInfoPtr info);
    void OnVideoStateChanged(bool available);
    void OnSkipitsChanged();
    void VideoFinished();

    // The purchase with the video or the ticket, after the common check passed.
    void StartPurchase(const OfferPtr& offer, const ContextPtr& result, const ResultCallback& resultCallback);
    void PayWithTicket(const OfferPtr& offer, const ContextPtr& result, const ResultCallback& resultCallback);
    // Counts one advert of the purchase in progress and claims once the count is reached; `onClaimed` hears the
    // claim's answer (false without a claim: the count is not reached).
    void GrantAdvert(const std::function<void(bool claimed, const ContextPtr& answer)>& onClaimed);
    void EndPurchase();
    void Unsubscribe();

    std::string _currentLocationID;
    std::optional<Vesk::UniversalOffers::OfferData> _currentOffer;
    Engine::Weak<Vesk::Adverts::IAds> _adsManager;
    Engine::Weak<Vesk::Skipits::SkipitsManager> _skipitsManager;
    // Counts purchases, so that a delayed end or a late claim answer ends only its own purchase.
    uint64_t _purchaseSerial = 0;
};

} // namespace Cogfront
