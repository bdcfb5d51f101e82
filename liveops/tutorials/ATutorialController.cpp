/*
 * Plays a tutorial's step list on a controller object: it enters a step, waits for what ends that
 * step, leaves it and goes on until nothing is left to play. Initialize picks the first unfinished
 * step and hands it to EnterStep; taps, clicks, drags, waits and timers then come together in
 * InvokeStepFinish, and DoProceedToNextStep enters the following step or calls FinishTutorial. The
 * step index, the finished flag and three coroutine handles are shared along this path, so a
 * handle must be cleared before its routine reaches code that stops routines. FinishTutorial
 * either restarts with a chained list or deactivates.
 */
#include "liveops/tutorials/ATutorialController.h"

#include <algorithm>
#include <exception>
#include <string>

#include "core/events/IGlobalEventAggregator.h"
#include "core/globalmanager/AGame.h"
#include "core/logging/Debug.h"
#include "core/logging/LogHeader.h"
#include "liveops/api/ATutorialSceneObjectReference.h"
#include "liveops/tutorials/ATutorialAction.h"
#include "liveops/tutorials/ITutorialsManager.h"
#include "liveops/tutorials/TutorialBubbleController.h"
#include "liveops/tutorials/TutorialEvents.h"
#include "liveops/tutorials/TutorialOverlays.h"
#include "liveops/tutorials/TutorialSpotlightController.h"
#include "liveops/tutorials/TutorialUtils.h"
#include "liveops/tutorials/TutorialWaitUntils.h"
#include "platform/assets/AssetLoadContext.h"
#include "platform/assets/Prefab.h"
#include "platform/diagnostics/Exceptions.h"
#include "platform/input/Input.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Lifetime.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/UiTweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/events/EventSystem.h"
#include "platform/ui/events/ExecuteEvents.h"

namespace Vesk::Tutorials
{

using Core::GlobalManager::AGame;

namespace
{

// The pause between leaving a step and entering the next, during which DoProceedToNextStep keeps
// raycasts blocked.
constexpr float TUTORIAL_STEP_CHANGE_SECONDS = 0.2f;
constexpr float TUTORIAL_DARKENER_FADE_SECONDS = 0.3f;

// Runs each action on its own: a failing one is logged and the next one runs.
void RunTutorialActionsLogged(const std::vector<Engine::Ptr<ATutorialAction>>& actions)
{
    for (const Engine::Ptr<ATutorialAction>& action : actions)
    {
        if (action == nullptr)
            continue;
        try
        {
            action->Execute();
        }
        catch (const std::exception& error)
        {
            VDEBUG_LOG_EXCEPTION(error);
        }
    }
}

// Sends the pointer release once the primary button is up; detached from the controller, which may be gone by then.
Engine::IEnumerator TutorialReleaseWhenPointerUp(Engine::Weak<Engine::GameObject> target,
                                                 std::shared_ptr<TutorialPointerEventData> eventData)
{
    while (Engine::Input::GetMouseButton(0))
        co_yield nullptr;
    Engine::ExecuteEvents::Execute<Engine::IPointerUpHandler>(
        target.lock(), [&](Engine::IPointerUpHandler& handler) { handler.OnPointerUp(*eventData); });
}

} // namespace

// -- base --

void ATutorialController<>::SetTutorialStepList(StepListPtr stepList)
{
    // A refused list leaves the earlier one in place.
    if (!AcceptsStepList(stepList))
    {
        VDEBUG_LOG_ERROR(Core::LogHeader::Of(*this) + "The step list '" + stepList->Name() +
                             "' is of a kind this controller does not play",
                         this);
        return;
    }
    _tutorialStepList = std::move(stepList);
}

void ATutorialController<>::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    _templateReferences.Read(fields, "_SkipButton", _SkipButton, context);
}

// Resolves the references gathered by ReadFields first, because the button check depends on them.
// The tutorials manager is optional: without that service _tutorialsManager stays as it was.
void ATutorialController<>::Awake()
{
    _templateReferences.Resolve(*this);
    Engine::Ptr<ITutorialsManager> manager;
    if (AGame::TryGetService(manager))
        _tutorialsManager = manager;
    if (_SkipButton != nullptr)
        _SkipButton->onClick().AddListener(
            Engine::Delegate<void()>::BindWeak(SharedAs<ATutorialController<>>(), &ATutorialController<>::Skip));
}

void ATutorialController<>::OnDestroy()
{
    // The delegate is built again from the same object and method, so that it matches the one
    // added in Awake.
    if (_SkipButton != nullptr)
        _SkipButton->onClick().RemoveListener(
            Engine::Delegate<void()>::BindWeak(SharedAs<ATutorialController<>>(), &ATutorialController<>::Skip));
}

void ATutorialController<>::Skip()
{
    // Runs the skip actions of the list, not those of its steps; TutorialControllerCore::Skip
    // handles the steps and then calls this.
    if (_tutorialStepList != nullptr)
        RunTutorialActionsLogged(_tutorialStepList->SkipActions());
}

