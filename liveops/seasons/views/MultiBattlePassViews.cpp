/*
 * Lets the player browse the passes of a group and choose the active one. A swap button sends its
 * identifier to the component, which stores it as the displayed pass, tells the group module and
 * redraws. Activation then makes the displayed pass the active one. Displayed and active are
 * separate states that may differ until activation or the next refresh brings them together.
 */
#include "liveops/seasons/views/MultiBattlePassViews.h"

#include "core/globalmanager/AGame.h"
#include "presentation/visualpresets/VisualPresetDefinition.h"

namespace Vesk::Seasonality::Views
{

using Core::GlobalManager::AGame;

void SeasonSwapButton::OnEnable()
{
    Engine::MonoBehaviour::OnEnable();
    // The listener goes to the button held at this moment, so the button has to be set before
    // enabling and kept until disabling for the removal to find it.
    if (Engine::IsAlive(_button))
        _button->onClick().AddListener(Engine::Signal<>::Callback::Bind(this, &SeasonSwapButton::OnClicked).ToWeak());
}

void SeasonSwapButton::OnDisable()
{
    if (Engine::IsAlive(_button))
        _button->onClick().RemoveListener(
            Engine::Signal<>::Callback::Bind(this, &SeasonSwapButton::OnClicked).ToWeak());
    Engine::MonoBehaviour::OnDisable();
}

void SeasonSwapButton::OnClicked() { _clicked.Dispatch(_seasonModuleID); }

void SeasonSwapButton::SetButtonAvailable(bool available)
{
    if (Engine::IsAlive(_availableToggle))
        _availableToggle->SetState(available, false);
}

void SeasonSwapButton::SetSeasonModuleID(const Engine::Ptr<SeasonModuleID>& id)
{
    _seasonModuleID = id;
    // Reset first, so a failed lookup cannot leave the pass of the previous identifier. The
    // presets are applied only when an active pass with a visual bundle is found; otherwise the
    // look stays as it was.
    _module = nullptr;
    Engine::Ptr<SeasonalityManager> manager;
    if (AGame::TryGetService(manager) && manager->TryGetActiveUniqueModule<BattlePassSeasonModule>(id.get(), _module) &&
        _visualSwitcher && _module->VisualBundle())
        _visualSwitcher->ApplyPresets(_module->VisualBundle());
}

void SeasonSwapButton::SetButtonSelected(bool selected)
{
    if (Engine::IsAlive(_selectedToggle))
        _selectedToggle->SetState(selected, false);
}

void SeasonSwapButton::SetButtonActive(bool active)
{
    if (Engine::IsAlive(_activeToggle))
        _activeToggle->SetState(active, false);
}

// The base calls this once it has found the group module and before the first refresh.
void MultiBattlePassComponent::InitializeModule()
{
    if (Engine::IsAlive(_battlePassActivateButton))
        _battlePassActivateButton->onClick().AddListener(
            Engine::Signal<>::Callback::Bind(this, &MultiBattlePassComponent::OnActivate).ToWeak());
    for (const auto& button : _seasonSwapButtons)
        if (Engine::IsAlive(button))
            button->SignalSeasonSwapButtonClicked().AddListener(
                Engine::Signal<Engine::Ptr<SeasonModuleID>>::Callback::Bind(this, &MultiBattlePassComponent::OnSwap)
                    .ToWeak());
}

void MultiBattlePassComponent::TerminateModule()
{
    if (Engine::IsAlive(_battlePassActivateButton))
        _battlePassActivateButton->onClick().RemoveListener(
            Engine::Signal<>::Callback::Bind(this, &MultiBattlePassComponent::OnActivate).ToWeak());
    // Walks the current button list, so that list must not be replaced between initialization and
    // termination, or the old buttons would keep their listeners.
    for (const auto& button : _seasonSwapButtons)
        if (Engine::IsAlive(button))
            button->SignalSeasonSwapButtonClicked().RemoveListener(
                Engine::Signal<Engine::Ptr<SeasonModuleID>>::Callback::Bind(this, &MultiBattlePassComponent::OnSwap)
                    .ToWeak());
}

void MultiBattlePassComponent::Refresh()
{
    RefreshModuleToggle();
    const auto& module = Module();
    if (!module)
        return;
    // A refresh drops the player's browsing choice: if B is displayed while A is active, A is
    // displayed again. That is why the toggle below can be set on without a comparison.
    _displayedBattlePassModule = module->GetActiveBattlePassModule();
    if (Engine::IsAlive(_battlePassDisplay))
        _battlePassDisplay->SetModule(_displayedBattlePassModule);
    if (Engine::IsAlive(_passActiveToggle))
        _passActiveToggle->SetState(true, false);
    UpdateSwapButtons();
}

void MultiBattlePassComponent::OnSwap(Engine::Ptr<SeasonModuleID> id)
{
    const auto& module = Module();
    if (!module)
        return;
    // Stored before the buttons are updated, since their selected mark is read from this field.
    _displayedBattlePassModule = id;
    module->SetDisplayedBattlePassModule(id);
    UpdateSwapButtons();
    if (Engine::IsAlive(_battlePassDisplay))
        _battlePassDisplay->SetModule(id);
    // Pointers are compared, so this is on only when both sides hold the same identifier object.
    if (Engine::IsAlive(_passActiveToggle))
        _passActiveToggle->SetState(id == module->GetActiveBattlePassModule(), false);
}

void MultiBattlePassComponent::OnActivate()
{
    const auto& module = Module();
    if (!module)
        return;
    // Comes before the button update, which asks the module again for the active pass.
    module->SetActiveBattlePassModule(_displayedBattlePassModule);
    if (Engine::IsAlive(_passActiveToggle))
        _passActiveToggle->SetState(true, false);
    UpdateSwapButtons();
}

void MultiBattlePassComponent::UpdateSwapButtons()
{
    const auto& module = Module();
    if (!module)
        return;
    const auto& listed = module->BattlePassModules();
    const auto active = module->GetActiveBattlePassModule();
    for (size_t index = 0; index < _seasonSwapButtons.size(); ++index)
    {
        const auto& button = _seasonSwapButtons[index];
        if (!Engine::IsAlive(button))
            continue;
        // Buttons and passes pair up by position: with four buttons and two passes, buttons 0 and
        // 1 are filled and 2 and 3 are marked unavailable. Passes beyond the last button are not
        // shown.
        const bool available = index < listed.size();
        button->SetButtonAvailable(available);
        // An unavailable button keeps its earlier identifier and marks; only its availability
        // changes.
        if (!available)
            continue;
        button->SetSeasonModuleID(listed[index]);
        button->SetButtonSelected(listed[index] == _displayedBattlePassModule);
        button->SetButtonActive(listed[index] == active);
    }
}

} // namespace Vesk::Seasonality::Views
