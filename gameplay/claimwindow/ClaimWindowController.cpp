/*
 * Runs the claim window from a prepared context to the visual claim played on closing. The reward
 * is flattened into a list, and the behaviour in the meta data then picks the view: a chest that
 * reveals rewards one by one, a summary of them all, or a detailed view of one. The full list is
 * kept for the summary while a second copy is used up by the chest. The continue buttons carry one
 * listener at a time, swapped whenever the view changes. Delayed steps run as coroutines that hold
 * the window weakly.
 */
#include "gameplay/claimwindow/ClaimWindowController.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/globalmanager/AGame.h"
#include "core/logging/Debug.h"
#include "gameplay/claimwindow/ChestAnimationEvents.h"
#include "gameplay/claimwindow/RewardSummaryRevealController.h"
#include "platform/animation/Animator.h"
#include "platform/assets/AssetLoadContext.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "rewards/claiming/IGlobalRewardClaimer.h"
#include "rewards/core/MultiRewardInstance.h"
#include "rewards/currency/ACurrencyRewardInstance.h"
#include "rewards/currency/CurrencyRewardsExtensionMethods.h"
#include "rewards/displays/RewardInstanceDisplays.h"
#include "ui/statecontrols/AMultiStateBehaviour.h"
#include "ui/statecontrols/toggles/AToggleableBehaviour.h"

namespace Cogfront
{

namespace
{
using ClaimWindowCallback = Engine::Signal<>::Callback;

// Adding and removing each build a fresh callback through this function, so removal relies on two
// callbacks with the same window and method comparing equal. The window is bound as a raw pointer,
// which is why OnDestroy has to detach whatever is still attached.
ClaimWindowCallback ClaimWindowListener(ClaimWindowController* window, void (ClaimWindowController::*method)())
{
    return ClaimWindowCallback::Bind(window, method);
}
} // namespace

// Hashed once for all windows; the names must match the trigger parameters of the chest animator.
const int32_t ClaimWindowController::ANIM_OPEN_CHEST = Engine::Animator::StringToHash("OpenChest");
const int32_t ClaimWindowController::ANIM_SHOW_SUMMARY = Engine::Animator::StringToHash("ShowSummary");
const int32_t ClaimWindowController::ANIM_NEXT_CHEST_REWARD = Engine::Animator::StringToHash("NextChestReward");
const int32_t ClaimWindowController::ANIM_SKIP = Engine::Animator::StringToHash("Skip");

void ClaimWindowController::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    WindowController::ReadFields(fields, context);
    context.ReadReference(fields, "_DefaultChestVisual", m_DefaultChestVisual);
    // The authored value holds only until PrepareToOpenWindow replaces it with one taken from the
    // meta data.
    context.Read(fields, "_AllowSummary", m_AllowSummary);
}

// Attaches the listeners that stay for the window's whole life. The continue buttons are left out
// because their action depends on the view, and RebindContinueButtons sets it.
void ClaimWindowController::Awake()
{
    if (m_AnimatorEvents)
    {
        m_AnimatorEvents->RewardOpenedSignal.AddListener(
            ClaimWindowListener(this, &ClaimWindowController::OnChestRewardOpened));
        m_AnimatorEvents->RewardVisibleSignal.AddListener(
            ClaimWindowListener(this, &ClaimWindowController::OnChestRewardVisible));
    }
    if (m_SkipAllButton)
        m_SkipAllButton->onClick().AddListener(
            ClaimWindowListener(this, &ClaimWindowController::OnSkipAllButtonClicked));
}

void ClaimWindowController::OnDestroy()
{
    WindowController::OnDestroy();
    // Parts of the window may already be destroyed at this point, so each is tested for being
    // alive and not merely for being non-null.
    if (Engine::IsAlive(m_SummaryDisplay))
        m_SummaryDisplay->CleanDisplay();
    ClearContinueListeners();
    StopListeningToReveal();
    if (Engine::IsAlive(m_SkipAllButton))
        m_SkipAllButton->onClick().RemoveListener(
            ClaimWindowListener(this, &ClaimWindowController::OnSkipAllButtonClicked));
    if (Engine::IsAlive(m_AnimatorEvents))
    {
        m_AnimatorEvents->RewardOpenedSignal.RemoveListener(
            ClaimWindowListener(this, &ClaimWindowController::OnChestRewardOpened));
        m_AnimatorEvents->RewardVisibleSignal.RemoveListener(
            ClaimWindowListener(this, &ClaimWindowController::OnChestRewardVisible));
    }
}

