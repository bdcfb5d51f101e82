#pragma once

#include <cstdint>

#include "currency/model/CurrencyAmount.h"
#include "gameplay/talents/TalentState.h"
#include "platform/object/Object.h"
#include "platform/signals/Signal.h"
#include "view/views/AViewBehaviour.h"

namespace Engine
{
class Button;
class RichTextLabel;
} // namespace Engine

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

/// One chain position in the talents list: its talent's look, the change it brings, its state and its purchase
/// button. The button is usable only on the position the talent manager would buy next, so no other row can spend.
class TalentDisplayItem : public Vesk::View::AViewBehaviour
{
public:
    /// Shows `entry` at position `index` in `state` for `cost`; stops after storing an entry without a talent.
    void SetData(const TalentEntryData& entry, int32_t index, TalentState state,
                 const Engine::Ptr<Vesk::CurrencySystem::CurrencyAmountInt>& cost);
    const TalentEntryData& TalentEntry() const { return _talentEntry; }
    /// The purchase button's button.
    Engine::Ptr<Engine::Button> PurchaseButton() const;

    void SetVisual(Engine::Ptr<Vesk::VisualPresets::VisualSwitcherBundle> visual) { m_Visual = std::move(visual); }
    void SetModifierValue(Engine::Ptr<Engine::RichTextLabel> text) { m_ModifierValue = std::move(text); }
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

    /// The name of `state` as the state preset knows it ("Locked", "Purchasable", "Purchased").
    static const char* StateName(TalentState state);

private:
    void OnPurchaseSuccess();

    Engine::Ptr<Vesk::VisualPresets::VisualSwitcherBundle> m_Visual;
    Engine::Ptr<Engine::RichTextLabel> m_ModifierValue;
    Engine::Ptr<Vesk::StateControls::StateChange::AMultiStateBehaviour> m_TalentStatePreset;
    Engine::Ptr<Vesk::CurrencySystem::View::PurchaseWithCurrencyButton> m_CurrencyDisplay;
    Engine::Ptr<Vesk::StateControls::Toggle::AToggleableBehaviour> m_HasEnoughCurrencyToggle;
    TalentEntryData _talentEntry;
    Engine::Signal<>::Callback _onPurchaseSuccess =
        Engine::Signal<>::Callback::Bind(this, &TalentDisplayItem::OnPurchaseSuccess);
    bool _listening = false;
};

} // namespace Cogfront
