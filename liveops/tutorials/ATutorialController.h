#pragma once

// The tutorial controller: plays a step list on top of every screen and window, step by step.

#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "liveops/tutorials/ATutorialStep.h"
#include "liveops/tutorials/ATutorialStepList.h"
#include "liveops/tutorials/TutorialTemplateReferences.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/object/Object.h"
#include "platform/scene/Coroutine.h"
#include "platform/scene/MonoBehaviour.h"
#include "platform/signals/Signal.h"

namespace Engine
{
class Button;
class CanvasGroup;
class GameObject;
} // namespace Engine

namespace Vesk::Tutorials
{

class ITutorialsManager;
class TutorialBubbleController;
class TutorialDragHelper;
class TutorialPointerEventData;
class TutorialPointerEventListener;
class TutorialSpotlightController;

/// ATutorialController<> is the base every controller shares; ATutorialController<TStepList, TStep> plays step
/// lists of one kind.
template <class TStepList = void, class TStep = void> class ATutorialController;

/// The base of tutorial controllers: the step list played, the optional skip button and the tutorials service.
template <> class ATutorialController<> : public Engine::MonoBehaviour, public Engine::IAssetFieldReader
{
public:
    using FinishCallback = std::function<void()>;
    using StepListPtr = Engine::Ptr<ATutorialStepList<>>;

    /// Starts the step list; `onFinish` (may be empty) is called when the tutorial finishes.
    virtual void Initialize(FinishCallback onFinish) = 0;
    /// Runs the step list's skip actions, in order, each failure logged.
    virtual void Skip();
    /// Nothing here.
    virtual void Cancel() {}

    /// The step list played (none before it is set).
    const StepListPtr& TutorialStepList() const { return _tutorialStepList; }
    /// Sets the step list; a controller that plays another kind refuses it (logged) and keeps its own.
    void SetTutorialStepList(StepListPtr stepList);
    /// The optional button whose press skips the tutorial (before the component is created).
    void SetSkipButton(Engine::Ptr<Engine::Button> button) { _SkipButton = std::move(button); }

    /// Reads "_SkipButton", the path of the button's object below the controller's own in its JSON template; an
    /// override calls the base.
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

protected:
    ATutorialController() = default;

    /// Resolves the template's parts named in the fields; looks up the tutorials service; a set skip button skips
    /// the tutorial when pressed.
    void Awake() override;
    /// Removes the skip button's listener.
    void OnDestroy() override;

    /// True for a list this controller can play.
    virtual bool AcceptsStepList(const StepListPtr& stepList) const
    {
        static_cast<void>(stepList);
        return true;
    }
    /// The tutorials service found at creation, or none.
    Engine::Ptr<ITutorialsManager> TutorialsManager() const { return _tutorialsManager.lock(); }

    /// The template's parts named by path in the fields, for subclasses' readers; resolved at Awake.
    TutorialTemplateReferences& TemplateReferences() { return _templateReferences; }

    StepListPtr _tutorialStepList;
    Engine::Ptr<Engine::Button> _SkipButton;
    std::weak_ptr<ITutorialsManager> _tutorialsManager;

private:
    TutorialTemplateReferences _templateReferences;
};

namespace Detail
{

/// What ATutorialController<TStepList, TStep> does, over the base step type; the typed class adds its step
/// signals and typed accessors.
class TutorialControllerCore : public ATutorialController<>
{
public:
    void Initialize(FinishCallback onFinish) override;
    /// Passes over the remaining steps (running their manual-skip actions unless their conditions hold), runs the
    /// skip actions, cancels the wait-untils and finishes the tutorial; no exit actions run.
    void Skip() override;
    /// Finishes the tutorial where it stands.
    void Cancel() override;

    /// Ends the current step (later calls within the same step are ignored); every step kind ends through here.
    void InvokeStepFinish();
    /// Shows the current step's bubble when it has one to show (the argument is not consulted).
    virtual void ShowBubble(const Engine::Ptr<ATutorialStep>& step);

    /// The step at `index`; none without a list or outside 0 … count − 1.
    Engine::Ptr<ATutorialStep> GetStepOfList(int32_t index) const;
    int32_t CurrentStepIndex() const { return _currentStepIndex; }
    bool IsCurrentStepFinished() const { return _isCurrentStepFinished; }
    /// Whether the continue button's image catches pointer input; false (and writes ignored) without it.
    bool BlockRaycasts() const;
    void SetBlockRaycasts(bool block);

