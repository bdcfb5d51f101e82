#pragma once

#include <cstdint>

#include "currency/model/CurrencyAmount.h"
#include "gameplay/talents/TalentState.h"
#include "platform/object/Object.h"
#include "platform/signals/Signal.h"
#include "platform/ui/events/EventInterfaces.h"
#include "view/views/AViewBehaviour.h"

namespace Engine
{
class Button;
class GameObject;
class RichTextLabel;
} // namespace Engine

namespace Entities::InfoBubbles::VisualInfoBubble
{
class VisualInfoBubbleButton;
} // namespace Entities::InfoBubbles::VisualInfoBubble

namespace Vesk::CurrencySystem::View
{
class PurchaseWithCurrencyButton;
} // namespace Vesk::CurrencySystem::View

namespace Vesk::StateControls::StateChange
{
class AMultiStateBehaviour;
} // namespace Vesk::StateControls::StateChange

namespace Vesk::StateControls::Toggle
{
class AToggleableBehaviour;
} // namespace Vesk::StateControls::Toggle

namespace Vesk::VisualPresets
{
class VisualSwitcherBundle;
} // namespace Vesk::VisualPresets

namespace Cogfront
{

/// One chain position in the talents list: its talent's look, the change it brings, an info bubble in the talent's
/// look, its state and its purchase button. The button is usable only on the position the talent manager would buy
/// next, so no other row can spend. Tapping its own purchase button keeps the item selected.
class TalentDisplayItem : public Vesk::View::AViewBehaviour,
                          public Engine::IDeselectHandler,
                          public Engine::IPointerClickHandler
{
public:
    using BubbleButton = Entities::InfoBubbles::VisualInfoBubble::VisualInfoBubbleButton;

    /// Shows `entry` at position `index` in `state` for `cost`; stops after storing an entry without a talent.
    void SetData(const TalentEntryData& entry, int32_t index, TalentState state,
                 const Engine::Ptr<Vesk::CurrencySystem::CurrencyAmountInt>& cost);
    const TalentEntryData& TalentEntry() const { return _talentEntry; }
    /// The purchase button's button.
    Engine::Ptr<Engine::Button> PurchaseButton() const;

    void SetVisual(Engine::Ptr<Vesk::VisualPresets::VisualSwitcherBundle> visual) { m_Visual = std::move(visual); }
    void SetModifierValue(Engine::Ptr<Engine::RichTextLabel> text) { m_ModifierValue = std::move(text); }
    void SetInfoBubbleRoot(Engine::Ptr<Engine::GameObject> root) { m_InfoBubbleRoot = std::move(root); }
    const Engine::Ptr<BubbleButton>& BubbleButtonComponent() const { return m_BubbleButton; }
    void SetBubbleButton(Engine::Ptr<BubbleButton> button) { m_BubbleButton = std::move(button); }
    void SetLockIcon(Engine::Ptr<Engine::GameObject> icon) { m_LockIcon = std::move(icon); }
    void SetTalentStatePreset(Engine::Ptr<Vesk::StateControls::StateChange::AMultiStateBehaviour> preset)
    {
        m_TalentStatePreset = std::move(preset);
    }
    void SetCurrencyDisplay(Engine::Ptr<Vesk::CurrencySystem::View::PurchaseWithCurrencyButton> button)
    {
        m_CurrencyDisplay = std::move(button);
    }
    void SetHasEnoughCurrencyToggle(Engine::Ptr<Vesk::StateControls::Toggle::AToggleableBehaviour> toggle)
    {
        m_HasEnoughCurrencyToggle = std::move(toggle);
    }

    /// A press on the purchase button or inside it selects the item again at the end of the frame.
    void OnDeselect(Engine::BaseEventData& eventData) override;
    /// Nothing: the item reacts to its buttons only.
    void OnPointerClick(Engine::PointerEventData& eventData) override;

    /// The name of `state` as the state preset knows it ("Locked", "Purchasable", "Purchased").
    static const char* StateName(TalentState state);

private:
    void OnPurchaseSuccess();

    Engine::Ptr<Vesk::VisualPresets::VisualSwitcherBundle> m_Visual;
    Engine::Ptr<Engine::GameObject> m_InfoBubbleRoot;
    Engine::Ptr<Engine::RichTextLabel> m_ModifierValue;
    Engine::Ptr<BubbleButton> m_BubbleButton;
    Engine::Ptr<Engine::GameObject> m_LockIcon;
    Engine::Ptr<Vesk::StateControls::StateChange::AMultiStateBehaviour> m_TalentStatePreset;
    Engine::Ptr<Vesk::CurrencySystem::View::PurchaseWithCurrencyButton> m_CurrencyDisplay;
    Engine::Ptr<Vesk::StateControls::Toggle::AToggleableBehaviour> m_HasEnoughCurrencyToggle;
    TalentEntryData _talentEntry;
    Engine::Signal<>::Callback _onPurchaseSuccess =
        Engine::Signal<>::Callback::Bind(this, &TalentDisplayItem::OnPurchaseSuccess);
    bool _listening = false;
};

} // namespace Cogfront
