#pragma once

#include <string>
#include <vector>

#include "core/services/AServiceManager.h"
#include "platform/assets/ScriptableObject.h"
#include "purchasing/legacy_offers/IOfferManager.h"

namespace Vesk::View
{
class WindowDefinition;
} // namespace Vesk::View

namespace Vesk::Offers
{

/// The offer manager: searches its generators ("OfferGenerators" by id and kind, "CurrencyOfferGenerators" for the
/// offer covering a missing amount) and opens the single-offer window ("_singleOfferWindow", with the list of offers
/// as context) or the claim window ("_claimWindow", with the reward). Registered while it exists.
class BaseOfferManager : public Core::AServiceManager<IOfferManager>,
                         public IOfferManager,
                         public Engine::IAssetFieldReader
{
public:
    using OfferPtr = Engine::Ptr<Definitions::IOfferDefinition>;
    using AmountPtr = Engine::Ptr<CurrencySystem::ICurrencyAmount<>>;

    OfferPtr GetOffer(const std::string& offerID) override;
    Engine::Ptr<Definitions::IAPOfferDefinition> GetRealCurrencyOffer(const std::string& offerID) override;
    Engine::Ptr<Definitions::IVirtualCurrencyOfferDefinition>
    GetVirtualCurrencyOffer(const std::string& offerID) override;
    bool DisplayOffer(const std::vector<AmountPtr>& currenciesNeeded) final;
    bool ShowClaimWindow(const Engine::Ptr<Rewards::Interface::IRewardInstance>& rewardInstance) final;
    /// The offer that best covers `amount` across the currency generators, or none.
    OfferPtr TryGetCurrencyOffer(const AmountPtr& amount) const;
    /// Lets every generator take remote offers.
    void TryRemoteUpdateGenerators();

    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

    Engine::Ptr<View::WindowDefinition> _singleOfferWindow;
    Engine::Ptr<View::WindowDefinition> _claimWindow;
    /// Missing generators (none authored) find nothing.
    OfferGeneratorList m_OfferGenerators;
    OfferGeneratorList m_CurrencyOfferGenerators;

protected:
    const OfferGeneratorList& OfferGenerators() const final { return m_OfferGenerators; }
};

} // namespace Vesk::Offers
