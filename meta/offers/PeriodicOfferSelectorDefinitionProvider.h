#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "currency/model/ICurrencyManager.h"
#include "currency/model/Wallet.h"
#include "meta/offers/PeriodicOfferVariants.h"
#include "purchasing/offers/APeriodicOfferSelectorDefinitionProvider.h"

namespace Vesk::NotificationIcons
{
class GlobalNotificationHolder;
} // namespace Vesk::NotificationIcons

namespace Cogfront
{

class LocalOfferManager;

/// The game's periodic offer: one shop slot walking its variants in list order, each bought a limited number of
/// times per period; the offer's look and claim settings are shared by every variant, the period's purchase count is
/// kept by the game's offer service, and a red dot lights while the offer can be bought (for the listed price types).
class PeriodicOfferSelectorDefinitionProvider
    : public Vesk::UniversalOffers::Definitions::APeriodicOfferSelectorDefinitionProvider<IOfferDefinition,
                                                                                          IPeriodicOfferVariant>
{
    using Base = Vesk::UniversalOffers::Definitions::APeriodicOfferSelectorDefinitionProvider<IOfferDefinition,
                                                                                              IPeriodicOfferVariant>;

public:
    using ContextPtr = Engine::Ptr<Vesk::UniversalOffers::PurchaseContext>;

    void Initialize(const Engine::Ptr<Vesk::UniversalOffers::OfferManager>& manager) override;
    void Disable() override;

    /// The template every variant builds from: the provider's ID, no price or rewards, the shared claim settings and
    /// look, the period timer; available as the function says.
    Engine::Ptr<IOfferDefinition> GetOfferTemplate(std::function<bool()> availabilityFunc);

    /// -1 outside play; 0 without the game's offer service; else its count of this period.
    int32_t CurrentPurchaseCount() const override;
    /// Stores the count in the game's offer service and tells; without it only logs.
    void SetCurrentPurchaseCount(int32_t count) override;
    /// The purchases of the variant in this period, as the selection counts them: -1 outside play.
    int32_t GetVariantPurchaseCount(const std::string& variantID);
    /// The current variant's limit; 0 without one.
    int32_t UsageCountLimitForCurrentVariant();
    /// The current variant's purchases left in this period; 0 without one.
    int32_t RemainingUsagesForCurrentVariant();
    /// Not for a virtual-currency offer whose price the player does not hold; else whether the current offer is
    /// available.
    bool IsPurchasable();
    /// Lights the dot while the offer can be bought, the extra requirement (when set) holds and its price type is
    /// listed.
    void UpdateNotification();

    /// Reads the periodic provider's fields, "_VisualBundle" and "_ClaimMetaData" (inline), "_NotificationHolder"
    /// (a reference), "_NotificationRequirement" (inline, with its "$type") and "_NotifyWhenPricingType".
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

    Engine::Ptr<OfferVisualBundle> m_VisualBundle;
    Engine::Ptr<Cogfront::ClaimMetaData> m_ClaimMetaData;
    Engine::Ptr<Vesk::NotificationIcons::GlobalNotificationHolder> m_NotificationHolder;
    Engine::Ptr<Vesk::Unlockables::IRequirement> m_NotificationRequirement;
    std::vector<Vesk::UniversalOffers::PricingType> m_NotifyWhenPricingType = {
        Vesk::UniversalOffers::PricingType::Free};

protected:
    Engine::Ptr<IOfferDefinition> GetOfferTemplate() override;
    /// The template that is never available.
    Engine::Ptr<IOfferDefinition> GetUnavailableOfferTemplate() override;

private:
    bool IsPurchasable(const Engine::Ptr<IOfferDefinition>& current) const;
    void UpdateNotification(const Engine::Ptr<IOfferDefinition>& current);
    // The game's offer service that initialised the provider, else the registered one; none when it is another.
    Engine::Ptr<LocalOfferManager> OfferService() const;
    void OnOfferPurchasedNotification(OfferPtr offer, ContextPtr context);
    void OnVirtualCurrencyChange(Vesk::CurrencySystem::ACurrencyPocket<>* currencyPocket,
                                 const Vesk::CurrencySystem::ICurrencyChange* currencyChange);

    Engine::Weak<Vesk::UniversalOffers::OfferManager> _offerManager;
    Engine::Weak<Vesk::CurrencySystem::ICurrencyManager> _currencyManager;
    Engine::Ptr<Vesk::Unlockables::IRequirement> _hookedRequirement;
    Engine::Signal<>::Callback _onUpdate =
        Engine::Signal<>::Callback::Bind(this, &PeriodicOfferSelectorDefinitionProvider::UpdateNotification);
    Engine::Delegate<void(OfferPtr, ContextPtr)> _onPurchased = Engine::Delegate<void(OfferPtr, ContextPtr)>::Bind(
        this, &PeriodicOfferSelectorDefinitionProvider::OnOfferPurchasedNotification);
    Vesk::CurrencySystem::Wallet::ChangeSignal::Callback _onCurrencyChange =
        Vesk::CurrencySystem::Wallet::ChangeSignal::Callback::Bind(
            this, &PeriodicOfferSelectorDefinitionProvider::OnVirtualCurrencyChange);
    bool _reportedMissingService = false;
};

} // namespace Cogfront