// Must run with a claim context: without one it logs and returns before touching any state, so no
// rewards are laid out. A window claim that was refused arrives this way.
void ClaimWindowController::PrepareToOpenWindow(const Engine::Ptr<ClaimWindowContext>& context)
{
    if (!context || !context->ClaimContext)
    {
        VDEBUG_LOG_ERROR("[ClaimWindowController] ClaimContext is null!");
        return;
    }
    // Stored before Initialize, which reads the meta data back from it, and kept until closing for
    // the visual claim.
    _currentContext = context;
    const auto& metaData = context->TypedMetaData();
    // Without meta data the summary is allowed; only ShowOnlyPopup rules it out.
    m_AllowSummary = !metaData || metaData->ClaimWindowBehavior() != ClaimWindowBehavior::ShowOnlyPopup;
    Initialize(context->Reward());
}

void ClaimWindowController::Initialize(const RewardPtr& reward)
{
    if (!reward)
        return;
    const auto& metaData = _currentContext ? _currentContext->TypedMetaData() : nullptr;
    // A chest visual named by the meta data wins if it is still alive, otherwise the authored
    // default is used.
    auto visual = metaData && Engine::IsAlive(metaData->ChestVisual()) ? metaData->ChestVisual() : m_DefaultChestVisual;
    if (visual)
    {
        if (m_ChestImageOpened)
            m_ChestImageOpened->SetSprite(visual->SpriteOpened());
        if (m_ChestImageClosed)
            m_ChestImageClosed->SetSprite(visual->SpriteClosed());
    }
    const auto flat =
        Vesk::Rewards::CurrencyRewards::CurrencyRewardsExtensionMethods::FlattenAndSimplifyCurrenciesToList(reward);
    // A null result counts as no rewards. This list stays complete so the summary can show
    // everything.
    _currentRewards = flat ? *flat : std::vector<RewardPtr>{};
    // The chest's own copy, shortened by one with every reward it reveals.
    _rewardsQueue = _currentRewards;

    // Missing meta data means ShowOnlySummary. In that mode the count decides: two or more rewards
    // go to the summary, a single one straight to the detailed view, and none starts no view. Any
    // other behaviour begins with the chest. Summary and detailed view are started two frames
    // later.
    const auto behavior = metaData ? metaData->ClaimWindowBehavior() : ClaimWindowBehavior::ShowOnlySummary;
    if (behavior != ClaimWindowBehavior::ShowOnlySummary)
        StartChestAnimation();
    else if (_currentRewards.size() >= 2)
        StartCoroutine(AfterFrames(SharedAs<ClaimWindowController>(), 2,
                                   [](ClaimWindowController& window) { window.ShowSummary(false); }));
    else if (_currentRewards.size() == 1)
        StartCoroutine(AfterFrames(SharedAs<ClaimWindowController>(), 2, [](ClaimWindowController& window) {
            // The step is a plain function pointer, so the lambda can capture nothing and reads
            // the reward from the window when it runs.
            window.ShowRewardDetailed(window._currentRewards.front(), false);
        }));
    // Safe for the summary view because that one fills the display only after its two frames,
    // later than this cleaning.
    if (m_SummaryDisplay)
        m_SummaryDisplay->CleanDisplay();
    SetTapState(TAP_STATE_CONTINUE);
}

void ClaimWindowController::StartChestAnimation()
{
    SetWindowState(STATE_CHEST_ANIM);
    // Popped before the trigger so that name and counter already belong to the first reward, and
    // before the toggle update, which looks at what is left: with a single reward the queue is
    // empty by then and the skip button stays off.
    PopChestReward();
    Trigger(ANIM_OPEN_CHEST);
    UpdateSkipAllToggle();
}

// Moves the chest on by one reward and does nothing once the queue is empty.
void ClaimWindowController::PopChestReward()
{
    if (_rewardsQueue.empty())
        return;
    // A copy of the pointer, since erasing the front entry would leave a reference dangling.
    const RewardPtr reward = _rewardsQueue.front();
    _rewardsQueue.erase(_rewardsQueue.begin());
    HandleName(reward);
    // Counts what is still to come, without the current reward: the first of three shows 2.
    if (m_RemainingRewardsText)
        m_RemainingRewardsText->SetText(fmt::format("{0}", std::max<size_t>(_rewardsQueue.size(), 0)));
    // With no summary to follow, the last reward ends the sequence. For two rewards under
    // ShowOnlyPopup, the first pop leaves one queued and changes nothing here, and the second
    // switches the prompt to close.
    if (!m_AllowSummary && _rewardsQueue.empty())
        SetTapState(TAP_STATE_CLOSE);
    if (m_ChestSingleRewardDisplay)
    {
        // The old reward disappears at once; the new one follows after the short delay in
        // ShowPopupLater.
        m_ChestSingleRewardDisplay->CleanDisplay();
        StartCoroutine(ShowPopupLater(SharedAs<ClaimWindowController>(), reward));
    }
}

