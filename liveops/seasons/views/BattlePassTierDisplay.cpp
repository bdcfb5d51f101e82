/*
 * Fills a reusable list cell from the pass module and passes its clicks back. New data sets the
 * module, tier index and claim mode, and the display update then derives the cell's state, toggles
 * and rewards from them. A claim goes to the module and redraws the rewards on success, while the
 * skip button opens its window with the pass's identifier.
 */
#include "liveops/seasons/views/BattlePassTierDisplay.h"

#include "core/globalmanager/AGame.h"
#include "liveops/seasons/views/BattlePassWindowContexts.h"
#include "view/windows/WindowManager.h"

namespace Vesk::Seasonality::Views
{

// The cell hands these names to its state control, so changing one changes the state asked for. A
// value outside the enum gives its number, so 7 becomes "7".
std::string ToString(TierState state)
{
    switch (state)
    {
    case TierState::Locked:
        return "Locked";
    case TierState::Unlocked:
        return "Unlocked";
    case TierState::Current:
        return "Current";
    case TierState::Next:
        return "Next";
    }
    return std::to_string(static_cast<int32_t>(state));
}

void BattlePassTierDisplay::OnEnable()
{
    BattlePassScrollerItem::OnEnable();
    if (!Engine::IsAlive(_skipTierButton))
        return;
    // Remembers which button got the listener, so disabling removes it from that one even if the
    // setter has since put another in place.
    _listenedSkipButton = _skipTierButton;
    _listenedSkipButton->onClick().AddListener(SkipHandler());
}

void BattlePassTierDisplay::OnDisable()
{
    if (_listenedSkipButton)
        _listenedSkipButton->onClick().RemoveListener(SkipHandler());
    _listenedSkipButton = nullptr;
    BattlePassScrollerItem::OnDisable();
}

void BattlePassTierDisplay::OnSkipTierClicked()
{
    Engine::Ptr<View::WindowManager> windows;
    if (!_module || !Core::GlobalManager::AGame::TryGetService(windows))
        return;
    windows->OpenWindowOnRoot(_skipTierWindow, Engine::Any(BattlePassWindowContext{_module->ID()}));
}

void BattlePassTierDisplay::SetData(const Engine::Ptr<BattlePassScrollerItemData>& data)
{
    BattlePassScrollerItem::SetData(data);
    const auto tier = std::dynamic_pointer_cast<BattlePassScrollerTierData>(data);
    // Null data and the header or footer data fail the cast too. The index -1 marks the cell as
    // having no tier, and the display is left undrawn.
    if (!tier)
    {
        _module = nullptr;
        _tierIndex = -1;
        return;
    }
    _module = tier->Module;
    _tierIndex = tier->TierIndex;
    _battlePassClaimMode = tier->ClaimMode;
    UpdateDisplay();
}

void BattlePassTierDisplay::UpdateDisplay()
{
    if (!_module || !_module->Template())
        return;
    const int32_t current = _module->CurrentTier();
    const int32_t lastTrackTier = _module->Template()->TotalTrackTiers() - 1;
    // Indices count from zero and the text from one, so index 0 reads "1".
    if (Engine::IsAlive(_tierText))
        _tierText->SetText(std::to_string(_tierIndex + 1));
    if (Engine::IsAlive(_currentTierState))
    {
        // With current tier 3, index 2 is Unlocked, 3 is Current, 4 is Next, and 5 and above stay
        // Locked.
        TierState state = TierState::Locked;
        if (_tierIndex == current)
            state = TierState::Current;
        else if (_tierIndex == current + 1)
            state = TierState::Next;
        else if (_tierIndex < current)
            state = TierState::Unlocked;
        _currentTierState->ApplyState(ToString(state));
    }
    if (Engine::IsAlive(_isLastToggle))
        _isLastToggle->SetState(_tierIndex == lastTrackTier, false);
    // The last track tier has nothing after it to skip to: with 30 track tiers, index 29 turns
    // this off even if the pass allows skipping.
    if (Engine::IsAlive(_areTiersSkippable))
        _areTiersSkippable->SetState(_module->Template()->AreTiersSkippable() && _tierIndex < lastTrackTier, false);
    UpdateRewardDisplays();
}

void BattlePassTierDisplay::UpdateRewardDisplays()
{
    if (!_module)
        return;
    const Engine::Weak<BattlePassTierDisplay> weakSelf = SharedAs<BattlePassTierDisplay>();
    for (const RewardDisplayPair& pair : _rewardDisplays)
    {
        const auto& display = pair.Display();
        if (!Engine::IsAlive(display) || !pair.Track() || !_module->TryGetTrackData(pair.Track().get()))
            continue;
        // Each refresh adds a new lambda, so the old ones must go first or one click would claim
        // several times. This also removes listeners added by other code.
        display->OnClaimButtonClickedSignal().RemoveAllListeners();
        display->SetReward(_module->GetTierReward(_tierIndex, pair.Track().get()));
        display->SetState(_module->GetRewardState(_tierIndex, pair.Track().get()));
        // The track is captured by value because the loop's pair may be gone by the time of the
        // click; the weak pointer keeps the display from owning the cell.
        display->OnClaimButtonClickedSignal().AddListener(Engine::Signal<>::Callback([weakSelf, track = pair.Track()] {
            if (const auto self = weakSelf.lock(); Engine::IsAlive(self))
                self->OnClaimButtonClicked(track);
        }));
    }
}

void BattlePassTierDisplay::OnClaimButtonClicked(const Engine::Ptr<BattlePassTrackDefinition>& track)
{
    // A claim can change more than the clicked reward, so a success redraws the displays of all
    // tracks; a refused one leaves them as they are.
    if (_module && _module->TryClaimReward(_battlePassClaimMode, _tierIndex, track))
        UpdateRewardDisplays();
}

} // namespace Vesk::Seasonality::Views
