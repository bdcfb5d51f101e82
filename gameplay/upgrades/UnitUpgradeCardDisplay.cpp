/*
 * Shows one player unit on an upgrade card and sells its next level. DisplayTargetType stores the
 * unit, its configuration record and the price, and the button handler works from those three
 * stored values. A purchase runs in a fixed order: spend the currency, raise the level, announce
 * the upgrade, then draw the card again with the next price. The cheat handlers skip payment and
 * event but end in the same redraw.
 */
#include "gameplay/upgrades/UnitUpgradeCardDisplay.h"

#include <algorithm>
#include <limits>

#include "core/events/IGlobalEventAggregator.h"
#include "core/globalmanager/AGame.h"
#include "core/logging/Debug.h"
#include "core/logging/LogHeader.h"
#include "currency/displays/CurrencyDisplay.h"
#include "currency/model/CurrencyAmount.h"
#include "currency/model/ICurrencyManager.h"
#include "gameplay/currencies/CurrencyGlobalData.h"
#include "gameplay/globaldata/GameplayGlobalData.h"
#include "gameplay/root/UnitUpgradeEvent.h"
#include "gameplay/units/UnitDefinitions.h"
#include "gameplay/units/UnitInstance.h"
#include "gameplay/utils/functions/AFunction.h"
#include "gameplay/utils/functions/FunctionResults.h"
#include "platform/scene/GameObject.h"
#include "platform/text/NumberFormat.h"
#include "platform/ui/Button.h"
#include "platform/ui/RichTextLabel.h"
#include "presentation/visualpresets/VisualPresetBundle.h"
#include "presentation/visualpresets/VisualSwitcherBundle.h"
#include "ui/statecontrols/toggles/AToggleableBehaviour.h"

