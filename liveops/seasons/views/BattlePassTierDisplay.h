#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "liveops/seasons/views/BattlePassRewardDisplay.h"
#include "liveops/seasons/views/BattlePassScrollerItem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "ui/statecontrols/AMultiStateBehaviour.h"
#include "ui/statecontrols/toggles/AToggleableBehaviour.h"
#include "view/windows/WindowDefinition.h"

namespace Vesk::Seasonality::Views
{

/// Where a tier cell stands against the pass's current tier.
enum class TierState : int32_t
{
    Locked = 0,
    Unlocked = 1,
    Current = 2,
    Next = 3,
};

std::string ToString(TierState state);

/// A track and the display of its reward in a tier cell.
class RewardDisplayPair
{
public:
    RewardDisplayPair() = default;
    RewardDisplayPair(Engine::Ptr<BattlePassTrackDefinition> track, Engine::Ptr<BattlePassRewardDisplay> display)
        : m_Track(std::move(track)), m_Display(std::move(display))
    {
    }
    const Engine::Ptr<BattlePassTrackDefinition>& Track() const { return m_Track; }
    const Engine::Ptr<BattlePassRewardDisplay>& Display() const { return m_Display; }

private:
    Engine::Ptr<BattlePassTrackDefinition> m_Track;
    Engine::Ptr<BattlePassRewardDisplay> m_Display;
};

/// The cell of one tier: its number and state, a reward with a claim button per track, and the skip button that
/// opens the skip window.
class BattlePassTierDisplay final : public BattlePassScrollerItem
{
public:
    using MultiState = StateControls::StateChange::AMultiStateBehaviour;
    using Toggle = StateControls::Toggle::AToggleableBehaviour;

    void SetTierText(Engine::Ptr<Engine::Text> text) { _tierText = std::move(text); }
    /// Takes effect at the next enable.
    void SetSkipTierButton(Engine::Ptr<Engine::Button> button) { _skipTierButton = std::move(button); }
    void SetSkipTierWindow(Engine::Ptr<View::WindowDefinition> window) { _skipTierWindow = std::move(window); }
    void SetCurrentTierState(Engine::Ptr<MultiState> state) { _currentTierState = std::move(state); }
    void SetToggles(Engine::Ptr<Toggle> isLast, Engine::Ptr<Toggle> areTiersSkippable)
    {
        _isLastToggle = std::move(isLast);
        _areTiersSkippable = std::move(areTiersSkippable);
    }
    void SetRewardDisplays(std::vector<RewardDisplayPair> displays) { _rewardDisplays = std::move(displays); }

    const Engine::Ptr<BattlePassSeasonModule>& Module() const { return _module; }
    int32_t TierIndex() const { return _tierIndex; }

    /// Tier data shows its tier of its pass; any other leaves the cell without pass.
    void SetData(const Engine::Ptr<BattlePassScrollerItemData>& data) override;
    void RefreshCellView() override { UpdateDisplay(); }
    /// Claims the cell's tier on the track in the list's claim mode.
    void OnClaimButtonClicked(const Engine::Ptr<BattlePassTrackDefinition>& track);
    void UpdateDisplay();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void UpdateRewardDisplays();
    void OnSkipTierClicked();
    Engine::Signal<>::Callback SkipHandler()
    {
        return Engine::Signal<>::Callback::Bind(this, &BattlePassTierDisplay::OnSkipTierClicked).ToWeak();
    }

    Engine::Ptr<Engine::Text> _tierText;
    Engine::Ptr<Engine::Button> _skipTierButton;
    Engine::Ptr<View::WindowDefinition> _skipTierWindow;
    Engine::Ptr<MultiState> _currentTierState;
    Engine::Ptr<Toggle> _isLastToggle;
    Engine::Ptr<Toggle> _areTiersSkippable;
    std::vector<RewardDisplayPair> _rewardDisplays;
    Engine::Ptr<Engine::Button> _listenedSkipButton;
    int32_t _tierIndex = -1;
    Engine::Ptr<BattlePassSeasonModule> _module;
    BattlePassClaimMode _battlePassClaimMode = BattlePassClaimMode::Single;
};

} // namespace Vesk::Seasonality::Views

template <> struct Engine::EnumRange<Vesk::Seasonality::Views::TierState>
{
    static constexpr auto First = Vesk::Seasonality::Views::TierState::Locked,
                          Last = Vesk::Seasonality::Views::TierState::Next;
};
