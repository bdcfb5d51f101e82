/*
 * Shows one track of the active battle pass: its unlocked state, its offer and its visuals.
 * SetModuleID() looks up the module and track, subscribes to the module's unlock signal and draws;
 * a later unlock of the same track draws again through UpdateVisuals(). The button passes the
 * module and track to the unlock window. _module can be set while _trackDefinition is null, so
 * code that needs both must check both.
 */
#include "liveops/purchasing/BattlePassTrackController.h"

#include "core/globalmanager/AGame.h"
#include "core/logging/Debug.h"
#include "liveops/seasons/views/BattlePassWindowContexts.h"
#include "presentation/visualpresets/VisualPresetDefinedBundle.h"
#include "purchasing/offers/ABaseOfferDefinitionProvider.h"
#include "view/windows/WindowManager.h"

namespace Vesk::Seasonality
{

using Core::GlobalManager::AGame;

void BattlePassTrackController::Awake()
{
    View::AViewBehaviour::Awake();
    if (Engine::IsAlive(_openUnlockWindowButton))
        _openUnlockWindowButton->onClick().AddListener(
            Engine::Signal<>::Callback::Bind(this, &BattlePassTrackController::OnOpenUnlockWindow).ToWeak());
}

void BattlePassTrackController::OnDestroy()
{
    StopListening();
    View::AViewBehaviour::OnDestroy();
}

// Removal relies on binding the same object and method as the AddListener call in SetModuleID(),
// so the two must change together.
void BattlePassTrackController::StopListening()
{
    if (_module)
        _module->TrackUnlocked().RemoveListener(Engine::Signal<Engine::Ptr<BattlePassTrackDefinition>>::Callback::Bind(
                                                    this, &BattlePassTrackController::OnTrackUnlocked)
                                                    .ToWeak());
}

// A press does nothing until a module and a track are set and a window manager is registered.
void BattlePassTrackController::OnOpenUnlockWindow()
{
    Engine::Ptr<View::WindowManager> windows;
    if (!_module || !_trackDefinition || !AGame::TryGetService(windows))
        return;
    windows->OpenWindowOnRoot(_unlockWindow, Engine::Any(Views::BattlePassTrackContext{_module, _trackDefinition}));
}

void BattlePassTrackController::SetModuleID(const Engine::Ptr<BattlePassSeasonModule>& module, int32_t trackIndex)
{
    // Must come before _module is cleared, since the listener is removed through it. Clearing the
    // fields next means an early return does not keep the previous track.
    StopListening();
    _module = nullptr;
    _trackDefinition = nullptr;
    _battlePassID = module ? module->ID() : nullptr;
    if (!_battlePassID || !_battlePassID->IsValid())
        return;
    // The module passed in supplies just the ID; the state shown comes from the manager's active
    // module.
    Engine::Ptr<SeasonalityManager> manager;
    Engine::Ptr<BattlePassSeasonModule> active;
    if (!AGame::TryGetService(manager) ||
        !manager->TryGetActiveUniqueModule<BattlePassSeasonModule>(_battlePassID.get(), active))
    {
        VDEBUG_LOG_ERROR("Could not get Battle Pass Module");
        return;
    }
    _module = active;
    const auto& records = active->Tracks();
    // With two records, 0 and 1 are valid; -1, 2 or an empty slot logs an error and leaves the
    // track null.
    if (trackIndex < 0 || static_cast<size_t>(trackIndex) >= records.size() || !records[trackIndex])
    {
        VDEBUG_LOG_ERROR("Battle pass '" + active->UniqueID() + "' has no track record " + std::to_string(trackIndex));
        return;
    }
    _trackDefinition = records[trackIndex]->TrackDefinition();
    _module->TrackUnlocked().AddListener(Engine::Signal<Engine::Ptr<BattlePassTrackDefinition>>::Callback::Bind(
                                             this, &BattlePassTrackController::OnTrackUnlocked)
                                             .ToWeak());
    UpdateVisuals();
}

void BattlePassTrackController::UpdateVisuals()
{
    if (!_module)
        return;
    RefreshOffer();
    if (Engine::IsAlive(_unlockedToggle))
        _unlockedToggle->SetState(_module->IsTrackUnlocked(_trackDefinition.get()), false);
    if (_visualSwitchers && _trackDefinition && _trackDefinition->Visual())
        _visualSwitchers->ApplyPresets(_trackDefinition->Visual().get());
}

void BattlePassTrackController::RefreshOffer()
{
    using UniversalOffers::Definitions::ABaseOfferDefinitionProvider;
    // An offer of another type makes the cast null, which counts as no offer: the toggle goes off
    // and the display is left untouched.
    const auto provider = _trackDefinition
                              ? std::dynamic_pointer_cast<ABaseOfferDefinitionProvider<>>(_trackDefinition->Offer())
                              : nullptr;
    const auto offer = provider ? provider->GetCurrentBaseOffer() : nullptr;
    if (Engine::IsAlive(_offerAvailableToggle))
        _offerAvailableToggle->SetState(offer && offer->IsAvailable(), false);
    if (offer && Engine::IsAlive(_offerDisplay))
        _offerDisplay->SetInstance(offer);
}

void BattlePassTrackController::OnTrackUnlocked(Engine::Ptr<BattlePassTrackDefinition> track)
{
    // The signal reports the module's other tracks too, so they are filtered out by pointer.
    if (track == _trackDefinition)
        UpdateVisuals();
}

} // namespace Vesk::Seasonality