namespace Detail
{

void TutorialControllerCore::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    ATutorialController<>::ReadFields(fields, context);
    // Uses the base's collection, so the single Resolve call in Awake covers these parts as well.
    TutorialTemplateReferences& parts = TemplateReferences();
    parts.Read(fields, "DragHelper", DragHelper, context);
    parts.Read(fields, "ButtonHelper", ButtonHelper, context);
    parts.Read(fields, "BackgroundDarkener", BackgroundDarkener, context);
    parts.Read(fields, "BubbleController", BubbleController, context);
    parts.Read(fields, "TutorialSpotlight", TutorialSpotlight, context);
    parts.Read(fields, "TapToContinueButton", TapToContinueButton, context);
    parts.Read(fields, "TapToContinueText", TapToContinueText, context);
    parts.Read(fields, "TapToContinueCanvasGroup", TapToContinueCanvasGroup, context);
    context.ReadNonNegative(fields, "TapToContinueFadeDuration", TapToContinueFadeDuration);
}

// -- start and finish --

bool TutorialControllerCore::HasRequiredParts() const
{
    // Gathers the absent parts into one message: without DragHelper and TapToContinueButton,
    // missing becomes "DragHelper, TapToContinueButton". The bubble, darkener, spotlight and hint
    // are optional and are checked where they are used.
    std::string missing;
    const auto note = [&missing](bool present, const char* part) {
        if (present)
            return;
        missing += missing.empty() ? "" : ", ";
        missing += part;
    };
    note(Engine::IsAlive(DragHelper), "DragHelper");
    note(Engine::IsAlive(ButtonHelper), "ButtonHelper");
    note(Engine::IsAlive(TapToContinueButton), "TapToContinueButton");
    if (missing.empty())
        return true;
    const Engine::Ptr<Engine::Prefab> controllerTemplate = Engine::PrefabOf(gameObject());
    const std::string templateName = controllerTemplate != nullptr ? controllerTemplate->Name() : gameObject()->Name();
    VDEBUG_LOG_ERROR(Core::LogHeader::Of(*this) + "The tutorial controller '" + templateName + "' has no " + missing +
                         ": the tutorial ends",
                     this);
    return false;
}

// Starts the current list at its first step that is present and not yet completed. It runs again
// on the same controller for a chained list, which is why old routines are stopped and the
// finished flag is cleared first.
void TutorialControllerCore::Initialize(FinishCallback onFinish)
{
    _onFinishCallback = std::move(onFinish);
    StopStepRoutines();
    _isCurrentStepFinished = false;
    if (!HasRequiredParts())
    {
        // The code below uses these parts without further checks, so the tutorial ends here and a
        // chained list isn't tried.
        EndWithoutSteps();
        return;
    }
    DragHelper->gameObject()->SetActive(false);
    ButtonHelper->gameObject()->SetActive(false);
    // FinishTutorial removes this listener again; otherwise a chained list would add a second one
    // and one tap would call the handler twice.
    TapToContinueButton->onClick().AddListener(Engine::Delegate<void()>::BindWeak(
        SharedAs<TutorialControllerCore>(), &TutorialControllerCore::OnContinueClicked));
    HideTapToContinue(true);

    const int32_t count = _tutorialStepList != nullptr ? _tutorialStepList->StepCount() : 0;
    int32_t first = 0;
    // With steps 0 and 1 completed and step 2 open, first ends at 2. A null step is passed over
    // like a completed one. A missing list gives a count of 0, so first equals count and the
    // branch below ends the tutorial.
    while (first < count)
    {
        const Engine::Ptr<ATutorialStep> step = GetStepOfList(first);
        if (step != nullptr && !step->CheckAlreadyCompleted())
            break;
        ++first;
    }
    _currentStepIndex = first;
    if (first >= count)
    {
        // Nothing left to play: finish at once instead of staying on screen catching input. A loop of such lists
        // chained to each other ends at the first list met again.
        const ATutorialStepList<>* list = _tutorialStepList.get();
        // Suppose lists A and B are chained to each other and both are done. A is noted and
        // finished, which starts B; B is noted and finished, which starts A; now A is found in the
        // chain and the recursion ends here.
        if (std::ranges::find(_immediateChain, list) != _immediateChain.end())
        {
            VDEBUG_LOG_ERROR(Core::LogHeader::Of(*this) + "The chained step lists loop back to '" +
                                 (list != nullptr ? list->Name() : std::string("NULL")) +
                                 "' with every step done: the tutorial ends",
                             this);
            _immediateChain.clear();
            EndWithoutSteps();
            return;
        }
        // Noted before FinishTutorial, because that call can come back into Initialize before it
        // returns. The chain is cleared afterwards so that a later start isn't taken for a loop.
        _immediateChain.push_back(list);
        FinishTutorial();
        _immediateChain.clear();
        return;
    }
    // A list with something to play breaks the run of finished lists, so an earlier list may come
    // up again after it.
    _immediateChain.clear();
    EnterStep(GetStepOfList(_currentStepIndex));
    AGame::GlobalEventAggregator()->Trigger(OnTutorialInitialize());
    if (const Engine::Ptr<ITutorialsManager> manager = TutorialsManager())
        manager->TutorialInitialized().Dispatch();
}

