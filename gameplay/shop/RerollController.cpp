/*
 * Runs the shop's reroll button: checks that a reroll is allowed, charges for it once the free
 * ones are used up, announces it and has the shop roll again. One counter of rerolls, compared
 * with the modifiable number of free rerolls, decides both the charge and what the cost display
 * shows. Awake connects the button and the modifier manager; Start finds the currency manager and
 * resets the counter. Reset starts the count again, and with it the price.
 */
#include "gameplay/shop/RerollController.h"

#include <algorithm>

#include "core/events/IGlobalEventAggregator.h"
#include "core/globalmanager/AGame.h"
#include "core/logging/Debug.h"
#include "core/logging/LogHeader.h"
#include "currency/model/CurrencyAmount.h"
#include "currency/model/ICurrencyManager.h"
#include "gameplay/currencies/CurrencyGlobalData.h"
#include "gameplay/level/LevelManager.h"
#include "gameplay/root/ShopRerollEvent.h"
#include "gameplay/shop/GearShopController.h"
#include "gameplay/shop/RerollCostDisplayView.h"
#include "platform/ui/Button.h"
#include "progression/modifiers/ModifierManager.h"

namespace Cogfront
{

using Vesk::Core::LogHeader;
using Vesk::Core::GlobalManager::AGame;

// The two costs take effect at the next price calculation, but the free reroll count reaches its
// modifiable variable through Reset, so a later change needs another Reset.
void RerollController::SetCosts(int32_t baseCost, int32_t costIncrease, int32_t baseFreeRerollCount)
{
    m_BaseCost = baseCost;
    m_CostIncrease = costIncrease;
    m_BaseFreeRerollCount = baseFreeRerollCount;
}

void RerollController::SetSceneReferences(Engine::Ptr<GearShopController> shopController,
                                          Engine::Ptr<Engine::Button> rerollButton,
                                          Engine::Ptr<RerollCostDisplayView> rerollCostDisplay)
{
    m_ShopController = std::move(shopController);
    m_RerollButton = std::move(rerollButton);
    m_RerollCostDisplay = std::move(rerollCostDisplay);
}

void RerollController::Awake()
{
    if (Engine::IsAlive(m_RerollButton))
    {
        // The button may outlive the controller.
        m_RerollButton->onClick().AddListener([weak = Engine::Weak<RerollController>(SharedAs<RerollController>())] {
            // The weak reference keeps the listener from owning the controller, and the alive
            // check also covers one that is destroyed but still referenced elsewhere.
            if (const auto self = weak.lock(); Engine::IsAlive(self))
                self->TryReroll();
        });
    }
    Engine::Ptr<Vesk::Modifiers::ModifierManager> modifiers;
    AGame::TryGetService(modifiers);
    _modifierManager = modifiers;
    if (modifiers != nullptr)
        modifiers->AddReceiver(SharedAs<Vesk::Modifiers::IModifierReceiver>());
}

void RerollController::OnDestroy()
{
    if (const auto modifiers = _modifierManager.lock())
        modifiers->RemoveReceiver(SharedAs<Vesk::Modifiers::IModifierReceiver>());
}

void RerollController::Start()
{
    Engine::Ptr<Vesk::CurrencySystem::ICurrencyManager> currencies;
    // Without a currency manager, free rerolls still work; paid ones are refused in TryReroll.
    if (!AGame::TryGetService(currencies))
        VDEBUG_LOG_ERROR(LogHeader::For<RerollController>() + "Currency manager not found");
    _currencyManager = currencies;
    Reset();
}

Engine::Ptr<Vesk::CurrencySystem::CurrencyAmountInt> RerollController::CurrentCost() const
{
    // The first paid reroll costs the base price. With base 10, increase 5 and 2 free rerolls, a
    // count of 2 gives 10, 3 gives 15 and 4 gives 20. The clamp at 0 keeps the price from falling
    // below the base while free rerolls remain.
    const int32_t paidRerolls = std::max(0, _rerollCount - _freeReroll.CurrentValue());
    return Engine::MakeObject<Vesk::CurrencySystem::CurrencyAmountInt>(CurrencyGlobalData::RunCoins(),
                                                                       m_BaseCost + paidRerolls * m_CostIncrease);
}

bool RerollController::TryReroll()
{
    // Outside its build phase the shop is empty on purpose: a roll would stock it and charge for offers that are
    // cleared again.
    if (!Engine::IsAlive(m_ShopController) || !m_ShopController->IsInBuildPhase())
        return false;

    // Stays null for a free reroll, and the event carries that null on to its receivers.
    Engine::Ptr<Vesk::CurrencySystem::ICurrencyAmount<>> spent;
    if (_rerollCount >= _freeReroll.CurrentValue())
    {
        const auto currencies = _currencyManager.lock();
        if (currencies == nullptr ||
            !currencies->TrySpendCurrency(*CurrentCost(), Vesk::Saving::Dirty::DirtyFlag::OnEndOfFrame))
            return false;
        // The counter has not moved since the payment, so this is the same amount that was
        // charged. Increasing it earlier would report the next price instead.
        spent = CurrentCost();
    }

    Engine::Ptr<LevelManager> levelManager;
    AGame::TryGetService(levelManager);
    // The event and the signal go out before the counter rises and the slots are refilled, so
    // listeners that run at once still see the old offers.
    AGame::GlobalEventAggregator()->Trigger(
        ShopRerollEvent(levelManager != nullptr ? levelManager->CurrentLevelInstance() : nullptr, spent));
    _onRerollSignal.Dispatch();
    // Must come before the display update, which shows the price or the free rerolls left for the
    // next attempt.
    ++_rerollCount;
    m_ShopController->ClearAndGenerateShopItems();
    UpdateDisplay();
    return true;
}

// Sets the base value of the free rerolls rather than the current one, so registered modifiers can
// still apply on top of it.
void RerollController::Reset()
{
    _rerollCount = 0;
    _freeReroll.SetBaseValue(m_BaseFreeRerollCount);
    UpdateDisplay();
}

void RerollController::UpdateDisplay()
{
    if (!Engine::IsAlive(m_RerollCostDisplay))
        return;
    // The same comparison as in TryReroll, so the display shows a price exactly when the next
    // reroll would be charged. The two must change together.
    if (_rerollCount >= _freeReroll.CurrentValue())
        m_RerollCostDisplay->SetCoinCost(CurrentCost());
    else
        m_RerollCostDisplay->SetFreeReroll(std::max(0, _freeReroll.CurrentValue() - _rerollCount));
}

Engine::Seq<Vesk::Modifiers::AModifiableVariable*> RerollController::GetAllModifiableVariables()
{
    // Hands out a pointer to a member, which is valid only while this controller exists; OnDestroy
    // therefore removes the receiver.
    return Engine::Seq<Vesk::Modifiers::AModifiableVariable*>::Of({&_freeReroll});
}

} // namespace Cogfront
