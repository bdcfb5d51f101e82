/*
 * Runs tutorials one at a time by instantiating a controller template and handing the copy its
 * step list and finish callback. The copy kept in _tutorialInstance is what tells whether a
 * tutorial runs: a start is refused while it is alive, and skip and cancel are forwarded to it.
 * The bulk flag operations walk the list supplied by the concrete manager and use its per-flag
 * getter and setter, so storage stays out of this class.
 */
#include "liveops/tutorials/ATutorialsManager.h"

#include "core/globalmanager/AGame.h"
#include "core/logging/Debug.h"
#include "core/logging/LogHeader.h"
#include "liveops/tutorials/ATutorialController.h"
#include "liveops/tutorials/TutorialFlag.h"
#include "platform/assets/AssetLoadContext.h"
#include "platform/assets/Prefab.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Lifetime.h"
#include "platform/scene/RectTransform.h"
#include "view/windows/WindowManager.h"

namespace Vesk::Tutorials
{

Engine::Task<> ATutorialsManager::LoadRoutine(Loader::LoadProgressCallback progress)
{
    static_cast<void>(progress);
    co_return;
}

// Nothing in these methods clears the pointer when a tutorial ends. A destroyed controller fails
// IsAlive, and that is what frees the slot for the next start.
bool ATutorialsManager::IsTutorialActive() const { return Engine::IsAlive(_tutorialInstance); }

bool ATutorialsManager::TryStartTutorialIfReady(const StepListPtr& stepList, FinishCallback onFinish)
{
    if (stepList == nullptr || !stepList->IsReadyToStart())
        return false;
    return TryStartTutorial(stepList, std::move(onFinish));
}

bool ATutorialsManager::TryStartTutorial(const StepListPtr& stepList, FinishCallback onFinish)
{
    if (m_TutorialControllerTemplate == nullptr || stepList == nullptr || IsTutorialActive())
        return false;
    Engine::Ptr<View::WindowManager> windows;
    // Checked before anything is instantiated, so a start refused here leaves no object behind.
    if (!Core::GlobalManager::AGame::TryGetService(windows) || windows->TopUI() == nullptr)
    {
        VDEBUG_LOG_ERROR(Core::LogHeader::Of(*this) + "No window manager with a top UI layer: tutorial '" +
                             stepList->Name() + "' not started",
                         this);
        return false;
    }
    const Engine::Ptr<Engine::GameObject> copy = Engine::Instantiate(m_TutorialControllerTemplate, windows->TopUI());
    if (!Engine::IsAlive(copy))
        return false;
    ControllerPtr controller = copy->GetComponent<ATutorialController<>>();
    if (!Engine::IsAlive(controller))
    {
        VDEBUG_LOG_ERROR(Core::LogHeader::Of(*this) + "The tutorial controller template '" +
                             m_TutorialControllerTemplate->Name() + "' holds no tutorial controller",
                         this);
        // The copy already sits under the UI layer; left there, it would have no controller to
        // remove it.
        Engine::Destroy(copy);
        return false;
    }
    // Stored before Initialize, so code that runs during initialization already sees a tutorial as
    // active and a nested start is refused.
    _tutorialInstance = controller;
    controller->SetTutorialStepList(stepList);
    controller->Initialize(std::move(onFinish));
    return true;
}

void ATutorialsManager::SkipCurrentTutorial()
{
    if (IsTutorialActive())
        _tutorialInstance->Skip();
}

void ATutorialsManager::SkipAllTutorials()
{
    // Flags go first, so that whatever reacts to the running tutorial being skipped already reads
    // them as completed.
    SetAllTutorialFlagsCompleted(true);
    SkipCurrentTutorial();
}

void ATutorialsManager::CancelCurrentTutorial()
{
    if (IsTutorialActive())
        _tutorialInstance->Cancel();
}

void ATutorialsManager::SetAllTutorialFlagsCompleted(bool completed)
{
    for (const FlagPtr& flag : GetAllTutorialFlags())
        SetTutorialFlagCompleted(flag, completed);
}

bool ATutorialsManager::HasAnyUncompletedTutorials()
{
    // Stops at the first uncompleted flag; an empty list gives false.
    for (const FlagPtr& flag : GetAllTutorialFlags())
        if (!IsTutorialFlagCompleted(flag))
            return true;
    return false;
}

void ATutorialsManager::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    context.ReadReference(fields, "_TutorialControllerTemplate", m_TutorialControllerTemplate);
}

} // namespace Vesk::Tutorials