// Runs the callback, unhooks the helpers, then starts the chained list if it is ready and
// accepted, and deactivates otherwise. After deactivation a further call returns at the first
// check.
void TutorialControllerCore::FinishTutorial()
{
    if (_deactivated)
        return;
    // Called through a copy, so the function object stays alive even if the callback initializes
    // the controller again and replaces _onFinishCallback.
    if (const FinishCallback onFinish = _onFinishCallback)
        onFinish();
    if (TapToContinueButton != nullptr)
        TapToContinueButton->onClick().RemoveListener(Engine::Delegate<void()>::BindWeak(
            SharedAs<TutorialControllerCore>(), &TutorialControllerCore::OnContinueClicked));
    if (ButtonHelper != nullptr)
        ButtonHelper->RemoveAllListeners();
    if (DragHelper != nullptr)
    {
        DragHelper->OnDragSuccess().RemoveAllListeners();
        DragHelper->OnDragStart().RemoveAllListeners();
        DragHelper->OnDragFailed().RemoveAllListeners();
    }
    if (_tutorialStepList != nullptr && _tutorialStepList->HasChainedStepList())
    {
        const StepListPtr chained = _tutorialStepList->ChainedStepList();
        if (chained != nullptr && chained->IsReadyToStart())
        {
            if (AcceptsStepList(chained))
            {
                _tutorialStepList = chained;
                // The empty callback keeps the caller from being told twice, since it was already
                // called above.
                Initialize({});
                return;
            }
            VDEBUG_LOG_ERROR(Core::LogHeader::Of(*this) + "The chained step list '" + chained->Name() +
                                 "' is of a kind this controller does not play",
                             this);
        }
    }
    Deactivate();
}

// Ends without looking at a chained list, which is what breaks a loop of finished lists. In that
// case the callback is already empty, because chained starts pass none.
void TutorialControllerCore::EndWithoutSteps()
{
    if (const FinishCallback onFinish = _onFinishCallback)
        onFinish();
    Deactivate();
}

void TutorialControllerCore::Deactivate()
{
    StopStepRoutines();
    // Set before the object is destroyed and the events go out, so Skip, Cancel, FinishStep and
    // FinishTutorial return at once if a handler calls them.
    _deactivated = true;
    DeactivateTutorial();
    AGame::GlobalEventAggregator()->Trigger(OnTutorialDeactivate());
    if (const Engine::Ptr<ITutorialsManager> manager = TutorialsManager())
        manager->TutorialDeactivated().Dispatch();
}

void TutorialControllerCore::DeactivateTutorial() { Engine::Destroy(gameObject()); }

void TutorialControllerCore::Skip()
{
    if (_deactivated)
        return;
    if (BubbleController != nullptr)
        BubbleController->HideBubble();
    // A skip announces the exit but doesn't call OnStepExit, so the exit actions don't run; the
    // manual skip actions below are run instead.
    DispatchWillExitStep(GetStepOfList(_currentStepIndex), _currentStepIndex);
    StopStepRoutines();

    const int32_t count = _tutorialStepList != nullptr ? _tutorialStepList->StepCount() : 0;
    bool previousSkipped = false;
    // A completed step is passed over, but one marked SkipOnlyIfPreviousSkipped needs the step
    // before it passed over too. Say step 2 is open and steps 3 to 5 are completed, with 3 and 5
    // marked: 2 runs its actions, 3 does as well because 2 wasn't passed over, 4 is passed over,
    // and so is 5 after it.
    for (int32_t index = _currentStepIndex; index < count; ++index)
    {
        const Engine::Ptr<ATutorialStep> step = GetStepOfList(index);
        if (step == nullptr)
            continue;
        if (step->CheckAlreadyCompleted() && (!step->SkipOnlyIfPreviousSkipped() || previousSkipped))
        {
            previousSkipped = true;
            continue;
        }
        RunTutorialActionsLogged(step->ExecuteOnManualSkip());
        previousSkipped = false;
    }
    ATutorialController<>::Skip();
    // Done before FinishTutorial, which may swap in a chained list; after that these steps could
    // no longer be reached by index.
    for (int32_t index = 0; index < count; ++index)
        CancelWaitUntil(GetStepOfList(index));
    FinishTutorial();

    // Looked up after FinishTutorial, so when a chained list has started this is a step of the new
    // list.
    const Engine::Ptr<ATutorialStep> current = GetStepOfList(_currentStepIndex);
    if (Engine::IsAlive(TutorialSpotlight) && current != nullptr && !current->HasSpotlight() &&
        current->StepType() != TutorialStepType::None)
        TutorialSpotlight->Unfocus();
}

// Does less than Skip: the manual skip actions of the steps aren't run here, and the wait of the
// current step alone is cancelled. FinishTutorial still chooses between a chained list and
// deactivation.
void TutorialControllerCore::Cancel()
{
    if (_deactivated)
        return;
    ATutorialController<>::Cancel();
    StopStepRoutines();
    CancelWaitUntil(GetStepOfList(_currentStepIndex));
    FinishTutorial();
}

