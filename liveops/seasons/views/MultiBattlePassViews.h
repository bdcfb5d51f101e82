/*
 * Declares the swap button and the component that coordinates a row of them. A button knows only
 * its own identifier and reports clicks through a signal, while the component decides what is
 * displayed or active and pushes the marks back to the buttons. Widgets are handed in through
 * setters, which attach no listeners, so they belong before enabling or initialization.
 */
#pragma once

#include <memory>
#include <vector>

#include "liveops/seasons/MultiBattlePassSeasonModule.h"
#include "liveops/seasons/views/BattlePassDisplay.h"
#include "platform/scene/MonoBehaviour.h"
#include "platform/ui/Button.h"

namespace Vesk::Seasonality::Views
{

/// One button per grouped pass: shows whether it has a pass, whether that pass is active and whether it is shown.
class SeasonSwapButton final : public Engine::MonoBehaviour
{
public:
    using Toggle = StateControls::Toggle::AToggleableBehaviour;

    void SetButton(Engine::Ptr<Engine::Button> button) { _button = std::move(button); }
    void SetToggles(Engine::Ptr<Toggle> available, Engine::Ptr<Toggle> active, Engine::Ptr<Toggle> selected)
    {
        _availableToggle = std::move(available);
        _activeToggle = std::move(active);
        _selectedToggle = std::move(selected);
    }
    // Optional: without a switcher the button still works but takes on no pass's look.
    void SetVisualSwitcher(std::shared_ptr<VisualPresets::VisualSwitcherBundle> switcher)
    {
        _visualSwitcher = std::move(switcher);
    }
    const Engine::Ptr<SeasonModuleID>& SeasonModuleIDValue() const { return _seasonModuleID; }
    const Engine::Ptr<BattlePassSeasonModule>& Module() const { return _module; }
    // Carries the identifier held at the time of the click, which is null if none was set.
    Engine::Signal<Engine::Ptr<SeasonModuleID>>& SignalSeasonSwapButtonClicked() { return _clicked; }

    // Independent of the identifier: switching it off does not clear the one held.
    void SetButtonAvailable(bool available);
    /// Keeps the identifier and takes the look of its active pass (forgetting the pass when there is none).
    void SetSeasonModuleID(const Engine::Ptr<SeasonModuleID>& id);
    // Selected means displayed by the component, which is not the same as active.
    void SetButtonSelected(bool selected);
    void SetButtonActive(bool active);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnClicked();

    Engine::Ptr<Engine::Button> _button;
    Engine::Ptr<Toggle> _availableToggle;
    Engine::Ptr<Toggle> _activeToggle;
    Engine::Ptr<Toggle> _selectedToggle;
    std::shared_ptr<VisualPresets::VisualSwitcherBundle> _visualSwitcher;
    Engine::Ptr<SeasonModuleID> _seasonModuleID;
    // Null while the identifier has no active pass; looked up again each time the identifier is
    // set, not when the pass changes by itself.
    Engine::Ptr<BattlePassSeasonModule> _module;
    Engine::Signal<Engine::Ptr<SeasonModuleID>> _clicked;
};

/// Shows one grouped pass at a time: swap buttons choose the one displayed, the activate button makes it active.
class MultiBattlePassComponent final : public AUniqueSeasonModuleComponent<MultiBattlePassSeasonModule>
{
public:
    void SetBattlePassDisplay(Engine::Ptr<BattlePassDisplay> display) { _battlePassDisplay = std::move(display); }
    // The order counts: the button at index 0 gets the first pass of the group. Null entries are
    // skipped but still use up their position.
    void SetSeasonSwapButtons(std::vector<Engine::Ptr<SeasonSwapButton>> buttons)
    {
        _seasonSwapButtons = std::move(buttons);
    }
    void SetActivateButton(Engine::Ptr<Engine::Button> button) { _battlePassActivateButton = std::move(button); }
    void SetPassActiveToggle(Engine::Ptr<StateControls::Toggle::AToggleableBehaviour> toggle)
    {
        _passActiveToggle = std::move(toggle);
    }
    const Engine::Ptr<SeasonModuleID>& DisplayedBattlePassModule() const { return _displayedBattlePassModule; }

protected:
    void InitializeModule() override;
    void TerminateModule() override;
    // Returns the display to the active pass, as well as updating the module toggle.
    void Refresh() override;

private:
    // Taken by value, so the identifier stays valid while the buttons are being given theirs
    // again.
    void OnSwap(Engine::Ptr<SeasonModuleID> id);
    void OnActivate();
    void UpdateSwapButtons();

    Engine::Ptr<BattlePassDisplay> _battlePassDisplay;
    std::vector<Engine::Ptr<SeasonSwapButton>> _seasonSwapButtons;
    Engine::Ptr<Engine::Button> _battlePassActivateButton;
    Engine::Ptr<StateControls::Toggle::AToggleableBehaviour> _passActiveToggle;
    // The pass on screen, and the one that activation will make active.
    Engine::Ptr<SeasonModuleID> _displayedBattlePassModule;
};

} // namespace Vesk::Seasonality::Views