namespace Cogfront
{

using Vesk::Core::GlobalManager::AGame;

void UnitUpgradeCardDisplay::Awake()
{
    AChildAtomicDisplay::Awake();
    BindButtons(true);
    // The cheat buttons are wired like the upgrade button but start hidden, so something else has
    // to activate them before they can be clicked.
    for (const auto* cheat : {&m_AddLevelCheat, &m_RemoveLevelCheat, &m_Add10LevelsCheat, &m_Remove10LevelsCheat})
        if (Engine::IsAlive(*cheat))
            (*cheat)->gameObject()->SetActive(false);
}

void UnitUpgradeCardDisplay::OnDestroy()
{
    BindButtons(false);
    AChildAtomicDisplay::OnDestroy();
}

// Adds or removes the same five listeners, so the two directions cannot drift apart. The callbacks
// are built anew on each call, which means removal relies on two binds of the same object and
// method comparing equal.
void UnitUpgradeCardDisplay::BindButtons(bool bind)
{
    using Callback = Engine::Signal<>::Callback;
    const auto wire = [bind](const Engine::Ptr<Engine::Button>& button, const Callback& callback) {
        if (!Engine::IsAlive(button))
            return;
        if (bind)
            button->onClick().AddListener(callback);
        else
            button->onClick().RemoveListener(callback);
    };
    wire(m_UpgradeButton, Callback::Bind(this, &UnitUpgradeCardDisplay::OnUpgradeClicked));
    wire(m_AddLevelCheat, Callback::Bind(this, &UnitUpgradeCardDisplay::AddLevelCheat));
    wire(m_RemoveLevelCheat, Callback::Bind(this, &UnitUpgradeCardDisplay::RemoveLevelCheat));
    wire(m_Add10LevelsCheat, Callback::Bind(this, &UnitUpgradeCardDisplay::Add10LevelsCheat));
    wire(m_Remove10LevelsCheat, Callback::Bind(this, &UnitUpgradeCardDisplay::Remove10LevelsCheat));
}

void UnitUpgradeCardDisplay::DisplayTargetType(const Engine::Ptr<UnitInstance>& unit)
{
    _targetType = unit;
    // Cleared before the null check, so a card without a unit keeps neither the record nor the
    // price of the previous one and a click on it does nothing.
    _playerUnitRecord.reset();
    _cost.reset();
    if (!unit)
        return;
    const AUnitDefinition* definition = unit->Definition().get();
    const auto config =
        GameplayGlobalData::HasInstance() ? GameplayGlobalData::Instance()->PlayerUnitsConfig() : nullptr;
    if (config)
        if (const PlayerUnitRecord* record = config->GetRecord(definition))
            _playerUnitRecord = *record;
    if (Engine::IsAlive(m_VisualSwitcherBundle) && definition != nullptr)
        m_VisualSwitcherBundle->ApplyPresets(definition->Visual().get());

    // Level 0 means locked. Such a unit skips the level, damage and health texts below.
    const int32_t level = unit->Level();
    if (Engine::IsAlive(m_LockedToggle))
        m_LockedToggle->SetState(level == 0);
    // The level being bought, not the current one: a locked unit with start level 2 is priced for
    // 2, a unit at level 4 for 5. The click handler moves to the same level, so both have to
    // change together.
    int32_t priceLevel = _playerUnitRecord ? _playerUnitRecord->StartLevel : 1;
    if (level > 0)
    {
        if (Engine::IsAlive(m_LvlText))
            m_LvlText->SetText(m_LvlTextPrefix + std::to_string(level));
        if (definition != nullptr)
        {
            // Damage per second is damage per hit times attacks per second: 5 damage at speed 2
            // shows 10.
            if (Engine::IsAlive(m_DpsText))
                m_DpsText->SetText(
                    Engine::FormatCustom(definition->GetDamageByLevel(level) * definition->AttackSpeed, "0.#"));
            if (Engine::IsAlive(m_HpText))
                m_HpText->SetText(Engine::FormatCustom(definition->GetHealthByLevel(level), "0.#"));
        }
        // The top level has no next step to price.
        priceLevel = level < std::numeric_limits<int32_t>::max() ? level + 1 : level;
    }

    // A unit without a record has no price: its card cannot be paid.
    if (_playerUnitRecord)
        _cost = Vesk::CurrencySystem::CurrencyAmount<>::CreateNew<int32_t>(CurrencyGlobalData::SoftCurrency(),
                                                                           GetUpgradeCost(level == 0, priceLevel));
    if (Engine::IsAlive(m_CostDisplay) && _cost)
        m_CostDisplay->SetAmount(_cost);
    // The missing price is what disables the button, so _cost has to be settled before this point.
    if (Engine::IsAlive(m_UpgradeButton))
        m_UpgradeButton->SetInteractable(_cost != nullptr);
}

int32_t UnitUpgradeCardDisplay::GetUpgradeCost(bool isLocked, int32_t levelForPriceCalculation) const
{
    if (!_playerUnitRecord)
        return 0;
    const PlayerUnitRecord& record = *_playerUnitRecord;
    // Comes before the curve check because a fixed unlock price needs no curve.
    if (isLocked && record.OverrideUnlockCost)
        return record.UnlockCostOverride;
    if (!record.UnitPricingPreset || !record.UnitPricingPreset->Pricing())
    {
        VDEBUG_LOG_ERROR(Vesk::Core::LogHeader::For<UnitUpgradeCardDisplay>() + "The record of '" +
                         (record.UnitDefinition ? record.UnitDefinition->Name() : std::string("null")) +
                         "' has no pricing curve: the price is 0");
        return 0;
    }
    // The curve counts from 0, so the price of level 5 is read at 4 and that of level 1 at 0.
    const float price =
        record.UnitPricingPreset->Pricing()->Evaluate(static_cast<float>(levelForPriceCalculation) - 1.0f);
    return FunctionResults::ToAmount(price, "Upgrade price");
}

void UnitUpgradeCardDisplay::AddLevelsByCheat(int32_t levels)
{
    if (!_targetType)
        return;
    // Added in 64 bits because a level near the 32-bit limit plus 10 would overflow. The clamp
    // then keeps the result in range: level 4 minus 10 gives -6 and becomes 0, which locks the
    // unit.
    const int64_t level = static_cast<int64_t>(_targetType->Level()) + levels;
    _targetType->SetLevel(static_cast<int32_t>(std::clamp<int64_t>(level, 0, std::numeric_limits<int32_t>::max())));
    DisplayTargetType(_targetType);
}

void UnitUpgradeCardDisplay::OnUpgradeClicked()
{
    if (!_targetType || !_cost || !_playerUnitRecord)
        return;
    const int32_t level = _targetType->Level();
    // Checked before anything is spent, so a unit at the top level is not charged for a step it
    // cannot take; it also keeps level + 1 below from overflowing.
    if (level == std::numeric_limits<int32_t>::max())
        return;
    Engine::Ptr<Vesk::CurrencySystem::ICurrencyManager> currencies;
    // Spending is the last condition, after every other reason to stop, so a payment is always
    // followed by the new level.
    if (!AGame::TryGetService(currencies) ||
        !currencies->TrySpendCurrency(*_cost, Vesk::Saving::Dirty::DirtyFlag::OnEndOfFrame))
        return;
    // Keeps the paid amount for the event, since _cost is replaced whenever the card is drawn
    // again, even if a listener causes that.
    const auto spent = _cost;
    const int32_t newLevel = level == 0 ? _playerUnitRecord->StartLevel : level + 1;
    _targetType->SetLevel(newLevel);
    // Without an aggregator the upgrade still counts and only the announcement is skipped.
    if (const auto& events = AGame::GlobalEventAggregator())
    {
        // A unit without a definition is reported with an empty identifier.
        const auto& definition = _targetType->Definition();
        UnitUpgradeEvent upgrade(definition ? definition->AnalyticsID() : std::string(), newLevel, spent);
        events->Trigger(upgrade);
    }
    DisplayTargetType(_targetType);
}

} // namespace Cogfront