void ClaimWindowController::HandleName(const RewardPtr& reward)
{
    if (!m_NameText)
        return;
    // Switched on again first, because an earlier reward without a title may have switched it off.
    // Only a currency with a definition has a title to show.
    m_NameText->SetEnabled(true);
    const auto currency = std::dynamic_pointer_cast<Vesk::Rewards::CurrencyRewards::ACurrencyRewardInstance>(reward);
    if (currency && currency->CurrencyDefinition())
        m_NameText->SetText(currency->CurrencyDefinition()->CurrencyTitle());
    else
        m_NameText->SetEnabled(false);
}

// Fires the animation now and changes name, counter and display one frame later.
void ClaimWindowController::ShowNextReward()
{
    Trigger(ANIM_NEXT_CHEST_REWARD);
    StartCoroutine(AfterFrames(SharedAs<ClaimWindowController>(), 1,
                               [](ClaimWindowController& window) { window.PopChestReward(); }));
}

void ClaimWindowController::SkipAnimation() { Trigger(ANIM_SKIP); }

// PopChestReward does not refresh the skip button, so after later rewards the clip events do it,
// here and in OnChestRewardVisible.
void ClaimWindowController::OnChestRewardOpened() { UpdateSkipAllToggle(); }

void ClaimWindowController::OnChestRewardVisible() { UpdateSkipAllToggle(); }

// Leaves the queue as it is; the summary is built from the full list, so rewards already revealed
// appear in it too.
void ClaimWindowController::OnSkipAllButtonClicked() { ShowSummary(false); }

// Serves the delayed start, the skip button and the way back from the detailed view. The flag is
// only passed on to the reveal effect.
void ClaimWindowController::ShowSummary(bool returningFromDetailed)
{
    // From the summary, continuing closes the window, whatever the buttons did in the previous
    // view.
    RebindContinueButtons(&ClaimWindowController::OnContinueClicked);
    if (m_ShowRemainingRewardsToggle)
        m_ShowRemainingRewardsToggle->SetState(false);
    SetWindowState(STATE_SUMMARY);
    if (m_SummaryDisplay)
    {
        m_SummaryDisplay->CleanDisplay();
        // Wraps the flat list in one new multi reward, as the display takes a single instance.
        m_SummaryDisplay->SetRewardInstance(Engine::MakeObject<Vesk::Rewards::MultiRewardInstance>(_currentRewards));
    }
    if (m_RewardSummaryRevealController)
    {
        // An earlier reveal still running ends here without ending this one.
        StopListeningToReveal();
        if (m_RewardSummaryRevealController->IsRunning())
            m_RewardSummaryRevealController->KillEffect();
        m_RewardSummaryRevealController->EffectCompletedSignal.AddListener(
            ClaimWindowListener(this, &ClaimWindowController::OnRevealEffectCompleted));
        // Records that the listener is attached, so StopListeningToReveal removes it once and
        // otherwise does nothing.
        _listeningToReveal = true;
        m_RewardSummaryRevealController->PlayRevealEffect(returningFromDetailed);
        // Continue stays locked until OnRevealEffectCompleted unlocks it. Without a reveal
        // controller the buttons are never locked here.
        SetContinueInteractable(false);
    }
    SetTapState(TAP_STATE_CONTINUE);
    Trigger(ANIM_SHOW_SUMMARY);
}

void ClaimWindowController::OnRevealEffectCompleted()
{
    SetTapState(TAP_STATE_CLOSE);
    // Listens for one completion only; the next ShowSummary attaches the listener anew.
    StopListeningToReveal();
    SetContinueInteractable(true);
}

// Reached by a click in the summary or directly for a lone reward. The flag decides where
// continuing leads: back to the summary in the first case, out of the window in the second.
void ClaimWindowController::ShowRewardDetailed(const RewardPtr& rewardInstance, bool isFromSummary)
{
    if (m_ShowRemainingRewardsToggle)
        m_ShowRemainingRewardsToggle->SetState(false);
    if (m_DetailedViewButtonToggle)
        m_DetailedViewButtonToggle->SetState(isFromSummary);
    RebindContinueButtons(isFromSummary ? &ClaimWindowController::OnDetailedViewBackClicked
                                        : &ClaimWindowController::OnContinueClicked);
    SetWindowState(STATE_DETAILED);
    if (m_DetailedDisplay)
    {
        m_DetailedDisplay->CleanDisplay();
        m_DetailedDisplay->SetRewardInstance(rewardInstance);
    }
    SetTapState(TAP_STATE_CONTINUE);
    // Uses the same trigger as the summary; the window state set above is what tells the two views
    // apart.
    Trigger(ANIM_SHOW_SUMMARY);
}

