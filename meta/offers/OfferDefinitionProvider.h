#pragma once

#include <optional>
#include <string>

#include "meta/offers/OfferSaleVariants.h"
#include "purchasing/offers/PurchaseContext.h"
#include "purchasing/offers/AOfferDefinitionProvider.h"

namespace Cogfront
{

class LocalOfferManager;

/// An authored single offer of the game: its base offer with rewards, claim settings and look, and the sales that
/// replace it while they run. A one-time offer is available until it is bought (again after a reset).
class OfferDefinitionProvider
    : public Vesk::UniversalOffers::Definitions::AOfferDefinitionProvider<IOfferDefinition, ISaleVariant>
{
    using Base = Vesk::UniversalOffers::Definitions::AOfferDefinitionProvider<IOfferDefinition, ISaleVariant>;

public:
    using GeneratorPtr = Engine::Ptr<Vesk::Rewards::Generators::ARewardGenerator>;

    /// False when the requirement says so; true for an offer that is not one-time; else true only while the game's
    /// offer service says it was not bought since its last reset (no such service: false).
    bool IsAvailable() const override;
    /// The base initialisation, then follows the offer service's purchases and names its first-purchase decoration.
    void Initialize(const Engine::Ptr<Vesk::UniversalOffers::OfferManager>& manager) override;
    /// Stops following the purchases, then the base.
    void Disable() override;

    const GeneratorPtr& RewardGenerator() const { return m_RewardGenerator; }
    const Engine::Ptr<Cogfront::ClaimMetaData>& ClaimMetaData() const { return m_ClaimMetaData; }
    const Engine::Ptr<OfferVisualBundle>& VisualBundle() const { return m_VisualBundle; }
    IOffer::LocalizedStringPtr NameLocalized() const;
    IOffer::LocalizedStringPtr DescriptionLocalized() const;
    Engine::Ptr<Engine::Sprite> Icon() const;
    OfferDecoratorList Decorators() const;
    LocalizationParamList LocalizationParameters() const;
    /// Always none.
    std::optional<std::string> DurationTimerID() const { return std::nullopt; }

    /// Counts one purchase of the offer in the game's offer service; false without one.
    bool RegisterOfferPurchased();
    /// Clears the offer's purchase count in the game's offer service.
    void ResetPurchasedCount();

    /// Reads the provider's fields, "_RewardGenerator" (a reference), "_VisualBundle" and "_ClaimMetaData" (inline),
    /// "_OneTimePurchase" and "_DoubleFirstPurchase". A missing look is reported.
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

    GeneratorPtr m_RewardGenerator;
    Engine::Ptr<OfferVisualBundle> m_VisualBundle;
    Engine::Ptr<Cogfront::ClaimMetaData> m_ClaimMetaData;
    bool m_OneTimePurchase = false;
    bool m_DoubleFirstPurchase = false;

protected:
    Engine::Ptr<IOfferDefinition> CreateBaseDefinition() override;

private:
    void OfferPurchaseHandler(Engine::Ptr<Vesk::UniversalOffers::IBaseOffer> purchasedOffer,
                              Engine::Ptr<Vesk::UniversalOffers::PurchaseContext> context);
    const Engine::Delegate<void(OfferPtr, Engine::Ptr<Vesk::UniversalOffers::PurchaseContext>)>& PurchaseListener();

    Engine::Weak<Vesk::UniversalOffers::OfferManager> _offerManager;
    Engine::Delegate<void(OfferPtr, Engine::Ptr<Vesk::UniversalOffers::PurchaseContext>)> _purchaseListener;
};

namespace OfferDecoratorNaming
{
/// Names the offer in the first first-time-purchase decoration of the list (the authored context itself).
void NameFirstPurchaseDecoration(const OfferDecoratorList& decorators, const std::string& offerID);
} // namespace OfferDecoratorNaming

} // namespace Cogfront