// -- steps --

Engine::Ptr<ATutorialStep> TutorialControllerCore::GetStepOfList(int32_t index) const
{
    // Callers take null to mean that there is no step to play, whether the list is missing or has
    // nothing at that index.
    return _tutorialStepList != nullptr ? _tutorialStepList->StepAt(index) : nullptr;
}

void TutorialControllerCore::EnterStep(const Engine::Ptr<ATutorialStep>& step)
{
    RunActions(step->ExecuteOnEnter());
    if (const Engine::Ptr<Engine::Graphic> graphic = TapToContinueButton->targetGraphic())
        graphic->SetRaycastTarget(step->BlockRaycasts());
    SetBlockRaycasts(step->BlockRaycasts());
    SetBackgroundDarkenerActive(step->DarkenBackground());
    if (Engine::IsAlive(TutorialSpotlight) && step->HasSpotlight())
        TutorialSpotlight->SetMaxCornerRadius(step->SpotlightMaxCornerRadius());

    // Callbacks and routines get a weak pointer, so a pending wait or delay doesn't keep the
    // controller in memory.
    const Engine::Weak<TutorialControllerCore> self = SharedAs<TutorialControllerCore>();
    try
    {
        switch (step->StepType())
        {
        case TutorialStepType::TapToContinue:
            UpdateSpotlightTargets(step);
            StartRoutine(_tapToContinueRoutine, WaitAndShowTapToContinue(self, step->TapToContinueDelay()));
            break;
        case TutorialStepType::ClickButton:
            InitializeStepClickButton(step);
            break;
        case TutorialStepType::Drag:
            InitializeStepDrag(step);
            break;
        case TutorialStepType::WaitUntil:
            if (step->WaitUntil() != nullptr)
            {
                UpdateSpotlightTargets(step);
                step->WaitUntil()->RegisterCallback(
                    ATutorialWaitUntil::Callback::BindWeak(self, &TutorialControllerCore::InvokeStepFinish));
            }
            else
            {
                VDEBUG_LOG_ERROR("Step " + step->GetStepSummary() +
                                 " is set to WaitUntil, but there is no wait-until condition selected.");
            }
            break;
        case TutorialStepType::WaitForSeconds:
            StartRoutine(_autoCompleteRoutine, AutoCompleteStep(self, step->SecondsToWait()));
            UpdateSpotlightTargets(step);
            break;
        case TutorialStepType::None:
            StartRoutine(_autoCompleteRoutine, AutoCompleteStep(self, 0.0f));
            UpdateSpotlightTargets(step);
            break;
        // This step has two ways to end, the click and the wait-until condition. Whichever comes
        // first finishes it; FinishStep then cancels the wait, and the finished flag makes a late
        // second call return.
        case TutorialStepType::ClickButtonWithExpiration:
            InitializeStepClickButton(step);
            if (step->WaitUntil() != nullptr)
                step->WaitUntil()->RegisterCallback(
                    ATutorialWaitUntil::Callback::BindWeak(self, &TutorialControllerCore::InvokeStepFinish));
            break;
        default:
            throw Engine::ArgumentOutOfRangeException("Specified argument was out of the range of valid values.");
        }
        DispatchStepEntered(step, _currentStepIndex);
    }
    catch (const Engine::NullReferenceException& error)
    {
        // Reached, for example, when InitializeStepClickButton finds no target. Other exception
        // types, such as the one for an unknown step type, aren't handled here and pass to the
        // caller.
        const std::string listName = _tutorialStepList != nullptr ? _tutorialStepList->Name() : std::string();
        VDEBUG_LOG_ERROR("Tutorial '" + listName + "' step at index '" + std::to_string(_currentStepIndex) +
                             "' failed to start, step will be skipped. Exception follows",
                         _tutorialStepList);
        VDEBUG_LOG_EXCEPTION(error);
        FinishTutorial();
    }
}

void TutorialControllerCore::StartRoutine(Engine::Ptr<Engine::Coroutine>& handle, Engine::IEnumerator routine)
{
    // Stops what the handle still holds and leaves it empty, so one handle doesn't track two
    // routines.
    StopRoutine(handle);
    // A routine that ends inside the start (no wait) has cleared its own handle already; keep it cleared then.
    Engine::Ptr<Engine::Coroutine> started = StartCoroutine(std::move(routine));
    // The handle was emptied above. If it is set by now, the routine itself started a newer one on
    // the same handle during StartCoroutine, and that one must not be overwritten.
    if (handle == nullptr && started != nullptr && started->IsRunning())
        handle = std::move(started);
}

void TutorialControllerCore::StopRoutine(Engine::Ptr<Engine::Coroutine>& handle)
{
    if (handle != nullptr)
        StopCoroutine(handle);
    handle.reset();
}

