/*
 * Connects offers, their providers and their purchase handlers. Loading clears the sale triggers,
 * initialises the providers with this manager, then initialises and hooks the handlers; OnDestroy
 * removes the hooks. A bought offer travels from a handler's OfferPurchased signal through one
 * bound delegate to OnOfferPurchased, which dispatches it to this manager's own listeners. ID
 * lookups go through the translator, while handler lookups walk the weak handler list.
 */
#include "purchasing/offers/OfferManager.h"

#include "core/logging/Debug.h"
#include "core/logging/LogHeader.h"
#include "progression/timers/ITimerManager.h"
#include "purchasing/iap/IPurchasingManager.h"
#include "purchasing/offers/SaleTriggerDefinition.h"

namespace Vesk::UniversalOffers
{

std::vector<OfferManager::HandlerPtr> OfferManager::OfferHandlers() const
{
    std::vector<HandlerPtr> handlers;
    handlers.reserve(_OfferHandlers.size());
    // An expired handler comes back as null instead of being dropped, so indexes match the stored
    // list and callers must check each entry.
    for (const auto& handler : _OfferHandlers)
        handlers.push_back(handler.lock());
    return handlers;
}

void OfferManager::SetOfferHandlers(const std::vector<HandlerPtr>& handlers)
{
    // Set the list before loading: PopulateDependencies and LoadRoutine read it, and changing it
    // here neither hooks nor unhooks a handler.
    _OfferHandlers.assign(handlers.begin(), handlers.end());
}

bool OfferManager::TryGetDefinition(const std::string& offerID, OfferPtr& offer) const
{
    return TryGetDefinition<IBaseOffer>(offerID, offer);
}

bool OfferManager::TryGetOfferProvider(const std::string& offerID, ProviderPtr& provider) const
{
    const auto translator = OfferDefinitionsTranslator::Instance();
    // Cleared first because the && below skips the lookup when there is no translator, and the
    // caller must still get null.
    provider = nullptr;
    return translator && translator->TryGetOfferProvider(offerID, provider);
}

bool OfferManager::TryGetPurchaseHandler(const OfferPtr& offer, HandlerPtr& handler) const
{
    for (const auto& entry : _OfferHandlers)
    {
        HandlerPtr candidate = entry.lock();
        if (Engine::IsAlive(candidate) && candidate->IsCompatibleWith(offer))
        {
            handler = std::move(candidate);
            return true;
        }
    }
    handler = nullptr;
    return false;
}

void OfferManager::OnOfferPurchased(OfferPtr offer, ContextPtr context) { _offerPurchased.Dispatch(offer, context); }

Engine::Task<> OfferManager::LoadRoutine(Loader::LoadProgressCallback /*progress*/)
{
    if (const auto triggers = TriggeredSales::SaleTriggerDefinitionsTranslator::Instance())
        for (const auto& trigger : triggers->Definitions())
            if (trigger)
                trigger->Clear();
    const auto self = SharedAs<OfferManager>();
    if (const auto translator = OfferDefinitionsTranslator::Instance())
    {
        for (const ProviderPtr& provider : translator->Definitions())
            if (provider)
                provider->Initialize(self);
    }
    else
        VDEBUG_LOG_WARNING(Core::LogHeader::For<OfferManager>() + "No offer definitions translator - no offer provider "
                                                                  "is initialised");
    for (const auto& entry : _OfferHandlers)
    {
        const HandlerPtr handler = entry.lock();
        if (!Engine::IsAlive(handler))
            continue;
        handler->Initialize();
        // Hooked after Initialize, so a purchase the handler reported during that call would not
        // be forwarded.
        handler->OfferPurchased().AddListener(PurchaseListener());
    }
    co_return;
}

void OfferManager::PopulateDependencies(DependencySet& dependencies)
{
    ALoadableServiceManager::PopulateDependencies(dependencies);
    dependencies.insert(typeid(Purchasing::IPurchasingManager));
    dependencies.insert(typeid(Timer::ITimerManager));
    for (const auto& entry : _OfferHandlers)
        if (const HandlerPtr handler = entry.lock(); Engine::IsAlive(handler))
            handler->PopulateDependencies(dependencies);
}

void OfferManager::OnDestroy()
{
    ALoadableServiceManager::OnDestroy();
    for (const auto& entry : _OfferHandlers)
    {
        const HandlerPtr handler = entry.lock();
        // Tests for null only, unlike the loading code, so a handler that still exists as an
        // object is unhooked and disabled even when IsAlive is false for it.
        if (!handler)
            continue;
        handler->OfferPurchased().RemoveListener(PurchaseListener());
        handler->Disable();
    }
    if (const auto translator = OfferDefinitionsTranslator::Instance())
        for (const ProviderPtr& provider : translator->Definitions())
            if (provider)
                provider->Disable();
}

const Engine::Delegate<void(OfferManager::OfferPtr, OfferManager::ContextPtr)>& OfferManager::PurchaseListener()
{
    // Bound once and kept, so that OnDestroy removes the same delegate that LoadRoutine added.
    if (!_onOfferPurchased)
        _onOfferPurchased = Engine::Delegate<void(OfferPtr, ContextPtr)>::Bind(this, &OfferManager::OnOfferPurchased);
    return _onOfferPurchased;
}

} // namespace Vesk::UniversalOffers
