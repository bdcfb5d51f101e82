#pragma once

#include <concepts>
#include <string>

#include "core/extensions/TransformExtensions.h"
#include "core/globalmanager/AGame.h"
#include "core/logging/Debug.h"
#include "currency/model/ICurrencyManager.h"
#include "platform/signals/Signal.h"
#include "purchasing/offers/ABaseOfferDefinitionProvider.h"
#include "purchasing/offers/views/AOfferDisplay.h"
#include "ui/statecontrols/toggles/AToggleableBehaviour.h"
#include "view/views/AViewBehaviour.h"

namespace Vesk::UniversalOffers::View
{

/// `ABaseOfferController<>` is the untyped base of offer controllers; `ABaseOfferController<TDefProvider, TOffer>`
/// binds one provider type to a display of its offers, and `ABaseOfferController<TOffer>` is the same over
/// `ABaseOfferDefinitionProvider<TOffer>`.
template <class... T> class ABaseOfferController;

/// Binds one offer definition provider to an offer display and follows the provider's changes while shown.
template <> class ABaseOfferController<> : public Vesk::View::AViewBehaviour
{
public:
    using ProviderPtr = Engine::Ptr<Definitions::ABaseOfferDefinitionProvider<>>;

    /// The provider shown; none when none is set.
    virtual ProviderPtr BaseOfferDefinitionProvider() const = 0;
    /// Shows the provider when it is of the controller's type; otherwise logs and keeps the one it had.
    virtual void SetDefinition(const ProviderPtr& provider) = 0;
    /// The provider changed: RefreshOffer.
    virtual void OnOfferStateChanged() { RefreshOffer(); }
    /// Shows the provider's current offer.
    virtual void RefreshOffer() = 0;
    /// Whether the current offer can be paid: only a virtual-currency price depends on the balance.
    virtual bool HasEnoughCurrencyToBuy() = 0;

protected:
    /// Follows the provider, then refreshes.
    void OnShow() override
    {
        AViewBehaviour::OnShow();
        Follow(BaseOfferDefinitionProvider());
        RefreshOffer();
    }
    /// Stops following the provider.
    void OnHide() override
    {
        AViewBehaviour::OnHide();
        Unfollow(BaseOfferDefinitionProvider());
    }
    /// Stops following the provider.
    void OnDestroy() override
    {
        Unfollow(BaseOfferDefinitionProvider());
        AViewBehaviour::OnDestroy();
    }

    void Follow(const ProviderPtr& provider)
    {
        if (provider)
            provider->StateChanged().AddListener(StateListener());
    }
    void Unfollow(const ProviderPtr& provider)
    {
        if (provider)
            provider->StateChanged().RemoveListener(StateListener());
    }
    std::string Path() const { return Core::ExtensionMethods::TransformExtensions::GetPath(gameObject()); }

private:
    Engine::Signal<>::Callback StateListener()
    {
        return Engine::Signal<>::Callback::Bind(this, &ABaseOfferController<>::OnOfferStateChanged);
    }
};

/// The controller of providers of type TDefProvider whose offers are TOffer.
template <class TDefProvider, class TOffer>
class ABaseOfferController<TDefProvider, TOffer> : public ABaseOfferController<>
{
public:
    /// The availability toggle (may be missing), the provider and the display.
    Engine::Weak<StateControls::Toggle::AToggleableBehaviour> m_OfferAvailableToggle;
    Engine::Ptr<TDefProvider> m_OfferDefinition;
    Engine::Weak<AOfferDisplay<>> m_Display;

    const Engine::Ptr<TDefProvider>& OfferDefinition() const { return m_OfferDefinition; }
    ProviderPtr BaseOfferDefinitionProvider() const override { return m_OfferDefinition; }

    void SetDefinition(const ProviderPtr& provider) override
    {
        if (auto typed = std::dynamic_pointer_cast<TDefProvider>(provider))
        {
            SetDefinition(typed);
            return;
        }
        const std::string typeName = provider ? Engine::TypeName(typeid(*provider)) : std::string();
        VDEBUG_LOG_ERROR("[OfferDisplay] Cannot set Definition of type '" + typeName +
                         "' to controller requiring type '" + Engine::TypeName<TDefProvider>() + "' on '" + Path() +
                         "'");
    }

    /// A provider of a type derived from TDefProvider takes the typed overload.
    template <class P>
    requires std::derived_from<P, TDefProvider>
    void SetDefinition(const Engine::Ptr<P>& provider)
    {
        SetDefinition(Engine::Ptr<TDefProvider>(provider));
    }
    /// Follows the new provider instead of the old one and shows it.
    void SetDefinition(const Engine::Ptr<TDefProvider>& provider)
    {
        Unfollow(m_OfferDefinition);
        m_OfferDefinition = provider;
        RefreshOffer();
        Follow(m_OfferDefinition);
    }

    void RefreshOffer() override
    {
        const auto toggle = m_OfferAvailableToggle.lock();
        if (!m_OfferDefinition)
        {
            if (Engine::IsAlive(toggle))
                toggle->SetState(false);
            return;
        }
        const Engine::Ptr<TOffer> offer = m_OfferDefinition->GetCurrentOffer();
        if (Engine::IsAlive(toggle))
            toggle->SetState(offer && offer->IsAvailable());
        const auto display = m_Display.lock();
        if (!Engine::IsAlive(display))
        {
            VDEBUG_LOG_ERROR("[OfferDisplay] Missing offer display at controller '" + Path() + "'!");
            return;
        }
        display->SetInstance(offer);
    }

    bool HasEnoughCurrencyToBuy() override
    {
        const Engine::Ptr<TOffer> offer = m_OfferDefinition ? m_OfferDefinition->GetCurrentOffer() : nullptr;
        if (!offer)
            return false;
        if (offer->PricingType() != PricingType::VirtualCurrency)
            return true;
        const auto currencies = Core::GlobalManager::AGame::Service<CurrencySystem::ICurrencyManager>();
        const auto price = offer->Price();
        return currencies && currencies->HasEnoughCurrency(price.get());
    }
};

/// The controller over `ABaseOfferDefinitionProvider<TOffer>`.
template <class TOffer>
class ABaseOfferController<TOffer>
    : public ABaseOfferController<Definitions::ABaseOfferDefinitionProvider<TOffer>, TOffer>
{
};

} // namespace Vesk::UniversalOffers::View