void TutorialControllerCore::StopStepRoutines()
{
    StopRoutine(_autoCompleteRoutine);
    StopRoutine(_tapToContinueRoutine);
    StopRoutine(_proceedRoutine);
}

Engine::IEnumerator TutorialControllerCore::AutoCompleteStep(Engine::Weak<TutorialControllerCore> controller,
                                                             float secondsToWait)
{
    // With a wait of zero or less the routine doesn't suspend, so the step finishes inside the
    // StartRoutine call.
    if (secondsToWait > 0.0f)
        co_yield Engine::WaitForSecondsRealtime(secondsToWait);
    if (const Engine::Ptr<TutorialControllerCore> held = controller.lock(); Engine::IsAlive(held))
    {
        // Cleared first because finishing the step calls StopRoutine on this handle, which would
        // otherwise stop the routine that is executing right now.
        held->_autoCompleteRoutine.reset();
        held->InvokeStepFinish();
    }
}

Engine::IEnumerator TutorialControllerCore::WaitAndShowTapToContinue(Engine::Weak<TutorialControllerCore> controller,
                                                                     float delay)
{
    co_yield Engine::WaitForSecondsRealtime(delay);
    if (const Engine::Ptr<TutorialControllerCore> held = controller.lock(); Engine::IsAlive(held))
    {
        held->_tapToContinueRoutine.reset();
        held->ActivateTapToContinue();
    }
}

void TutorialControllerCore::UpdateSpotlightTargets(const Engine::Ptr<ATutorialStep>& step)
{
    // Without additional targets the spotlight is left as it is. Click and drag steps don't come
    // here, since they add targets of their own.
    if (!step->HasSpotlight() || !Engine::IsAlive(TutorialSpotlight) || step->AdditionalSpotlightTargets().empty())
        return;
    std::vector<Engine::Ptr<Engine::Component>> targets;
    targets.reserve(step->AdditionalSpotlightTargets().size());
    for (const Engine::Ptr<ATutorialSceneObjectReference>& reference : step->AdditionalSpotlightTargets())
    {
        const Engine::Ptr<Engine::GameObject> target = reference != nullptr ? reference->GetValue() : nullptr;
        if (target == nullptr)
        {
            // One missing target is logged and left out, and the spotlight still gets the rest.
            VDEBUG_LOG_ERROR(Core::LogHeader::Of(*this) + "Spotlight target " +
                                 (reference != nullptr ? reference->Name() : std::string("NULL")) + " of step " +
                                 step->GetStepSummary() + " is null",
                             this);
            continue;
        }
        targets.push_back(target->transform());
    }
    TutorialSpotlight->FocusAt(targets, step->SpotlightPadding());
}

std::vector<Engine::Ptr<Engine::Component>>
TutorialControllerCore::SpotlightTargetsOf(const Engine::Ptr<ATutorialStep>& step) const
{
    // The same lookup as in UpdateSpotlightTargets, but missing targets are dropped without a log
    // entry. The click and drag setups append their own targets to the result.
    std::vector<Engine::Ptr<Engine::Component>> targets;
    for (const Engine::Ptr<ATutorialSceneObjectReference>& reference : step->AdditionalSpotlightTargets())
        if (const Engine::Ptr<Engine::GameObject> target = reference != nullptr ? reference->GetValue() : nullptr)
            targets.push_back(target->transform());
    return targets;
}

void TutorialControllerCore::InitializeStepClickButton(const Engine::Ptr<ATutorialStep>& step)
{
    const Engine::Ptr<Engine::GameObject> target =
        step->ClickTarget() != nullptr ? step->ClickTarget()->GetValue() : nullptr;
    // Stored before the null check, so a missing target also replaces the previous one and Update
    // stops following it.
    _clickTarget = target;
    if (target == nullptr)
        throw Engine::NullReferenceException(
            "Value of ClickTarget " + (step->ClickTarget() != nullptr ? step->ClickTarget()->Name() : std::string()) +
            " is null");
    ButtonHelper->gameObject()->SetActive(true);
    TutorialUtils::MatchPosition(ButtonHelper->gameObject(), target);
    if (step->HasSpotlight() && Engine::IsAlive(TutorialSpotlight))
    {
        std::vector<Engine::Ptr<Engine::Component>> targets = SpotlightTargetsOf(step);
        targets.push_back(target->transform());
        TutorialSpotlight->FocusAt(targets, step->SpotlightPadding());
    }
    // The event for the target is built here, with the target's own x and y as the pointer
    // position and the target as the one hovered object, wherever on the helper the player
    // pressed. It has to exist before SubscribeButtonHelper, which captures it.
    _clickEventData = std::make_shared<TutorialPointerEventData>(Engine::EventSystem::current());
    const Engine::Vector3 at = target->transform()->position();
    _clickEventData->SetPosition({at.x, at.y});
    _clickEventData->hovered().clear();
    _clickEventData->hovered().push_back(target);
    SubscribeButtonHelper(step->ClickTargetEvent());
}