// Consumes a click on a reward display if it carries a non-null reward. Every other event,
// including a click without a reward, goes to the base class.
void ClaimWindowController::HandleGameEvent(const std::string& eventID, bool& stopPropagation, const Engine::Any& param)
{
    RewardPtr reward;
    if (eventID == Vesk::Rewards::Display::RewardInstanceButtonDisplay::REWARD_DISPLAY_CLICKED_EVENT &&
        param.TryGet(reward) && reward)
    {
        ShowRewardDetailed(reward, true);
        stopPropagation = true;
        return;
    }
    WindowController::HandleGameEvent(eventID, stopPropagation, param);
}

void ClaimWindowController::OnDetailedViewBackClicked() { ShowSummary(true); }

void ClaimWindowController::OnContinueClicked() { CloseWindow(); }

void ClaimWindowController::OnWindowClosing()
{
    if (m_SummaryDisplay)
        m_SummaryDisplay->CleanDisplay();
    WindowController::OnWindowClosing();
    // Taken out of the member first, so closing a second time finds no context and cannot play the
    // claim again.
    const auto context = std::exchange(_currentContext, nullptr);
    // The reward was granted before the window was queued; this only shows it. The empty position
    // makes it play from the centre of the screen.
    if (context && context->ClaimContext)
        Vesk::Core::GlobalManager::AGame::Service<Vesk::Rewards::Interface::IGlobalRewardClaimer>()->PerformVisualClaim(
            context->ClaimContext, {});
}

void ClaimWindowController::SetWindowState(const char* state)
{
    if (m_WindowState)
        m_WindowState->SetCurrentState(state);
}

void ClaimWindowController::SetTapState(const char* state)
{
    if (m_TapTextState)
        m_TapTextState->SetCurrentState(state);
}

void ClaimWindowController::Trigger(int32_t trigger)
{
    if (m_ChestAnimator)
        m_ChestAnimator->SetTrigger(trigger);
}

void ClaimWindowController::UpdateSkipAllToggle()
{
    // Skipping needs rewards still queued and a summary to skip to. With three rewards and the
    // summary allowed it is on after the first and second pop and off after the third; under
    // ShowOnlyPopup it stays off.
    if (m_SkipAllButtonToggle)
        m_SkipAllButtonToggle->SetState(!_rewardsQueue.empty() && m_AllowSummary);
}

void ClaimWindowController::RebindContinueButtons(void (ClaimWindowController::*listener)())
{
    // The old listener goes first, otherwise one click would both close the window and switch the
    // view.
    ClearContinueListeners();
    // Remembered because removal has to rebuild the callback from the same method.
    _continueListener = listener;
    for (const auto& button : m_ContinueButtons)
        if (button)
            button->onClick().AddListener(ClaimWindowListener(this, listener));
}

void ClaimWindowController::ClearContinueListeners()
{
    // Null means nothing is attached, so repeated calls do no harm.
    if (_continueListener == nullptr)
        return;
    // Also called from OnDestroy, when buttons may already be gone.
    for (const auto& button : m_ContinueButtons)
        if (Engine::IsAlive(button))
            button->onClick().RemoveListener(ClaimWindowListener(this, _continueListener));
    _continueListener = nullptr;
}

void ClaimWindowController::SetContinueInteractable(bool interactable)
{
    for (const auto& button : m_ContinueButtons)
        if (button)
            button->SetInteractable(interactable);
}

void ClaimWindowController::StopListeningToReveal()
{
    if (!_listeningToReveal)
        return;
    // Cleared even if the controller is no longer alive, since its listener is gone with it.
    _listeningToReveal = false;
    if (Engine::IsAlive(m_RewardSummaryRevealController))
        m_RewardSummaryRevealController->EffectCompletedSignal.RemoveListener(
            ClaimWindowListener(this, &ClaimWindowController::OnRevealEffectCompleted));
}

// The weak reference keeps a waiting step from prolonging the window's life; if the window is gone
// by then, the step is dropped.
Engine::IEnumerator ClaimWindowController::AfterFrames(Engine::Weak<ClaimWindowController> window, int frames,
                                                       void (*step)(ClaimWindowController&))
{
    // Yields once per frame to wait: with 2 the step runs on the resume after the second yield,
    // with 0 it would run at once.
    for (int i = 0; i < frames; ++i)
        co_yield nullptr;
    if (const auto owner = window.lock(); Engine::IsAlive(owner))
        step(*owner);
}

// The reward is taken by value because the coroutine outlives the call that started it.
Engine::IEnumerator ClaimWindowController::ShowPopupLater(Engine::Weak<ClaimWindowController> window, RewardPtr reward)
{
    co_yield Engine::WaitForSeconds(0.2f);
    // Window and display are checked after the wait, as either may have gone during it.
    if (const auto owner = window.lock(); Engine::IsAlive(owner) && owner->m_ChestSingleRewardDisplay)
        owner->m_ChestSingleRewardDisplay->SetRewardInstance(reward);
}

} // namespace Cogfront
