#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "currency/model/ICurrencyAmount.h"
#include "gameplay/units/PlayerUnitsConfig.h"
#include "platform/object/Object.h"
#include "platform/signals/Signal.h"
#include "ui/widgets/atomicdisplays/AChildAtomicDisplay.h"

namespace Engine
{
class Button;
class RichTextLabel;
} // namespace Engine

namespace Vesk::CurrencySystem::View
{
class CurrencyDisplay;
} // namespace Vesk::CurrencySystem::View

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

class UnitInstance;

/// One player unit on the upgrades screen: its look, level, damage per second, health and the soft-currency price
/// of its next step; paying unlocks it at its start level or raises its level by one.
class UnitUpgradeCardDisplay : public Vesk::CustomUI::AChildAtomicDisplay<UnitInstance>
{
public:
    Engine::Ptr<Vesk::VisualPresets::VisualSwitcherBundle> m_VisualSwitcherBundle;
    /// On while the unit is locked.
    Engine::Ptr<Vesk::StateControls::Toggle::AToggleableBehaviour> m_LockedToggle;
    Engine::Ptr<Vesk::CurrencySystem::View::CurrencyDisplay> m_CostDisplay;
    Engine::Ptr<Engine::Button> m_UpgradeButton;
    Engine::Ptr<Engine::Button> m_AddLevelCheat;
    Engine::Ptr<Engine::Button> m_RemoveLevelCheat;
    Engine::Ptr<Engine::Button> m_Add10LevelsCheat;
    Engine::Ptr<Engine::Button> m_Remove10LevelsCheat;
    Engine::Ptr<Engine::RichTextLabel> m_LvlText;
    /// Put before the level number.
    std::string m_LvlTextPrefix;
    Engine::Ptr<Engine::RichTextLabel> m_DpsText;
    Engine::Ptr<Engine::RichTextLabel> m_HpText;

    const Engine::Ptr<Engine::Button>& UpgradeButton() const { return m_UpgradeButton; }
    const Engine::Ptr<UnitInstance>& TargetType() const { return _targetType; }
    /// The price of the step shown, in the soft currency; none when the unit has no record.
    const Engine::Ptr<Vesk::CurrencySystem::ICurrencyAmount<>>& Cost() const { return _cost; }

    /// Shows the unit and the price of its next step.
    void DisplayTargetType(const Engine::Ptr<UnitInstance>& unit) override;
    /// The unlock override when locked and set, else the record's curve at `levelForPriceCalculation` - 1, rounded
    /// with halves to even; 0 without a record or curve.
    int32_t GetUpgradeCost(bool isLocked, int32_t levelForPriceCalculation) const;
    /// The unit's level becomes max(0, level + levels) and the card is shown again.
    void AddLevelsByCheat(int32_t levels);
    /// Spends the shown price, then unlocks or levels the unit up and reports it; a refused payment changes nothing.
    void OnUpgradeClicked();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void BindButtons(bool bind);
    void AddLevelCheat() { AddLevelsByCheat(1); }
    void RemoveLevelCheat() { AddLevelsByCheat(-1); }
    void Add10LevelsCheat() { AddLevelsByCheat(10); }
    void Remove10LevelsCheat() { AddLevelsByCheat(-10); }

    Engine::Ptr<UnitInstance> _targetType;
    std::optional<PlayerUnitRecord> _playerUnitRecord;
    Engine::Ptr<Vesk::CurrencySystem::ICurrencyAmount<>> _cost;
};

} // namespace Cogfront
