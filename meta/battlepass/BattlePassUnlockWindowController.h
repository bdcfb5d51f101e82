#pragma once

#include <memory>
#include <utility>

#include "liveops/seasons/views/BattlePassWindowContexts.h"
#include "meta/offerviews/OfferDisplay.h"
#include "view/windows/WindowController.h"

namespace Engine
{
class RectTransform;
} // namespace Engine

namespace Vesk::Rewards::Display
{
class ARewardInstanceDisplayController;
} // namespace Vesk::Rewards::Display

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

/// The unlock window of one track of a pass: sells the track's unlock offer and shows what buying it would give now
/// (up to the current tier) and in total (up to the last track tier). It closes once any track of the pass unlocks.
class BattlePassUnlockWindowController
    : public Vesk::View::WindowController<Vesk::Seasonality::Views::BattlePassTrackContext>
{
public:
    using TrackContext = Vesk::Seasonality::Views::BattlePassTrackContext;
    using RewardDisplayPtr = Engine::Ptr<Vesk::Rewards::Display::ARewardInstanceDisplayController>;

    /// Set before the window opens (the layout is authored).
    void SetOfferDisplay(Engine::Ptr<OfferDisplay<>> display) { m_OfferDisplay = std::move(display); }
    void SetVisualSwitchers(std::shared_ptr<Vesk::VisualPresets::VisualSwitcherBundle> switchers)
    {
        m_VisualSwitchers = std::move(switchers);
    }
    /// On while no pass grouped with this one has a bought track.
    void SetTogglePurchaseAll(Engine::Ptr<Vesk::StateControls::Toggle::AToggleableBehaviour> toggle)
    {
        m_TogglePurchaseAll = std::move(toggle);
    }
    void SetRewardContainer(Engine::Ptr<Engine::RectTransform> container) { m_RewardContainer = std::move(container); }
    void SetRewardDisplayControllers(RewardDisplayPtr unlockable, RewardDisplayPtr claimable)
    {
        m_UnlockableRewardDisplay = std::move(unlockable);
        m_ClaimableRewardDisplay = std::move(claimable);
    }

    /// Shows the track's rewards not yet claimed: up to the last track tier in the unlockable display, up to the
    /// current tier in the claimable one.
    void SetRewardDisplays(const Engine::Ptr<Vesk::Seasonality::BattlePassTrackDefinition>& track);

protected:
    using WindowController::PrepareToOpenWindow;

    void PrepareToOpenWindow(const TrackContext& context) override;
    void OnWindowClosing() override;
    void OnDestroy() override;

private:
    void UpdateTogglePurchaseAll() const;
    void StopListening();
    void OnTrackUnlocked(Engine::Ptr<Vesk::Seasonality::BattlePassTrackDefinition> track);

    Engine::Ptr<OfferDisplay<>> m_OfferDisplay;
    std::shared_ptr<Vesk::VisualPresets::VisualSwitcherBundle> m_VisualSwitchers;
    Engine::Ptr<Vesk::StateControls::Toggle::AToggleableBehaviour> m_TogglePurchaseAll;
    Engine::Ptr<Engine::RectTransform> m_RewardContainer;
    RewardDisplayPtr m_UnlockableRewardDisplay;
    RewardDisplayPtr m_ClaimableRewardDisplay;
    // The pass whose unlocks the window listens to (set while listening).
    Engine::Ptr<Vesk::Seasonality::BattlePassSeasonModule> _listenedModule;
};

} // namespace Cogfront
