/*
 * Presents the summary of one battle pass and connects it to a season component. The widgets are
 * handed in through setters, and UpdateData writes the pass's values into those that are alive, so
 * a layout may leave some out. GetDisplayState condenses the pass into one enumerator, whose
 * ToString name selects the state of a widget. BattlePassDisplayComponent passes its module on to
 * the display whenever it refreshes.
 */
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "liveops/seasons/BattlePassSeasonModule.h"
#include "liveops/seasons/MultiBattlePassSeasonModule.h"
#include "liveops/seasons/SeasonalityManager.h"
#include "liveops/seasons/views/SeasonComponents.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "presentation/visualpresets/VisualSwitcherBundle.h"
#include "progression/timers/SimpleTimerView.h"
#include "ui/statecontrols/AMultiStateBehaviour.h"
#include "ui/statecontrols/toggles/AToggleableBehaviour.h"
#include "view/views/AViewBehaviour.h"

namespace Vesk::Seasonality::Views
{

// ToString turns these into the names given to ApplyState, so a new enumerator needs a case there,
// a matching state in the layouts and, if it comes last, a new upper bound in the EnumRange below.
enum class BattlePassDisplayState : int32_t
{
    InProgress = 0,
    ClaimReward = 1,
    NewSeason = 2,
    Completed = 3,
    InBonusBank = 4,
    Locked = 5,
};

// A value outside the enumeration becomes its number, so 9 gives "9" instead of failing.
std::string ToString(BattlePassDisplayState state);

/// The summary of one pass: tier, progress in the tier, season timer and display states.
class BattlePassDisplay final : public View::AViewBehaviour
{
public:
    using MultiState = StateControls::StateChange::AMultiStateBehaviour;
    using Toggle = StateControls::Toggle::AToggleableBehaviour;

    // Null until one is set or ReadFields creates one; UpdateData then skips the presets.
    const std::shared_ptr<VisualPresets::VisualSwitcherBundle>& VisualSwitcher() const { return _visualSwitcher; }
    void SetVisualSwitcher(std::shared_ptr<VisualPresets::VisualSwitcherBundle> switcher)
    {
        _visualSwitcher = std::move(switcher);
    }
    void SetTexts(Engine::Ptr<Engine::Text> currentTier, Engine::Ptr<Engine::Text> progress)
    {
        _currentTierText = std::move(currentTier);
        _rewardProgressText = std::move(progress);
    }
    // Receives a fraction from points divided by required points, so its range should be 0 to 1.
    void SetSlider(Engine::Ptr<Engine::Slider> slider) { _rewardProgressSlider = std::move(slider); }
    void SetSeasonTimer(Engine::Ptr<Timer::SimpleTimerView> timer) { _seasonTimer = std::move(timer); }
    void SetStates(Engine::Ptr<MultiState> season, Engine::Ptr<MultiState> progress,
                   Engine::Ptr<MultiState> highestPassUnlocked)
    {
        _seasonState = std::move(season);
        _progressState = std::move(progress);
        _highestPassUnlockedState = std::move(highestPassUnlocked);
    }
    // When true, unclaimed rewards no longer produce ClaimReward and the tier decides instead. It
    // shows at the next UpdateData, as the setter doesn't redraw.
    void SetIgnoreClaimState(bool ignore) { m_IgnoreClaimState = ignore; }
    void SetIsMultiPassToggle(Engine::Ptr<Toggle> toggle) { _isMultiPassToggle = std::move(toggle); }

    const Engine::Ptr<BattlePassSeasonModule>& Module() const { return _module; }
    // Reflects the last UpdateData that found a season, so it is false before the first one.
    bool IsMultiPass() const { return _multiPassModule != nullptr; }

    /// Follows the active pass of the identifier (none: nothing).
    void SetModule(const Engine::Ptr<SeasonModuleID>& id);
    /// Shows the pass, without following it.
    void SetModule(const Engine::Ptr<BattlePassSeasonModule>& module);
    // Redraws from the stored pass; call it after replacing widgets, because the setters only
    // store them.
    void UpdateData();
    // Reads the multi pass module cached by UpdateData, so a call before that considers the single
    // pass alone.
    BattlePassDisplayState GetDisplayState() const;

    /// Reads "_IgnoreClaimState" and the switcher bundle "_VisualSwitcher"; the single switchers of the older layout
    /// ("_LocalizedStrings", "_GraphicColors", "_ImageSprites", "_Prefabs") move into the bundle.
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

protected:
    void Awake() override;
    void OnShow() override;
    void OnHide() override;

private:
    void Listen();
    void StopListening();
    // Both handlers ignore their arguments and redraw from the module, so they don't depend on the
    // order in which the two signals arrive.
    void OnProgressPointsChanged(int32_t total, int32_t added);
    void OnTierLevelUp(int32_t tier, int32_t previous);

    std::shared_ptr<VisualPresets::VisualSwitcherBundle> _visualSwitcher;
    // The former switcher fields, read in place (releasing the asset resets them here) before they move to the bundle.
    std::array<VisualPresets::VisualSwitcherBundle::SwitcherPtr, 4> _legacySwitchers;
    Engine::Ptr<Engine::Text> _currentTierText;
    Engine::Ptr<Engine::Text> _rewardProgressText;
    Engine::Ptr<Engine::Slider> _rewardProgressSlider;
    Engine::Ptr<Timer::SimpleTimerView> _seasonTimer;
    Engine::Ptr<MultiState> _seasonState;
    Engine::Ptr<MultiState> _progressState;
    Engine::Ptr<MultiState> _highestPassUnlockedState;
    bool m_IgnoreClaimState = false;
    Engine::Ptr<Toggle> _isMultiPassToggle;
    // Weak, so the display doesn't keep the manager alive; it is locked anew at each use.
    Engine::Weak<SeasonalityManager> _manager;
    Engine::Ptr<BattlePassSeasonModule> _module;
    // Looked up again in the parent season by UpdateData, not set from outside.
    Engine::Ptr<MultiBattlePassSeasonModule> _multiPassModule;
    // The pass that holds the signal listeners, null when there are none. It can differ from
    // _module after SetModule was given a module directly.
    Engine::Ptr<BattlePassSeasonModule> _listened;
};

/// Gives its display the pass of its identifier.
class BattlePassDisplayComponent final : public AUniqueSeasonModuleComponent<BattlePassSeasonModule>
{
public:
    void SetDisplay(Engine::Ptr<BattlePassDisplay> display) { _display = std::move(display); }

protected:
    void Refresh() override;

private:
    Engine::Ptr<BattlePassDisplay> _display;
};

} // namespace Vesk::Seasonality::Views

// Bounds of the enumeration; both must stay its lowest and highest enumerators.
template <> struct Engine::EnumRange<Vesk::Seasonality::Views::BattlePassDisplayState>
{
    static constexpr auto First = Vesk::Seasonality::Views::BattlePassDisplayState::InProgress,
                          Last = Vesk::Seasonality::Views::BattlePassDisplayState::Locked;
};
