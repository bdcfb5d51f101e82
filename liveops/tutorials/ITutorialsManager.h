#pragma once

#include <functional>

#include "core/services/IService.h"
#include "platform/object/Object.h"
#include "platform/signals/Signal.h"

namespace Vesk::Tutorials
{

template <class TTutorialStep> class ATutorialStepList;
class TutorialFlag;

/// The tutorials service: starts, skips and cancels the one running tutorial and answers about completion flags.
class ITutorialsManager : public Core::IService
{
public:
    using StepListPtr = Engine::Ptr<ATutorialStepList<void>>;
    using FinishCallback = std::function<void()>;
    using FlagPtr = Engine::Ptr<TutorialFlag>;

    /// False when the list is missing or not ready to start; else TryStartTutorial.
    virtual bool TryStartTutorialIfReady(const StepListPtr& stepList, FinishCallback onFinish) = 0;
    /// Starts the list whether it is ready or not; false without a controller template, without a list, or while a
    /// tutorial runs.
    virtual bool TryStartTutorial(const StepListPtr& stepList, FinishCallback onFinish) = 0;
    virtual void SkipCurrentTutorial() = 0;
    /// Marks every flag completed, then skips the running tutorial.
    virtual void SkipAllTutorials() = 0;
    virtual void CancelCurrentTutorial() = 0;
    /// True when some flag is not completed.
    virtual bool HasAnyUncompletedTutorials() = 0;
    virtual bool IsTutorialFlagCompleted(const FlagPtr& flag) = 0;
    virtual void SetTutorialFlagCompleted(const FlagPtr& flag, bool completed) = 0;
    virtual void SetAllTutorialFlagsCompleted(bool completed) = 0;
    /// True while a tutorial's controller lives.
    virtual bool IsTutorialActive() const = 0;
    /// Raised by the running controller once its first step has been entered.
    virtual Engine::Signal<>& TutorialInitialized() = 0;
    /// Raised by the controller once it has removed itself.
    virtual Engine::Signal<>& TutorialDeactivated() = 0;
    /// Offered to listeners; the framework raises it nowhere.
    virtual Engine::Signal<FlagPtr>& TutorialCompleted() = 0;
};

} // namespace Vesk::Tutorials
