/*
 * Turns a click on an offer view into a currency exchange. OnClick compares the balance with the
 * shown price and goes either to HandleHasEnoughCurrency or to the offer for the missing amount.
 * The first path makes sure an instance exists, checks that its reward can be claimed, and then
 * lets HandleExchange pay and grant. A successful exchange raises the consumed event. The click
 * listener sits on one button at a time, tracked in _listenedButton.
 */
#include "purchasing/iap/VCOfferExchangeButton.h"

#include "core/globalmanager/AGame.h"
#include "core/logging/Debug.h"
#include "core/logging/LogHeader.h"
#include "currency/model/ICurrencyManager.h"
#include "platform/assets/AssetLoadContext.h"
#include "platform/scene/GameObject.h"
#include "purchasing/iap/ABaseVCExchangeButton.h"
#include "rewards/currency/IGlobalCurrencyClaimer.h"
#include "view/windows/WindowDefinition.h"
#include "view/windows/WindowManager.h"

namespace Vesk::Purchasing::Display::Buttons
{

namespace
{
using Vesk::Core::GlobalManager::AGame;
using Vesk::Rewards::CurrencyRewards::IGlobalCurrencyClaimer;
} // namespace

void AVCOfferExchangeButton::Awake()
{
    VCOfferExchangeDisplay::Awake();
    if (!Button)
        Button = gameObject()->GetComponent<Engine::Button>();
}

void AVCOfferExchangeButton::OnShow()
{
    // Passes Button back through SetClickedButton, because a call made while the view is hidden
    // only stores the button and adds no listener.
    SetClickedButton(Button);
    VCOfferExchangeDisplay::OnShow();
}

void AVCOfferExchangeButton::OnHide()
{
    // Uses _listenedButton, not Button, because the public Button field can be reassigned without
    // moving the listener.
    if (Engine::IsAlive(_listenedButton))
        _listenedButton->onClick().RemoveListener(
            Engine::Delegate<void()>::Bind(this, &AVCOfferExchangeButton::OnButtonClicked));
    // Without this reset, showing the same button again would look already hooked up and
    // SetClickedButton would return early.
    _listenedButton = nullptr;
    VCOfferExchangeDisplay::OnHide();
}

void AVCOfferExchangeButton::SetClickedButton(Engine::Ptr<Engine::Button> button)
{
    Button = std::move(button);
    // The second test keeps the listener from being added twice to the same button.
    if (!IsVisible() || _listenedButton == Button)
        return;
    const auto listener = Engine::Delegate<void()>::Bind(this, &AVCOfferExchangeButton::OnButtonClicked);
    if (Engine::IsAlive(_listenedButton))
        _listenedButton->onClick().RemoveListener(listener);
    _listenedButton = Button;
    if (_listenedButton)
        _listenedButton->onClick().AddListener(listener);
}

void AVCOfferExchangeButton::UpdatePriceGraphic()
{
    if (Free && _price && _price->IsFree())
        SetClickedButton(Free);
    VCOfferExchangeDisplay::UpdatePriceGraphic();
}

void AVCOfferExchangeButton::UpdateOffer()
{
    // The base call comes first because it may look up the definition or create the instance that
    // the test below relies on.
    VCOfferExchangeDisplay::UpdateOffer();
    if (Engine::IsAlive(Button))
        Button->SetInteractable(_offerDefinition != nullptr || _offerInstance != nullptr);
}

void AVCOfferExchangeButton::OnClick()
{
    const auto currencies = AGame::Service<CurrencySystem::ICurrencyManager>();
    if (!currencies)
    {
        VDEBUG_LOG_ERROR(Core::LogHeader::Of(*this) + "OnClick - ICurrencyManager is null");
        return;
    }
    if (currencies->HasEnoughCurrency(_price.get()))
        HandleHasEnoughCurrency();
    else
        HandleNotEnoughCurrency();
}

void AVCOfferExchangeButton::HandleHasEnoughCurrency()
{
    // When only the definition was shown, no instance exists until this click.
    if (!_offerInstance && _offerDefinition)
        VCOfferExchangeDisplay::CreateOfferInstance();
    if (!_offerInstance)
    {
        VDEBUG_LOG_WARNING(Core::LogHeader::Of(*this) + "RewardInstance is null!");
        return;
    }
    if (!CanBeFullyClaimed(_offerInstance->RewardInstance()))
        VDEBUG_LOG_WARNING(Core::LogHeader::Of(*this) + "RewardInstance cannot be fully claimed!");
    else if (HandleExchange(_offerDefinition, _offerInstance))
        OnOfferConsumed();
    // An instance made from a definition serves one attempt, whether or not it succeeded, so the
    // next one starts with a new instance. An instance set without a definition is kept.
    if (_offerDefinition)
    {
        _offerInstance = nullptr;
        if (CreateAndShowInstance)
            UpdateOffer();
    }
}

void AVCOfferExchangeButton::HandleNotEnoughCurrency() { ABaseVCExchangeButton::DisplayOfferForMissingAmount(_price); }

void AVCOfferExchangeButton::OnOfferConsumed()
{
    // This class is not an IOfferConsumer itself; the cast finds the interface on a derived class
    // that adds it, as VCOfferExchangeButton does, and gives null otherwise.
    _onOfferConsumedEvent.Dispatch(dynamic_cast<IOfferConsumer*>(this), OfferConsumedArgs(ExchangeOfferID()));
}

bool VCOfferExchangeButton::CanBeFullyClaimed(const Engine::Ptr<Rewards::Interface::IRewardInstance>& rewardInstance)
{
    const auto claimer = AGame::Service<IGlobalCurrencyClaimer>();
    if (!claimer)
    {
        VDEBUG_LOG_ERROR(Core::LogHeader::Of(*this) + "OnClick - IGlobalCurrencyClaimer is null");
        // Without a claimer the answer is no, which stops the exchange before any currency is
        // spent.
        return false;
    }
    return claimer->CanBeFullyClaimed(rewardInstance);
}

bool VCOfferExchangeButton::HandleExchange(const DefinitionPtr& offerDefinition, const InstancePtr& offerInstance)
{
    const std::string header = Core::LogHeader::Of(*this);
    const auto currencies = AGame::Service<CurrencySystem::ICurrencyManager>();
    const auto claimer = AGame::Service<IGlobalCurrencyClaimer>();
    // The instance's own price takes precedence; the definition's is used only when the instance
    // has none.
    const auto price = offerInstance->GetPrice() ? offerInstance->GetPrice()
                                                 : (offerDefinition ? offerDefinition->GetPrice() : nullptr);
    // Checked before spending, so returning here leaves the balance untouched.
    if (!currencies || !claimer || !price)
        return false;
    // The reward is granted only once the price is paid, and the price comes back when the grant fails.
    if (!currencies->TrySpendCurrency(*price, Saving::Dirty::DirtyFlag::OnEndOfFrame))
    {
        VDEBUG_LOG_WARNING(header + "Unable to pay for '" + offerInstance->OfferID() + "'");
        return false;
    }
    const auto reward = offerInstance->RewardInstance();
    const auto windows = AGame::Service<View::WindowManager>();
    bool claimed = false;
    // The silent claim needs all three: the flag, a window definition and the window manager. If
    // one is missing, the claimer's own TryClaim runs instead. The window opens only after a
    // successful claim, because it receives the updated currencies.
    if (OpenClaimWindow && ClaimWindowDefinition && windows)
    {
        Engine::Ptr<IGlobalCurrencyClaimer::UpdateList> updatedCurrencies;
        claimed = claimer->TryClaimSilently(reward, false, updatedCurrencies);
        if (claimed)
            windows->OpenWindowOnRoot(ClaimWindowDefinition, Engine::Any(updatedCurrencies));
    }
    else
        claimed = claimer->TryClaim(reward);
    if (!claimed)
    {
        // Returns the same price object's amount that was spent: with a price of 100, a failed
        // claim takes 100 and then adds 100.
        currencies->AddCurrency(*price, Saving::Dirty::DirtyFlag::OnEndOfFrame);
        VDEBUG_LOG_ERROR(header + "Unable to claim '" + offerInstance->OfferID() + "'; the price was given back");
    }
    return claimed;
}

void VCOfferExchangeButton::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    AVCOfferExchangeButton::ReadFields(fields, context);
    context.Read(fields, "OpenClaimWindow", OpenClaimWindow);
    context.ReadReference(fields, "ClaimWindowDefinition", ClaimWindowDefinition);
}

} // namespace Vesk::Purchasing::Display::Buttons
