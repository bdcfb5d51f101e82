/*
 * Shows one talent position and turns a successful payment into an upgrade. SetData stores the
 * entry, refreshes the visual parts that are present and decides whether the purchase button may
 * be used. The button takes the payment itself and then signals OnPurchaseSuccess, which passes
 * the stored entry's talent to the manager. The item therefore has to hold the entry currently on
 * display whenever its button is usable.
 */
#include "gameplay/talents/views/TalentDisplayItem.h"

#include "core/extensions/MonoBehaviourExtensions.h"
#include "core/globalmanager/AGame.h"
#include "currency/displays/PurchaseWithCurrencyButton.h"
#include "currency/model/ICurrencyManager.h"
#include "gameplay/talents/TalentDefinition.h"
#include "gameplay/talents/TalentManager.h"
#include "meta/api/VisualInfoBubbleButton.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/events/EventSystem.h"
#include "platform/ui/events/PointerEventData.h"
#include "platform/ui/RichTextLabel.h"
#include "presentation/visualpresets/VisualPresetBundle.h"
#include "presentation/visualpresets/VisualSwitcherBundle.h"
#include "ui/statecontrols/AMultiStateBehaviour.h"
#include "ui/statecontrols/toggles/AToggleableBehaviour.h"

namespace Cogfront
{

using Vesk::Core::GlobalManager::AGame;

const char* TalentDisplayItem::StateName(TalentState state)
{
    switch (state)
    {
    case TalentState::Purchasable:
        return "Purchasable";
    case TalentState::Purchased:
        return "Purchased";
    // Shares the final return with values outside the enumeration, so an unexpected state reads as
    // locked.
    case TalentState::Locked:
        break;
    }
    return "Locked";
}

// Null when there is no live currency display, so callers check the result.
Engine::Ptr<Engine::Button> TalentDisplayItem::PurchaseButton() const
{
    return Engine::IsAlive(m_CurrencyDisplay) ? m_CurrencyDisplay->PurchaseButton() : nullptr;
}

void TalentDisplayItem::SetData(const TalentEntryData& entry, int32_t index, TalentState state,
                                const Engine::Ptr<Vesk::CurrencySystem::CurrencyAmountInt>& cost)
{
    // Stored before anything else because OnPurchaseSuccess reads the talent from here, long after
    // this call has ended.
    _talentEntry = entry;
    if (!entry.TalentDefinition)
        return;
    const TalentDefinition& talent = *entry.TalentDefinition;
    if (Engine::IsAlive(m_Visual))
        m_Visual->ApplyPresets(talent.Visual().get());
    if (Engine::IsAlive(m_ModifierValue))
        m_ModifierValue->SetText(talent.GetModifierChangeLocalized(entry.Level));
    if (Engine::IsAlive(m_BubbleButton))
        m_BubbleButton->SetDynamicAdditiveVisual(talent.Visual());

    const auto manager = AGame::Service<TalentManager>();
    // The button spends before the manager is asked, so only the position the manager buys next may spend.
    const bool buyable = state == TalentState::Purchasable && manager && index == manager->CurrentTalentLevel() &&
                         manager->CanUpgradeTalent(entry.TalentDefinition.get());
    if (Engine::IsAlive(m_CurrencyDisplay))
    {
        m_CurrencyDisplay->SetPurchaseCost(cost);
        // SetData runs again each time the row is reused. Without the flag the listener would pile
        // up, and one payment would ask for several upgrades.
        if (!_listening)
            m_CurrencyDisplay->SignalOnPurchaseSuccess().AddListener(_onPurchaseSuccess);
        _listening = true;
        if (const auto button = m_CurrencyDisplay->PurchaseButton())
            button->SetInteractable(buyable);
    }
    if (Engine::IsAlive(m_HasEnoughCurrencyToggle))
    {
        Engine::Ptr<Vesk::CurrencySystem::ICurrencyManager> currencies;
        // A missing cost or currency manager counts as not enough. The order matters: the service
        // lookup fills the pointer that the next operand uses.
        const bool enough =
            cost && AGame::TryGetService(currencies) &&
            currencies->HasEnoughCurrency(static_cast<const Vesk::CurrencySystem::ICurrencyAmount<>*>(cost.get()));
        // Looks at state and funds only, not at the place in the chain, so it can be on while the
        // button is disabled.
        m_HasEnoughCurrencyToggle->SetState(state == TalentState::Purchasable && enough);
    }
    if (Engine::IsAlive(m_TalentStatePreset))
        m_TalentStatePreset->ApplyState(std::string(StateName(state)));
}

// Restores the selection only when a pointer press on the purchase button took it away. Other
// event data fails the cast, and a press elsewhere fails the hierarchy test; in both cases the
// item stays deselected.
void TalentDisplayItem::OnDeselect(Engine::BaseEventData& eventData)
{
    const auto* pointer = dynamic_cast<const Engine::PointerEventData*>(&eventData);
    const auto button = PurchaseButton();
    if (pointer == nullptr || !Engine::IsAlive(button))
        return;
    const auto pressed = pointer->pointerCurrentRaycast().gameObject.lock();
    if (!Engine::IsAlive(pressed) || !pressed->transform()->IsChildOf(button->transform()))
        return;
    // The button takes the selection in this frame; it comes back once the frame is over.
    const Engine::Weak<TalentDisplayItem> weak = SharedAs<TalentDisplayItem>();
    Vesk::Core::ExtensionMethods::MonoBehaviourExtensions::InvokeOnEndOfFrame(SharedAs<TalentDisplayItem>(), [weak] {
        const auto item = weak.lock();
        // Item and event system are looked up when the callback runs, since either may have gone
        // by the end of the frame.
        const auto events = Engine::EventSystem::current();
        if (Engine::IsAlive(item) && events)
            events->SetSelectedGameObject(item->gameObject());
    });
}

void TalentDisplayItem::OnPointerClick(Engine::PointerEventData& eventData) { static_cast<void>(eventData); }

// The cost is already paid at this point, so this step only requests the upgrade.
void TalentDisplayItem::OnPurchaseSuccess()
{
    if (const auto manager = AGame::Service<TalentManager>(); manager && _talentEntry.TalentDefinition)
        manager->UpgradeTalent(_talentEntry.TalentDefinition);
}

} // namespace Cogfront
