/*
 * Declares a view that ties one track of a battle pass to the widgets that show it. The setters
 * only store the widgets they are given, SetModuleID picks the pass and the track to follow, and
 * the private handlers answer an unlock of the track and a press of the button. Since a setter
 * refreshes nothing, a widget handed over after the track was chosen does not change until a later
 * update.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "liveops/seasons/BattlePassSeasonModule.h"
#include "liveops/seasons/SeasonalityManager.h"
#include "platform/ui/Button.h"
#include "presentation/visualpresets/VisualSwitcherBundle.h"
#include "purchasing/offers/views/AOfferDisplay.h"
#include "ui/statecontrols/toggles/AToggleableBehaviour.h"
#include "view/views/AViewBehaviour.h"
#include "view/windows/WindowDefinition.h"

namespace Vesk::Seasonality
{

/// One track of a pass and the offer that unlocks it: its look, whether it is unlocked, the offer and a button to the
/// game's unlock window.
class BattlePassTrackController final : public View::AViewBehaviour
{
public:
    using Toggle = StateControls::Toggle::AToggleableBehaviour;

    void SetOfferDisplay(Engine::Ptr<UniversalOffers::View::AOfferDisplay<>> display)
    {
        _offerDisplay = std::move(display);
    }
    void SetOpenUnlockWindowButton(Engine::Ptr<Engine::Button> button) { _openUnlockWindowButton = std::move(button); }
    void SetUnlockWindow(Engine::Ptr<View::WindowDefinition> window) { _unlockWindow = std::move(window); }
    void SetToggles(Engine::Ptr<Toggle> unlocked, Engine::Ptr<Toggle> offerAvailable)
    {
        _unlockedToggle = std::move(unlocked);
        _offerAvailableToggle = std::move(offerAvailable);
    }
    void SetVisualSwitchers(std::shared_ptr<VisualPresets::VisualSwitcherBundle> switchers)
    {
        _visualSwitchers = std::move(switchers);
    }
    // Stays null when SetModuleID finds no active pass, for example when the season of the module
    // it gets is over.
    const Engine::Ptr<BattlePassSeasonModule>& Module() const { return _module; }
    const Engine::Ptr<BattlePassTrackDefinition>& TrackDefinition() const { return _trackDefinition; }

    /// Follows the track at `trackIndex` of the active pass of the module's identifier.
    void SetModuleID(const Engine::Ptr<BattlePassSeasonModule>& module, int32_t trackIndex);
    void UpdateVisuals();

protected:
    // Awake runs once the object is active, so a button that it should listen to has to be set
    // while the object is still inactive.
    void Awake() override;
    void OnDestroy() override;

private:
    void RefreshOffer();
    void OnOpenUnlockWindow();
    void OnTrackUnlocked(Engine::Ptr<BattlePassTrackDefinition> track);
    void StopListening();

    // The widgets are optional: a track can be followed with toggles alone, or with only a button
    // and its window.
    Engine::Ptr<UniversalOffers::View::AOfferDisplay<>> _offerDisplay;
    Engine::Ptr<Engine::Button> _openUnlockWindowButton;
    Engine::Ptr<View::WindowDefinition> _unlockWindow;
    Engine::Ptr<Toggle> _unlockedToggle;
    Engine::Ptr<Toggle> _offerAvailableToggle;
    std::shared_ptr<VisualPresets::VisualSwitcherBundle> _visualSwitchers;
    Engine::Ptr<BattlePassSeasonModule> _module;
    Engine::Ptr<BattlePassTrackDefinition> _trackDefinition;
    Engine::Ptr<SeasonModuleID> _battlePassID;
};

} // namespace Vesk::Seasonality
