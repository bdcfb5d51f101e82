/*
 * Gives a periodic offer its templates and purchase counts, and keeps a notification mark in step
 * with whether the current offer can be bought. Initialize hooks the signals that can change that
 * answer, the handlers refresh the mark through UpdateNotification, and Disable unhooks them
 * again. Counts travel through OfferService to the offer manager under this provider's offer ID.
 * The offer and currency managers are held weakly, so this provider does not keep them alive.
 */
#include "meta/offers/PeriodicOfferSelectorDefinitionProvider.h"

#include <algorithm>

#include "core/globalmanager/AGame.h"
#include "core/logging/Debug.h"
#include "currency/model/ICurrencyManager.h"
#include "meta/offers/LocalOfferManager.h"
#include "meta/offers/OfferProviderFields.h"
#include "platform/assets/AssetLoadContext.h"
#include "platform/runtime/Application.h"
#include "presentation/notificationicons/GlobalNotificationHolder.h"

namespace Cogfront
{

using Vesk::Core::GlobalManager::AGame;
using Vesk::UniversalOffers::PricingType;

void PeriodicOfferSelectorDefinitionProvider::Initialize(
    const Engine::Ptr<Vesk::UniversalOffers::OfferManager>& manager)
{
    // Set before the base initialises, because OfferService looks here first and counts may be
    // needed during that call.
    _offerManager = manager;
    Base::Initialize(manager);
    // Without a game instance the base is still set up, but no signal is hooked and the mark is
    // left alone.
    if (!AGame::HasInstance())
        return;
    if (m_NotificationRequirement)
    {
        // Remembered apart from m_NotificationRequirement, so Disable unhooks the very object
        // hooked here even if that field has changed since.
        _hookedRequirement = m_NotificationRequirement;
        _hookedRequirement->RegisterListeners();
        _hookedRequirement->StateChangedSignal().AddListener(_onUpdate);
    }
    UpdateNotification();
    StateChanged().AddListener(_onUpdate);
    const auto current = GetCurrentOffer();
    const auto currencies = AGame::Service<Vesk::CurrencySystem::ICurrencyManager>();
    // The balance matters only for a virtual currency price, so this signal is hooked just when
    // the offer current at this moment has one and the game is loaded. The manager is remembered
    // only in that case, which tells Disable whether there is a listener to remove.
    if (current && current->PricingType() == PricingType::VirtualCurrency && AGame::IsLoaded() && currencies)
        if (auto* changes = currencies->SignalOnCurrencyChange())
        {
            _currencyManager = currencies;
            changes->AddListener(_onCurrencyChange);
        }
    if (manager)
        manager->OfferPurchased().AddListener(_onPurchased);
}

void PeriodicOfferSelectorDefinitionProvider::Disable()
{
    Base::Disable();
    StateChanged().RemoveListener(_onUpdate);
    // Clearing the pointer at the end makes a repeated call skip this block.
    if (_hookedRequirement)
    {
        _hookedRequirement->StateChangedSignal().RemoveListener(_onUpdate);
        _hookedRequirement->UnregisterListeners();
        _hookedRequirement = nullptr;
    }
    if (const auto manager = _offerManager.lock())
        manager->OfferPurchased().RemoveListener(_onPurchased);
    _offerManager.reset();
    // The signal is touched only while the remembered manager is alive and still the registered
    // one.
    if (const auto currencies = _currencyManager.lock();
        currencies && AGame::IsServiceRegisteredWith<Vesk::CurrencySystem::ICurrencyManager>(currencies))
        if (auto* changes = currencies->SignalOnCurrencyChange())
            changes->RemoveListener(_onCurrencyChange);
    _currencyManager.reset();
}

Engine::Ptr<IOfferDefinition> PeriodicOfferSelectorDefinitionProvider::GetOfferTemplate()
{
    // The check holds the provider weakly, so a template that outlives it does not keep it alive
    // and simply reports unavailable.
    const Engine::Weak<Engine::Object> weakSelf = weak_from_this();
    return GetOfferTemplate([weakSelf] {
        const auto self = std::dynamic_pointer_cast<PeriodicOfferSelectorDefinitionProvider>(weakSelf.lock());
        return self && self->IsAvailable();
    });
}

Engine::Ptr<IOfferDefinition>
PeriodicOfferSelectorDefinitionProvider::GetOfferTemplate(std::function<bool()> availabilityFunc)
{
    // Price and reward generator are null in the template. Its dynamic data carries the same
    // expiration timer that PeriodicOfferNotificationPreset asks about.
    return Engine::MakeObject<OfferDefinition>(OfferID(), nullptr, nullptr, m_ClaimMetaData, m_VisualBundle,
                                               Engine::MakeObject<OfferDynamicData>(ExpirationTimerID(), false),
                                               std::move(availabilityFunc));
}

Engine::Ptr<IOfferDefinition> PeriodicOfferSelectorDefinitionProvider::GetUnavailableOfferTemplate()
{
    return GetOfferTemplate([] { return false; });
}

Engine::Ptr<LocalOfferManager> PeriodicOfferSelectorDefinitionProvider::OfferService() const
{
    // The service that initialises the provider is not registered yet while it loads, and the period's first
    // reset happens then.
    if (auto initialising = std::dynamic_pointer_cast<LocalOfferManager>(_offerManager.lock()))
        return initialising;
    return GetLocalOfferManager();
}

int32_t PeriodicOfferSelectorDefinitionProvider::CurrentPurchaseCount() const
{
    // Outside play the answer is -1, which sets it apart from the 0 given when no offer service is
    // found.
    if (!Engine::Application::isPlaying())
        return -1;
    const auto offers = OfferService();
    return offers ? offers->GetCurrentPeriodicOfferPurchaseCount(OfferID()) : 0;
}

void PeriodicOfferSelectorDefinitionProvider::SetCurrentPurchaseCount(int32_t count)
{
    const auto offers = OfferService();
    if (!offers)
    {
        VDEBUG_LOG_ERROR("Cannot change periodic offer purchase count");
        return;
    }
    // The count is stored before the signal goes out, so listeners that read it back see the new
    // value.
    offers->SetCurrentPeriodicOfferPurchaseCount(OfferID(), count);
    DispatchStateChanged();
}

// Expects the bare variant ID and adds the offer ID itself: offer "daily" with variant "gems" is
// counted as "daily_gems". An ID that already has the prefix would look up a different key.
int32_t PeriodicOfferSelectorDefinitionProvider::GetVariantPurchaseCount(const std::string& variantID)
{
    if (!Engine::Application::isPlaying())
        return -1;
    // The count the selection itself uses: the variant's purchases in the framework's periodic cache.
    return Base::GetVariantPurchaseCount(OfferID() + "_" + variantID);
}

int32_t PeriodicOfferSelectorDefinitionProvider::UsageCountLimitForCurrentVariant()
{
    VariantPtr variant;
    // 0 also stands for having no current variant.
    return TryGetCurrentVariant(variant) ? variant->UsageCountLimit() : 0;
}

int32_t PeriodicOfferSelectorDefinitionProvider::RemainingUsagesForCurrentVariant()
{
    VariantPtr variant;
    if (!TryGetCurrentVariant(variant))
        return 0;
    return variant->GetRemainingUsagesCount(GetVariantPurchaseCount(variant->VariantID()));
}

bool PeriodicOfferSelectorDefinitionProvider::IsPurchasable() { return IsPurchasable(GetCurrentOffer()); }

bool PeriodicOfferSelectorDefinitionProvider::IsPurchasable(const Engine::Ptr<IOfferDefinition>& current) const
{
    if (!current)
        return false;
    // A price of 100 with 80 in the pocket fails here before availability is asked. Without a
    // currency manager or a price, availability alone decides.
    if (current->PricingType() == PricingType::VirtualCurrency)
        if (const auto currencies = AGame::Service<Vesk::CurrencySystem::ICurrencyManager>())
            if (const auto price = current->Price(); price && !currencies->HasEnoughCurrency(price.get()))
                return false;
    return current->IsAvailable();
}

void PeriodicOfferSelectorDefinitionProvider::UpdateNotification() { UpdateNotification(GetCurrentOffer()); }

void PeriodicOfferSelectorDefinitionProvider::UpdateNotification(const Engine::Ptr<IOfferDefinition>& current)
{
    if (!m_NotificationHolder)
        return;
    // An empty list of pricing types matches nothing, so the mark stays off.
    const bool listed = current && std::find(m_NotifyWhenPricingType.begin(), m_NotifyWhenPricingType.end(),
                                             current->PricingType()) != m_NotifyWhenPricingType.end();
    // The cheap list check runs first, and the requirement is evaluated only for an offer that can
    // be bought. No requirement counts as met.
    const bool enabled =
        listed && IsPurchasable(current) && (!m_NotificationRequirement || m_NotificationRequirement->Evaluate());
    // Also called with false, which clears a mark left by an earlier offer.
    m_NotificationHolder->SetOwnNotificationEnabled(enabled);
}

void PeriodicOfferSelectorDefinitionProvider::OnOfferPurchasedNotification(OfferPtr, ContextPtr)
{
    UpdateNotification();
}

void PeriodicOfferSelectorDefinitionProvider::OnVirtualCurrencyChange(
    Vesk::CurrencySystem::ACurrencyPocket<>* currencyPocket, const Vesk::CurrencySystem::ICurrencyChange*)
{
    const auto current = GetCurrentOffer();
    if (!current || current->PricingType() != PricingType::VirtualCurrency || !currencyPocket)
        return;
    const auto pricing = current->PricingData();
    const auto& price = pricing ? pricing->PriceField() : nullptr;
    // Changes of other currencies are ignored, since they cannot alter whether this price is
    // affordable. The offer already selected is passed on, so it is not selected twice.
    if (price && price->Currency() == currencyPocket->Definition())
        UpdateNotification(current);
}

void PeriodicOfferSelectorDefinitionProvider::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    Base::ReadFields(fields, context);
    OfferProviderFields::ReadLookAndClaim(fields, context, m_VisualBundle, m_ClaimMetaData);
    context.ReadReference(fields, "_NotificationHolder", m_NotificationHolder);
    context.ReadPolymorphic(fields, "_NotificationRequirement", m_NotificationRequirement);
    context.Read(fields, "_NotifyWhenPricingType", m_NotifyWhenPricingType);
}

} // namespace Cogfront
