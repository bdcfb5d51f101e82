#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "liveops/seasons/BattlePassEvents.h"
#include "liveops/seasons/BattlePassSeasonModule.h"
#include "meta/battlepass/BattlePassWindowContext.h"
#include "utils/fields/ToggleableField.h"
#include "view/windows/WindowController.h"

namespace Engine
{
class Button;
} // namespace Engine

namespace Vesk::Seasonality
{
class BattlePassTrackController;
} // namespace Vesk::Seasonality

namespace Vesk::Seasonality::Views
{
class BattlePassScrollerController;
} // namespace Vesk::Seasonality::Views

namespace Vesk::View
{
class WindowDetail;
} // namespace Vesk::View

namespace Cogfront
{

/// The battle-pass window: one pass in the framework's tier list with its track views and a claim-all button shown
/// while enough rewards wait. With no active pass of the asked identifier it still opens, showing nothing.
class BattlePassWindow : public Vesk::View::WindowController<Engine::Ptr<BattlePassWindowContext>>
{
public:
    using ClaimModeType = Vesk::Seasonality::BattlePassClaimMode;
    using ModulePtr = Engine::Ptr<Vesk::Seasonality::BattlePassSeasonModule>;
    using TrackControllerPtr = Engine::Ptr<Vesk::Seasonality::BattlePassTrackController>;

    /// The fewest unclaimed rewards that show the claim-all button.
    static constexpr int32_t REWARDS_TO_SHOW_CLAIM_ALL = 3;

    /// Set before the window opens (the layout is authored).
    void SetOverrideClaimMode(ClaimModeType mode, bool isToggled)
    {
        m_OverrideClaimMode.SetField(mode);
        m_OverrideClaimMode.SetIsToggled(isToggled);
    }
    void SetClaimAllButton(Engine::Ptr<Engine::Button> button) { m_ClaimAllButton = std::move(button); }
    void SetScrollerController(Engine::Ptr<Vesk::Seasonality::Views::BattlePassScrollerController> scroller)
    {
        m_ScrollerController = std::move(scroller);
    }
    /// Track view i shows the track record i of the pass.
    void SetTracksControllers(std::vector<TrackControllerPtr> controllers)
    {
        m_TracksControllers = std::move(controllers);
    }

    /// The override when switched on, else the pass's default; Single without a pass.
    ClaimModeType ClaimMode() const;
    /// The pass shown, or none.
    const ModulePtr& Module() const { return _module; }

    /// Shows another pass (for a pass selector bound to the window).
    void OnDisplayedPassChanged(const Engine::Ptr<Vesk::Seasonality::SeasonModuleID>& activePass);

    /// Reads "_OverrideClaimMode" ({"_IsToggled": ..., "_Field": <claim mode>}).
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

protected:
    using WindowController::PrepareToOpenWindow;

    /// Throws an argument error for a missing context or identifier, or an invalid identifier.
    void PrepareToOpenWindow(const Engine::Ptr<BattlePassWindowContext>& context) override;
    void OnWindowOpening() override;
    void OnWindowClosed() override;
    void OnDestroy() override;

private:
    ModulePtr FetchModule(const Engine::Ptr<Vesk::Seasonality::SeasonModuleID>& id) const;
    void ShowPass(const ModulePtr& module);
    void UpdateClaimAllButton() const;
    void RegisterModule();
    void UnregisterModule();
    void ScrollToCurrentTier() const;
    void OnClaimAllClicked();
    void OnOpened(Engine::Ptr<Vesk::View::WindowDetail> detail);
    void OnTrackUnlocked(Engine::Ptr<Vesk::Seasonality::BattlePassTrackDefinition> track);
    void OnTierLevelUp(int32_t newTier, int32_t previousTier);
    void OnTierRewardClaimed(int32_t tier, Engine::Ptr<Vesk::Seasonality::BattlePassTrackDefinition> track);
    void RefreshScroller() const;

    Vesk::Utils::ToggleableField<ClaimModeType> m_OverrideClaimMode;
    Engine::Ptr<Engine::Button> m_ClaimAllButton;
    Engine::Ptr<Vesk::Seasonality::Views::BattlePassScrollerController> m_ScrollerController;
    std::vector<TrackControllerPtr> m_TracksControllers;
    ModulePtr _module;
    // The pass whose signals the window listens to (set while registered).
    ModulePtr _registeredModule;
    bool _claimAllListening = false;
};

} // namespace Cogfront