    /// The continue button a tap-to-continue step waits on, and the overlay laid over a click step's button.
    const Engine::Ptr<Engine::Button>& ContinueButton() const { return TapToContinueButton; }
    const Engine::Ptr<TutorialPointerEventListener>& ButtonOverlay() const { return ButtonHelper; }

    /// Authored set-up, as a template gives it.
    void SetDragHelper(Engine::Ptr<TutorialDragHelper> helper) { DragHelper = std::move(helper); }
    void SetButtonHelper(Engine::Ptr<TutorialPointerEventListener> helper) { ButtonHelper = std::move(helper); }
    void SetBackgroundDarkener(Engine::Ptr<Engine::CanvasGroup> darkener) { BackgroundDarkener = std::move(darkener); }
    void SetBubbleController(Engine::Ptr<TutorialBubbleController> bubble) { BubbleController = std::move(bubble); }
    void SetTutorialSpotlight(Engine::Ptr<TutorialSpotlightController> spotlight)
    {
        TutorialSpotlight = std::move(spotlight);
    }
    void SetTapToContinueButton(Engine::Ptr<Engine::Button> button) { TapToContinueButton = std::move(button); }
    void SetTapToContinueText(Engine::Ptr<Engine::GameObject> text) { TapToContinueText = std::move(text); }
    void SetTapToContinueCanvasGroup(Engine::Ptr<Engine::CanvasGroup> group)
    {
        TapToContinueCanvasGroup = std::move(group);
    }
    void SetTapToContinueFadeDuration(float seconds) { TapToContinueFadeDuration = seconds; }

    /// Reads the template's parts by the path of their objects below the controller's ("DragHelper", "ButtonHelper",
    /// "BackgroundDarkener", "BubbleController", "TutorialSpotlight", "TapToContinueButton", "TapToContinueText",
    /// "TapToContinueCanvasGroup") and "TapToContinueFadeDuration" (seconds, not negative).
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

protected:
    TutorialControllerCore() = default;

    /// Keeps the overlays over targets that move.
    void Update() override;

    /// Called once the continue hint has faded in; empty here.
    virtual void OnTapToContinueActivated() {}
    virtual void OnContinueClicked();
    virtual void HideTapToContinue(bool immediately);
    virtual void EnterStep(const Engine::Ptr<ATutorialStep>& step);
    virtual void OnStepExit(const Engine::Ptr<ATutorialStep>& step, int32_t stepIndex);
    virtual void InitializeStepClickButton(const Engine::Ptr<ATutorialStep>& step);
    virtual void FinalizeStepClickButton(const Engine::Ptr<ATutorialStep>& step);
    virtual void InitializeStepDrag(const Engine::Ptr<ATutorialStep>& step);
    virtual void FinalizeStepDrag(const Engine::Ptr<ATutorialStep>& step);
    /// Calls the finish callback, then starts the chained list when it is ready, else removes the controller.
    virtual void FinishTutorial();
    /// Destroys the controller's object.
    virtual void DeactivateTutorial();

    /// The typed step signals.
    virtual void DispatchStepEntered(const Engine::Ptr<ATutorialStep>& step, int32_t index) = 0;
    virtual void DispatchWillExitStep(const Engine::Ptr<ATutorialStep>& step, int32_t index) = 0;

    /// The first index after `currentStepIndex` whose step is to be entered; the step count when none is.
    int32_t GetFollowingStepIndex(int32_t currentStepIndex) const;
    void ActivateTapToContinue();
    void SetBackgroundDarkenerActive(bool active);
    void UpdateSpotlightTargets(const Engine::Ptr<ATutorialStep>& step);