void TutorialControllerCore::SubscribeButtonHelper(TutorialPointerClickEvent clickEvent)
{
    using Listener = Engine::Delegate<void(Engine::PointerEventData*)>;
    // The listeners capture copies because _clickTarget is cleared when the step ends, while the
    // release routine may still need the target and the data after that.
    const Engine::Weak<TutorialControllerCore> self = SharedAs<TutorialControllerCore>();
    const Engine::Weak<Engine::GameObject> target = _clickTarget;
    const std::shared_ptr<TutorialPointerEventData> data = _clickEventData;
    // After forwarding, the overlay is done with: its listeners go and the step ends.
    const auto finish = [self] {
        const Engine::Ptr<TutorialControllerCore> held = self.lock();
        if (!Engine::IsAlive(held))
            return;
        if (held->ButtonHelper != nullptr)
            held->ButtonHelper->RemoveAllListeners();
        held->InvokeStepFinish();
    };
    switch (clickEvent)
    {
    case TutorialPointerClickEvent::Click:
        ButtonHelper->PointerClick().AddListener(Listener([target, data, finish](Engine::PointerEventData*) {
            Engine::ExecuteEvents::Execute<Engine::IPointerClickHandler>(
                target.lock(), [&](Engine::IPointerClickHandler& handler) { handler.OnPointerClick(*data); });
            finish();
        }));
        return;
    case TutorialPointerClickEvent::Up:
        ButtonHelper->PointerUp().AddListener(Listener([target, data, finish](Engine::PointerEventData*) {
            Engine::ExecuteEvents::Execute<Engine::IPointerUpHandler>(
                target.lock(), [&](Engine::IPointerUpHandler& handler) { handler.OnPointerUp(*data); });
            finish();
        }));
        return;
    case TutorialPointerClickEvent::Down:
        ButtonHelper->PointerDown().AddListener(Listener([self, target, data, finish](Engine::PointerEventData*) {
            Engine::ExecuteEvents::Execute<Engine::IPointerDownHandler>(
                target.lock(), [&](Engine::IPointerDownHandler& handler) { handler.OnPointerDown(*data); });
            // The press is forwarded at once, but the release is still to come and the step ends
            // before it. The routine therefore runs on the game instance, which doesn't go away
            // with this controller; the controller is the host only when there is no live
            // instance.
            Engine::Ptr<Engine::MonoBehaviour> host = AGame::Instance();
            if (!Engine::IsAlive(host))
                host = self.lock();
            if (Engine::IsAlive(host))
                host->StartCoroutine(TutorialReleaseWhenPointerUp(target, data));
            finish();
        }));
        return;
    }
    throw Engine::ArgumentOutOfRangeException("Specified argument was out of the range of valid values.");
}

void TutorialControllerCore::FinalizeStepClickButton(const Engine::Ptr<ATutorialStep>& step)
{
    if (step != nullptr && ButtonHelper != nullptr)
        ButtonHelper->gameObject()->SetActive(false);
    // Update places the helper over this target, so clearing it ends the repositioning.
    _clickTarget.reset();
}

void TutorialControllerCore::InitializeStepDrag(const Engine::Ptr<ATutorialStep>& step)
{
    DragHelper->gameObject()->SetActive(true);
    const Engine::Ptr<Engine::GameObject> from = step->DragFrom() != nullptr ? step->DragFrom()->GetValue() : nullptr;
    const Engine::Ptr<Engine::GameObject> to = step->DragTo() != nullptr ? step->DragTo()->GetValue() : nullptr;
    _dragFrom = from;
    TutorialUtils::MatchPosition(DragHelper->gameObject(), from);
    if (step->HasSpotlight() && Engine::IsAlive(TutorialSpotlight))
    {
        std::vector<Engine::Ptr<Engine::Component>> targets = SpotlightTargetsOf(step);
        if (from != nullptr)
            targets.push_back(from->transform());
        if (to != nullptr)
            targets.push_back(to->transform());
        TutorialSpotlight->FocusAt(targets, step->SpotlightPadding());
    }
    DragHelper->AssignDragSubject(from, to);
    // Added for one success. If the step ends by a skip or cancel instead, FinishTutorial removes
    // the listener.
    DragHelper->OnDragSuccess().AddOnce(Engine::Delegate<void()>::BindWeak(SharedAs<TutorialControllerCore>(),
                                                                           &TutorialControllerCore::InvokeStepFinish));
}

void TutorialControllerCore::FinalizeStepDrag(const Engine::Ptr<ATutorialStep>& step)
{
    static_cast<void>(step);
    _dragFrom.reset();
    if (DragHelper == nullptr)
        return;
    DragHelper->gameObject()->SetActive(false);
    DragHelper->Clear();
}

// Targets can move or be destroyed while a step waits, so the helpers are placed over them again
// on each update. Pointers that no longer lock, or were reset on step exit, are passed over.
void TutorialControllerCore::Update()
{
    if (const Engine::Ptr<Engine::GameObject> target = _clickTarget.lock();
        Engine::IsAlive(target) && Engine::IsAlive(ButtonHelper))
        TutorialUtils::MatchPosition(ButtonHelper->gameObject(), target);
    if (const Engine::Ptr<Engine::GameObject> from = _dragFrom.lock();
        Engine::IsAlive(from) && Engine::IsAlive(DragHelper))
    {
        TutorialUtils::MatchPosition(DragHelper->gameObject(), from);
        DragHelper->RefreshDragPositions();
    }
}

