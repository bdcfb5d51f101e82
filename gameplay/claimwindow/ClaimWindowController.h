/*
 * Declares the window that shows a claim in one of three states: the chest animation, the summary
 * or the detailed view. Its public Ptr members are scene parts bound from outside, while the
 * private members keep the claim's context, its rewards, those still queued and the one method the
 * continue buttons call. In the chest state rewards leave the queue one at a time; skipping them
 * leads to the summary, and a clicked summary item leads to the detailed view. Delayed work runs
 * in static coroutines that hold the window weakly.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "gameplay/claiming/ChestVisualDefinition.h"
#include "gameplay/claiming/ClaimWindowContext.h"
#include "platform/scene/Coroutine.h"
#include "rewards/core/IRewardInstance.h"
#include "view/windows/WindowController.h"

namespace Engine
{
// Forward declarations are enough because the header names these types only inside Engine::Ptr;
// code that calls their members has to include the full headers, as the tests do.
class Animator;
class Button;
class Image;
class Text;
} // namespace Engine

namespace Vesk::StateControls::StateChange
{
class AMultiStateBehaviour;
} // namespace Vesk::StateControls::StateChange

namespace Vesk::StateControls::Toggle
{
class AToggleableBehaviour;
} // namespace Vesk::StateControls::Toggle

namespace Vesk::Rewards::Display
{
class ARewardInstanceDisplayController;
} // namespace Vesk::Rewards::Display

namespace Cogfront
{

class ChestAnimationEvents;
class RewardSummaryRevealController;

/// Shows a claimed reward: a chest that pops its rewards one by one, a summary revealed item by item, or the detailed
/// view of one reward. Closing it plays the claim's visual claim from the centre of the screen.
class ClaimWindowController : public Vesk::View::WindowController<Engine::Ptr<ClaimWindowContext>>
{
public:
    using RewardPtr = Engine::Ptr<Vesk::Rewards::Interface::IRewardInstance>;
    using DisplayPtr = Engine::Ptr<Vesk::Rewards::Display::ARewardInstanceDisplayController>;
    using TogglePtr = Engine::Ptr<Vesk::StateControls::Toggle::AToggleableBehaviour>;

    static constexpr const char* STATE_CHEST_ANIM = "ChestAnimation";
    static constexpr const char* STATE_SUMMARY = "Summary";
    static constexpr const char* STATE_DETAILED = "Detailed";
    static constexpr const char* TAP_STATE_CONTINUE = "Continue";
    static constexpr const char* TAP_STATE_CLOSE = "CloseWindow";
    // Declared without values, so other files cannot use these ids as constant expressions, for
    // example as case labels.
    static const int32_t ANIM_OPEN_CHEST;
    static const int32_t ANIM_SHOW_SUMMARY;
    static const int32_t ANIM_NEXT_CHEST_REWARD;
    static const int32_t ANIM_SKIP;

    Engine::Ptr<Vesk::StateControls::StateChange::AMultiStateBehaviour> m_WindowState;
    Engine::Ptr<Vesk::StateControls::StateChange::AMultiStateBehaviour> m_TapTextState;
    Engine::Ptr<ChestVisualDefinition> m_DefaultChestVisual;
    Engine::Ptr<Engine::Animator> m_ChestAnimator;
    Engine::Ptr<ChestAnimationEvents> m_AnimatorEvents;
    std::vector<Engine::Ptr<Engine::Button>> m_ContinueButtons;
    TogglePtr m_SkipAllButtonToggle;
    Engine::Ptr<Engine::Button> m_SkipAllButton;
    Engine::Ptr<Engine::Image> m_ChestImageOpened;
    Engine::Ptr<Engine::Image> m_ChestImageClosed;
    // ClaimWindowTests leave this toggle, both chest images and the default chest visual unset and
    // still run every state, so code that uses them has to accept null.
    TogglePtr m_ShowRemainingRewardsToggle;
    Engine::Ptr<Engine::Text> m_RemainingRewardsText;
    DisplayPtr m_ChestSingleRewardDisplay;
    Engine::Ptr<Engine::Text> m_NameText;
    bool m_AllowSummary = true;
    Engine::Ptr<RewardSummaryRevealController> m_RewardSummaryRevealController;
    DisplayPtr m_SummaryDisplay;
    DisplayPtr m_DetailedDisplay;
    TogglePtr m_DetailedViewButtonToggle;

    /// Reads the base's fields, "_DefaultChestVisual" and "_AllowSummary"; the window's parts are scene objects bound
    /// by the code that builds the window.
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

    // Both accessors return the live vectors; copy them before calling anything that may change
    // the lists.
    const std::vector<RewardPtr>& CurrentRewards() const { return _currentRewards; }
    const std::vector<RewardPtr>& RewardsQueue() const { return _rewardsQueue; }

    void Initialize(const RewardPtr& reward);
    void StartChestAnimation();
    void PopChestReward();
    void HandleName(const RewardPtr& reward);
    /// Bound by the window's template.
    void ShowNextReward();
    /// Bound by the window's template.
    void SkipAnimation();
    void OnChestRewardOpened();
    void OnChestRewardVisible();
    void OnSkipAllButtonClicked();
    void ShowSummary(bool returningFromDetailed);
    void OnRevealEffectCompleted();
    // A lone reward comes here directly, with the back toggle off and continue closing the window.
    // A reward clicked in the summary turns the toggle on, and continue then leads back to the
    // summary.
    void ShowRewardDetailed(const RewardPtr& rewardInstance, bool isFromSummary);
    void OnDetailedViewBackClicked();
    void OnContinueClicked();

protected:
    void Awake() override;
    void OnDestroy() override;
    // Has to cope with a claim that was refused: the window still opens, logs one error and keeps
    // its reward list empty and its state unset.
    void PrepareToOpenWindow(const Engine::Ptr<ClaimWindowContext>& context) override;
    void OnWindowClosing() override;
    void HandleGameEvent(const std::string& eventID, bool& stopPropagation, const Engine::Any& param) override;

private:
    void SetWindowState(const char* state);
    void SetTapState(const char* state);
    void Trigger(int32_t trigger);
    void UpdateSkipAllToggle();
    // Removing a listener takes the same object and method it was added with, so the current
    // method has to be remembered between calls.
    void RebindContinueButtons(void (ClaimWindowController::*listener)());
    void ClearContinueListeners();
    void SetContinueInteractable(bool interactable);
    void StopListeningToReveal();

    // The weak pointer lets the window be destroyed while the wait is running. The step is a plain
    // function pointer, so a lambda passed here cannot capture and has to take what it needs from
    // the window.
    static Engine::IEnumerator AfterFrames(Engine::Weak<ClaimWindowController> window, int frames,
                                           void (*step)(ClaimWindowController&));
    // Takes the reward by value, since the coroutine goes on after its caller has returned.
    static Engine::IEnumerator ShowPopupLater(Engine::Weak<ClaimWindowController> window, RewardPtr reward);

    Engine::Ptr<ClaimWindowContext> _currentContext;
    std::vector<RewardPtr> _currentRewards;
    // Rewards not yet popped: with three rewards the first popup leaves two, and the remaining
    // text reads 2, then 1, then 0.
    std::vector<RewardPtr> _rewardsQueue;
    // What the continue buttons call now; removed before another is added.
    void (ClaimWindowController::*_continueListener)() = nullptr;
    bool _listeningToReveal = false;
};

} // namespace Cogfront