    Engine::Ptr<TutorialDragHelper> DragHelper;
    Engine::Ptr<TutorialPointerEventListener> ButtonHelper;
    Engine::Ptr<Engine::CanvasGroup> BackgroundDarkener;
    Engine::Ptr<TutorialBubbleController> BubbleController;
    Engine::Ptr<TutorialSpotlightController> TutorialSpotlight;
    Engine::Ptr<Engine::Button> TapToContinueButton;
    Engine::Ptr<Engine::GameObject> TapToContinueText;
    Engine::Ptr<Engine::CanvasGroup> TapToContinueCanvasGroup;
    float TapToContinueFadeDuration = 0.1f;

private:
    static Engine::IEnumerator AutoCompleteStep(Engine::Weak<TutorialControllerCore> controller, float secondsToWait);
    static Engine::IEnumerator WaitAndShowTapToContinue(Engine::Weak<TutorialControllerCore> controller, float delay);
    static Engine::IEnumerator DoProceedToNextStep(Engine::Weak<TutorialControllerCore> controller);

    void FinishStep();
    /// Stops the routines of the running step and of a change of step.
    void StopStepRoutines();
    void CancelWaitUntil(const Engine::Ptr<ATutorialStep>& step) const;
    void RunActions(const ATutorialStep::ActionList& actions) const;
    /// Ends a tutorial that cannot run (logged): the finish callback, then the controller removes itself.
    void EndWithoutSteps();
    void Deactivate();
    bool HasRequiredParts() const;
    std::vector<Engine::Ptr<Engine::Component>> SpotlightTargetsOf(const Engine::Ptr<ATutorialStep>& step) const;
    void SubscribeButtonHelper(TutorialPointerClickEvent clickEvent);
    void StartRoutine(Engine::Ptr<Engine::Coroutine>& handle, Engine::IEnumerator routine);
    void StopRoutine(Engine::Ptr<Engine::Coroutine>& handle);

    int32_t _currentStepIndex = 0;
    bool _isCurrentStepFinished = false;
    bool _deactivated = false;
    FinishCallback _onFinishCallback;
    Engine::Ptr<Engine::Coroutine> _autoCompleteRoutine;
    Engine::Ptr<Engine::Coroutine> _tapToContinueRoutine;
    Engine::Ptr<Engine::Coroutine> _proceedRoutine;
    Engine::Weak<Engine::GameObject> _clickTarget;
    Engine::Weak<Engine::GameObject> _dragFrom;
    std::shared_ptr<TutorialPointerEventData> _clickEventData;
    // The lists started within one chain of lists that finished at once, so that a loop of such lists ends.
    std::vector<const ATutorialStepList<>*> _immediateChain;
};

} // namespace Detail

/// A controller of step lists TStepList holding steps TStep; the game derives its own.
template <class TStepList, class TStep> class ATutorialController : public Detail::TutorialControllerCore
{
    static_assert(std::is_base_of_v<ATutorialStepList<TStep>, TStepList>, "TStepList is a step list of TStep");

public:
    using StepSignal = Engine::Signal<Engine::Ptr<TStep>, int32_t>;

    /// Raised with the step and its index once a step has been entered.
    StepSignal& SignalOnStepEntered() { return _signalOnStepEntered; }
    /// Raised with the step and its index before a step is left.
    StepSignal& SignalOnWillExitStep() { return _signalOnWillExitStep; }

    /// The step list played, as its own kind.
    Engine::Ptr<TStepList> TutorialStepList() const
    {
        return std::dynamic_pointer_cast<TStepList>(ATutorialController<>::TutorialStepList());
    }
    /// The step at `index`; none without a list or outside 0 … count − 1.
    Engine::Ptr<TStep> GetStep(int32_t index) const { return std::static_pointer_cast<TStep>(GetStepOfList(index)); }
    Engine::Ptr<TStep> CurrentStep() const { return GetStep(CurrentStepIndex()); }

protected:
    bool AcceptsStepList(const StepListPtr& stepList) const override
    {
        return stepList == nullptr || dynamic_cast<const TStepList*>(stepList.get()) != nullptr;
    }
    void DispatchStepEntered(const Engine::Ptr<ATutorialStep>& step, int32_t index) override
    {
        _signalOnStepEntered.Dispatch(std::static_pointer_cast<TStep>(step), index);
    }
    void DispatchWillExitStep(const Engine::Ptr<ATutorialStep>& step, int32_t index) override
    {
        _signalOnWillExitStep.Dispatch(std::static_pointer_cast<TStep>(step), index);
    }

private:
    StepSignal _signalOnStepEntered;
    StepSignal _signalOnWillExitStep;
};

} // namespace Vesk::Tutorials