void TutorialControllerCore::InvokeStepFinish() { FinishStep(); }

void TutorialControllerCore::FinishStep()
{
    // Several sources can report the end of one step and the first one wins: the flag stays set
    // until DoProceedToNextStep has moved on or a list is initialized.
    if (_isCurrentStepFinished || _deactivated)
        return;
    const Engine::Ptr<ATutorialStep> step = GetStepOfList(_currentStepIndex);
    CancelWaitUntil(step);
    DispatchWillExitStep(step, _currentStepIndex);
    // Set before the exit actions run, so an action that tries to end the step again returns at
    // the check above, and ShowBubble shows nothing more for this step.
    _isCurrentStepFinished = true;
    if (BubbleController != nullptr)
        BubbleController->HideBubble();
    if (step != nullptr)
        OnStepExit(step, _currentStepIndex);
    StartRoutine(_proceedRoutine, DoProceedToNextStep(SharedAs<TutorialControllerCore>()));
}

void TutorialControllerCore::OnStepExit(const Engine::Ptr<ATutorialStep>& step, int32_t stepIndex)
{
    // A step can end before its timer does. A leftover timer would call InvokeStepFinish during
    // the next step and end it early.
    StopRoutine(_autoCompleteRoutine);
    StopRoutine(_tapToContinueRoutine);
    RunActions(step->ExecuteOnExit());
    // The same choice that DoProceedToNextStep makes. The darkener and spotlight stay on when the
    // next step uses them too, which avoids a fade out and back in between the two.
    const Engine::Ptr<ATutorialStep> next = GetStepOfList(GetFollowingStepIndex(stepIndex));
    if (next == nullptr || !next->DarkenBackground())
        SetBackgroundDarkenerActive(false);
    if (Engine::IsAlive(TutorialSpotlight) && step->HasSpotlight() && (next == nullptr || !next->HasSpotlight()))
        TutorialSpotlight->Unfocus();
    switch (step->StepType())
    {
    case TutorialStepType::TapToContinue:
        HideTapToContinue(false);
        return;
    case TutorialStepType::Drag:
        FinalizeStepDrag(step);
        return;
    case TutorialStepType::None:
        return;
    case TutorialStepType::ClickButton:
    case TutorialStepType::WaitUntil:
    case TutorialStepType::WaitForSeconds:
    case TutorialStepType::ClickButtonWithExpiration:
        // The two wait types share this cleanup; it hides the helper and clears the target, just
        // as after a click.
        FinalizeStepClickButton(step);
        return;
    }
    throw Engine::ArgumentOutOfRangeException("Specified argument was out of the range of valid values.");
}

int32_t TutorialControllerCore::GetFollowingStepIndex(int32_t currentStepIndex) const
{
    const int32_t count = _tutorialStepList != nullptr ? _tutorialStepList->StepCount() : 0;
    // From step 1, with steps 2 and 3 completed and step 4 open, the result is 4. If step 2 is
    // marked SkipOnlyIfPreviousSkipped it is taken although completed, because step 1 was just
    // played; a mark on step 3 changes nothing, as step 2 was passed over. With nothing left the
    // result equals the step count.
    int32_t index = currentStepIndex + 1;
    while (index < count)
    {
        const Engine::Ptr<ATutorialStep> step = GetStepOfList(index);
        if (step != nullptr && step->SkipOnlyIfPreviousSkipped() && index == currentStepIndex + 1)
            break;
        if (step != nullptr && !step->CheckAlreadyCompleted())
            break;
        ++index;
    }
    return index;
}

Engine::IEnumerator TutorialControllerCore::DoProceedToNextStep(Engine::Weak<TutorialControllerCore> controller)
{
    Engine::Ptr<TutorialControllerCore> held = controller.lock();
    if (held == nullptr)
        co_return;
    // Raycasts are blocked during the change of steps; the earlier value is kept and put back
    // before the next step sets its own.
    const bool blockRaycasts = held->BlockRaycasts();
    held->SetBlockRaycasts(true);
    const int32_t following = held->GetFollowingStepIndex(held->_currentStepIndex);
    // When nothing follows there is no pause, and the tutorial finishes inside the FinishStep
    // call.
    if (held->GetStepOfList(following) != nullptr)
    {
        // Gives up the strong pointer for the wait, so that this routine doesn't keep the
        // controller alive; it is locked and checked again afterwards.
        held.reset();
        co_yield Engine::WaitForSecondsRealtime(TUTORIAL_STEP_CHANGE_SECONDS);
        held = controller.lock();
        if (!Engine::IsAlive(held))
            co_return;
    }
    // Must be cleared before EnterStep or FinishTutorial. Both can lead to StopStepRoutines or to
    // a new routine on this handle, and either would stop the routine that is running this code.
    held->_proceedRoutine.reset();
    held->SetBlockRaycasts(blockRaycasts);
    held->_currentStepIndex = following;
    held->_isCurrentStepFinished = false;
    if (const Engine::Ptr<ATutorialStep> next = held->GetStepOfList(following))
        held->EnterStep(next);
    else
        held->FinishTutorial();
}

