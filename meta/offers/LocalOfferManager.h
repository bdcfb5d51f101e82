#pragma once

#include <cstdint>
#include <string>

#include "meta/offers/OfferPurchaseResetVariable.h"
#include "meta/offers/PurchasedOfferCounterVariable.h"
#include "platform/assets/ScriptableObject.h"
#include "purchasing/offers/OfferManager.h"

namespace Cogfront
{

/// The game's offer service (registered as OfferManager): it counts every bought offer before passing the purchase
/// on, remembers when an offer's "purchased" mark was reset, and keeps the periodic offers' purchase counts of the
/// running period.
class LocalOfferManager : public Vesk::UniversalOffers::OfferManager, public Engine::IAssetFieldReader
{
public:
    using DirtyFlag = Vesk::Saving::Dirty::DirtyFlag;

    /// Counts the purchase under the offer's definition ID when the definition is known, then passes it on.
    void OnOfferPurchased(OfferPtr offer, ContextPtr context) override;

    /// One more purchase of the offer.
    void RegisterOfferPurchased(const std::string& offerID, DirtyFlag dirtyFlag);
    /// Bought (a count above 0); with includePurchaseReset only when bought after its last reset.
    bool IsOfferPurchased(const std::string& offerID, bool includePurchaseReset);
    /// Clears the "purchased" mark from now on; the count stays.
    void ResetOfferPurchased(const std::string& offerId);
    /// The purchase count; 0 without one.
    int32_t OfferPurchasedCount(const std::string& offerID);
    /// Sets the purchase count to 0.
    void ClearOfferPurchasedCount(const std::string& offerID);
    /// The periodic offer's purchase count of the running period; 0 without one.
    int32_t GetCurrentPeriodicOfferPurchaseCount(const std::string& offerID);
    void SetCurrentPeriodicOfferPurchaseCount(const std::string& offerID, int32_t count);

    /// "_PurchasedOfferCounter", "_PurchaseResetVariable", "_PeriodicOfferCounter" (references).
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

    Engine::Ptr<PurchasedOfferCounterVariable> m_PurchasedOfferCounter;
    Engine::Ptr<OfferPurchaseResetVariable> m_PurchaseResetVariable;
    Engine::Ptr<PurchasedOfferCounterVariable> m_PeriodicOfferCounter;

private:
    // Logs once per variable that is not set: its purchases are not kept.
    bool Require(const Engine::Ptr<PurchasedOfferCounterVariable>& variable, const char* field, bool& logged);

    bool _missingCounterLogged = false;
    bool _missingPeriodicLogged = false;
};

/// The game's offer service when it is registered; none without one or when the registered one is another class.
Engine::Ptr<LocalOfferManager> GetLocalOfferManager();

} // namespace Cogfront
