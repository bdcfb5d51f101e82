#pragma once

#include <string>

#include "core/globalmanager/AGame.h"
#include "core/logging/Debug.h"
#include "platform/signals/Signal.h"
#include "purchasing/offers/AOfferHandler.h"
#include "purchasing/offers/OfferManager.h"
#include "view/views/AViewBehaviour.h"

namespace Engine
{
class Button;
class Text;
} // namespace Engine

namespace Vesk::CurrencySystem::View
{
class CurrencyDisplay;
} // namespace Vesk::CurrencySystem::View

namespace Vesk::StateControls::StateChange
{
class AMultiStateBehaviour;
} // namespace Vesk::StateControls::StateChange

namespace Vesk::StateControls::Toggle
{
class AToggleableBehaviour;
} // namespace Vesk::StateControls::Toggle

namespace Vesk::UniversalOffers::View
{

class AdvertDisplay;
class ProductPriceDisplay;

/// `AOfferDisplay<>` is the untyped base of offer displays, `AOfferDisplay<TOffer>` the display of one offer type.
template <class... T> class AOfferDisplay;

/// Shows one offer (availability and the price of its price type) and starts its purchase when its button is
/// pressed.
template <> class AOfferDisplay<> : public Vesk::View::AViewBehaviour
{
public:
    using OfferPtr = Engine::Ptr<IBaseOffer>;
    using ContextPtr = Engine::Ptr<PurchaseContext>;

    /// The location passed to purchases ("_LocationID").
    const std::string& LocationID() const { return m_LocationID; }
    void SetLocationID(std::string locationID) { m_LocationID = std::move(locationID); }
    /// The button that buys the offer; its click is bound at creation.
    Engine::Ptr<Engine::Button> PurchaseButton() const { return m_PurchaseButton.lock(); }
    void SetPurchaseButton(const Engine::Ptr<Engine::Button>& button) { m_PurchaseButton = button; }
    /// Raised with the context of each purchase attempt's answer.
    Engine::Signal<ContextPtr>& SignalPurchaseResult() { return _signalPurchaseResult; }

    /// The offer shown; none when none is.
    virtual OfferPtr BaseOffer() const = 0;
    /// Shows the offer when it is of the display's type; otherwise logs and keeps what it showed.
    virtual void SetInstance(const OfferPtr& offer) = 0;
    /// Applies the offer's availability and price.
    virtual void RefreshVisual();
    /// Starts the purchase of the offer shown.
    virtual void OnPurchaseButtonClicked() = 0;

    /// Reads "_LocationID".
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

    /// The availability toggle, the price displays of each price type and the price-type visual; each may be
    /// missing.
    Engine::Weak<StateControls::Toggle::AToggleableBehaviour> m_AvailableToggle;
    Engine::Weak<CurrencySystem::View::CurrencyDisplay> m_CurrencyPriceDisplay;
    Engine::Weak<ProductPriceDisplay> m_ProductPriceDisplay;
    Engine::Weak<AdvertDisplay> m_AdvertPriceDisplay;
    Engine::Weak<Engine::Text> m_VariablePriceDisplay;
    Engine::Weak<StateControls::StateChange::AMultiStateBehaviour> m_PriceTypeState;

protected:
    /// Binds the purchase button's click.
    void Awake() override;
    /// Unbinds it.
    void OnDestroy() override;
    /// Refreshes the visual.
    void OnShow() override;

    /// The display's transform path, for messages.
    std::string Path() const;

    std::string m_LocationID;
    Engine::Weak<Engine::Button> m_PurchaseButton;

private:
    Engine::Signal<>::Callback ClickListener();

    Engine::Signal<ContextPtr> _signalPurchaseResult;
    Engine::Weak<Engine::Button> _boundButton;
};

/// The display of offers that are TOffer; it buys them through the offer manager's handler of TOffer and refreshes
/// whenever that handler's state changes while shown.
template <class TOffer> class AOfferDisplay<TOffer> : public AOfferDisplay<>
{
public:
    using HandlerPtr = Engine::Ptr<Handlers::AOfferHandler<TOffer>>;

    /// The offer shown.
    const Engine::Ptr<TOffer>& OfferInstance() const { return _offerInstance; }
    /// The handler that buys it; none until one was found.
    const HandlerPtr& Handler() const { return _handler; }
    /// Raised after an attempt that was accepted (started, for store and advert prices) or succeeded.
    Engine::Signal<>& OnPurchaseSucceeded() { return _onPurchaseSucceeded; }

    OfferPtr BaseOffer() const override { return _offerInstance; }

    void SetInstance(const OfferPtr& offer) override
    {
        if (auto typed = std::dynamic_pointer_cast<TOffer>(offer))
        {
            SetInstance(typed);
            return;
        }
        const std::string typeName = offer ? Engine::TypeName(typeid(*offer)) : std::string();
        VDEBUG_LOG_ERROR("[OfferDisplay] Cannot set Instance of type '" + typeName + "' to display requiring type '" +
                         Engine::TypeName<TOffer>() + "' on '" + Path() + "'");
    }

    /// Shows the offer and looks up its handler (an offer of no price type keeps the handler it had).
    void SetInstance(const Engine::Ptr<TOffer>& offer)
    {
        _offerInstance = offer;
        Engine::Ptr<OfferManager> manager;
        if (offer && offer->PricingType() != PricingType::Undefined && Core::GlobalManager::AGame::HasInstance())
        {
            HandlerPtr found;
            if (Core::GlobalManager::AGame::TryGetService(manager) &&
                manager->template TryGetPurchaseHandler<TOffer>(offer, found))
            {
                Unfollow();
                _handler = found;
                if (IsVisible())
                    Follow();
            }
            else
                VDEBUG_LOG_ERROR("[Offer Display] Cannot find purchase handler for offer '" + offer->OfferID() +
                                 "' on '" + Path() + "'");
        }
        RefreshVisual();
    }

    void OnPurchaseButtonClicked() override
    {
        if (!_offerInstance || !_handler)
            return;
        auto context = Engine::MakeObject<PurchaseContext>(m_LocationID, SharedAs<AOfferDisplay<>>());
        _handler->TryPurchaseOffer(_offerInstance, context,
                                   [this](const ContextPtr& result) { OnPurchaseResult(result); });
    }

protected:
    /// Refreshes the visual.
    virtual void OnHandlerStateChanged() { RefreshVisual(); }
    /// Passes the answer on; an answer that did not fail also raises OnPurchaseSucceeded.
    virtual void OnPurchaseResult(const ContextPtr& context)
    {
        SignalPurchaseResult().Dispatch(context);
        if (context && !context->HasFailed())
            _onPurchaseSucceeded.Dispatch();
    }

    void OnShow() override
    {
        AOfferDisplay<>::OnShow();
        Follow();
    }
    void OnHide() override
    {
        AOfferDisplay<>::OnHide();
        Unfollow();
    }

private:
    void Follow()
    {
        if (_handler)
            _handler->StateChangedSignal().AddListener(StateListener());
    }
    void Unfollow()
    {
        if (_handler)
            _handler->StateChangedSignal().RemoveListener(StateListener());
    }
    Engine::Signal<>::Callback StateListener()
    {
        return Engine::Signal<>::Callback::Bind(this, &AOfferDisplay::OnHandlerStateChanged);
    }

    Engine::Ptr<TOffer> _offerInstance;
    HandlerPtr _handler;
    Engine::Signal<> _onPurchaseSucceeded;
};

} // namespace Vesk::UniversalOffers::View
