/*
 * Drives the button of a currency exchange display: it listens while the display is shown, and a
 * click passes several checks before the exchange is handed to HandleExchange. A price the player
 * cannot pay goes to HandleNotEnoughCurrency instead.
 */
#include "purchasing/iap/ABaseVCExchangeButton.h"

#include "core/globalmanager/AGame.h"
#include "core/logging/Debug.h"
#include "core/logging/LogHeader.h"
#include "currency/model/ICurrencyManager.h"
#include "platform/scene/GameObject.h"
#include "purchasing/legacy_offers/IOfferManager.h"

namespace Vesk::Purchasing::Display::Buttons
{

namespace
{
using Vesk::Core::GlobalManager::AGame;
}

// Offers only the shortfall: with a price of 100 and 30 held, it asks for 70. Without a pocket or
// an amount in it, the full price is used. Without a price or either service, nothing is shown.
void ABaseVCExchangeButton::DisplayOfferForMissingAmount(const AmountPtr& price)
{
    const auto currencies = AGame::Service<CurrencySystem::ICurrencyManager>();
    const auto offers = AGame::Service<Offers::IOfferManager>();
    if (!price || !currencies || !offers)
        return;
    const auto pocket = currencies->GetCurrencyPocket(price->CurrencyDefinition());
    const auto held = pocket ? pocket->CurrencyAmount() : nullptr;
    offers->DisplayOffer({held ? price->Subtract(*held) : price});
}

void ABaseVCExchangeButton::Awake()
{
    BaseVCExchangeDisplay::Awake();
    // A button that is already set is kept; the search covers this object only and may find none,
    // hence the later checks.
    if (!Button)
        Button = gameObject()->GetComponent<Engine::Button>();
}

void ABaseVCExchangeButton::OnShow()
{
    if (Button)
        Button->onClick().AddListener(Engine::Delegate<void()>::Bind(this, &ABaseVCExchangeButton::OnButtonClicked));
    BaseVCExchangeDisplay::OnShow();
}

void ABaseVCExchangeButton::OnHide()
{
    // The button may have been destroyed before the display hides. The delegate is built from the
    // same object and method as in OnShow, so it compares equal and is removed.
    if (Engine::IsAlive(Button))
        Button->onClick().RemoveListener(Engine::Delegate<void()>::Bind(this, &ABaseVCExchangeButton::OnButtonClicked));
    BaseVCExchangeDisplay::OnHide();
}

void ABaseVCExchangeButton::OnClick()
{
    const std::string header = Core::LogHeader::Of(*this);
    const auto currencies = AGame::Service<CurrencySystem::ICurrencyManager>();
    if (!currencies)
    {
        VDEBUG_LOG_ERROR(header + "OnClick - ICurrencyManager is null");
        return;
    }
    // Comes before the reward checks, so a player short of currency gets that path even when the
    // reward is missing or claimed.
    if (!currencies->HasEnoughCurrency(_price.get()))
    {
        HandleNotEnoughCurrency();
        return;
    }
    if (!_rewardInstance)
        VDEBUG_LOG_WARNING(header + "RewardInstance is null!");
    else if (_rewardInstance->IsClaimed())
        VDEBUG_LOG_WARNING(header + "RewardInstance is already claimed!");
    else if (!CanBeFullyClaimed(_rewardInstance))
        VDEBUG_LOG_WARNING(header + "RewardInstance cannot be fully claimed!");
    else
    {
        HandleExchange(_rewardInstance, _price);
        UpdateGraphic();
    }
}

// Looks at the reward only, not at the price, so an unaffordable exchange stays clickable and
// OnClick can react to the shortfall.
void ABaseVCExchangeButton::UpdateGraphic()
{
    if (Engine::IsAlive(Button))
        Button->SetInteractable(_rewardInstance && !_rewardInstance->IsClaimed());
}

} // namespace Vesk::Purchasing::Display::Buttons