void TutorialControllerCore::CancelWaitUntil(const Engine::Ptr<ATutorialStep>& step) const
{
    if (step != nullptr && step->WaitUntil() != nullptr)
        step->WaitUntil()->Cancel();
}

void TutorialControllerCore::RunActions(const ATutorialStep::ActionList& actions) const
{
    // Unlike the skip actions, these run without a catch: a throwing action keeps the later ones
    // from running, and the exception goes to the caller.
    for (const Engine::Ptr<ATutorialAction>& action : actions)
        if (action != nullptr)
            action->Execute();
}

// -- continue button, hint, darkener, bubble --

bool TutorialControllerCore::BlockRaycasts() const
{
    const Engine::Ptr<Engine::Image> image =
        TapToContinueButton != nullptr ? TapToContinueButton->GetComponent<Engine::Image>() : nullptr;
    return image != nullptr && image->raycastTarget();
}

void TutorialControllerCore::SetBlockRaycasts(bool block)
{
    if (TapToContinueButton == nullptr)
        return;
    if (const Engine::Ptr<Engine::Image> image = TapToContinueButton->GetComponent<Engine::Image>())
        image->SetRaycastTarget(block);
}

void TutorialControllerCore::OnContinueClicked() { InvokeStepFinish(); }

void TutorialControllerCore::ActivateTapToContinue()
{
    // From here on a tap counts; HideTapToContinue had kept the button from responding.
    TapToContinueButton->SetInteractable(true);
    if (TapToContinueCanvasGroup != nullptr)
    {
        // A fade out from an earlier step may still be running on the same group and would work
        // against this one.
        Engine::TweenManager::Kill(TapToContinueCanvasGroup.get());
        const Engine::Weak<TutorialControllerCore> self = SharedAs<TutorialControllerCore>();
        const Engine::Ptr<Engine::Sequence> sequence = Engine::Tweens::NewSequence();
        sequence->Append(Engine::Tweens::DOFade(TapToContinueCanvasGroup, 1.0f, TapToContinueFadeDuration));
        // The callback comes after the fade, when the controller may be gone, so it holds a weak
        // pointer and checks it.
        sequence->AppendCallback([self] {
            if (const Engine::Ptr<TutorialControllerCore> held = self.lock(); Engine::IsAlive(held))
                held->OnTapToContinueActivated();
        });
        // The sequence carries the group as its target, so the Kill call in HideTapToContinue,
        // which names the same group, reaches it as well.
        sequence->SetTarget(TapToContinueCanvasGroup);
        sequence->SetUpdate(true);
    }
    else if (TapToContinueText != nullptr)
    {
        TapToContinueText->SetActive(true);
    }
}

void TutorialControllerCore::HideTapToContinue(bool immediately)
{
    // Input is cut at once, even when the fade takes time. Initialize hides without a fade, while
    // leaving a step fades the hint out. The text object is switched only when there is no canvas
    // group.
    TapToContinueButton->SetInteractable(false);
    if (TapToContinueCanvasGroup != nullptr)
    {
        Engine::TweenManager::Kill(TapToContinueCanvasGroup.get());
        if (immediately)
            TapToContinueCanvasGroup->SetAlpha(0.0f);
        else
            Engine::Tweens::DOFade(TapToContinueCanvasGroup, 0.0f, TapToContinueFadeDuration)->SetUpdate(true);
    }
    else if (TapToContinueText != nullptr)
    {
        TapToContinueText->SetActive(false);
    }
}

void TutorialControllerCore::SetBackgroundDarkenerActive(bool active)
{
    if (BackgroundDarkener == nullptr)
        return;
    // Ends a running fade before starting the new one, so a quick off and on settles at the value
    // asked for last.
    Engine::TweenManager::Kill(BackgroundDarkener.get());
    Engine::Tweens::DOFade(BackgroundDarkener, active ? 1.0f : 0.0f, TUTORIAL_DARKENER_FADE_SECONDS)->SetUpdate(true);
}

void TutorialControllerCore::ShowBubble(const Engine::Ptr<ATutorialStep>& step)
{
    static_cast<void>(step);
    // The argument isn't used: the bubble is for the step that is current at the time of the call.
    // Nothing is shown once that step has finished, or when it has no bubble or no message.
    const Engine::Ptr<ATutorialStep> current = GetStepOfList(_currentStepIndex);
    if (BubbleController == nullptr || current == nullptr || !current->ShowBubble() || _isCurrentStepFinished)
        return;
    const Engine::Ptr<Localization::LocalizedString> message = current->BubbleMessage();
    if (message == nullptr)
        return;
    BubbleController->ShowBubble(current);
}

} // namespace Detail

} // namespace Vesk::Tutorials
