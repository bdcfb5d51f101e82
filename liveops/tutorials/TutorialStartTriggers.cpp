/*
 * Starts a tutorial from a view: once the preset reports that it is ready, the trigger points
 * references at the view's objects and hands the preset to the tutorials service.
 */
#include "liveops/tutorials/TutorialStartTriggers.h"

#include "core/extensions/MonoBehaviourExtensions.h"
#include "core/globalmanager/AGame.h"
#include "core/logging/Debug.h"
#include "core/logging/LogHeader.h"
#include "liveops/tutorials/ITutorialsManager.h"
#include "platform/assets/AssetLoadContext.h"

namespace Vesk::Tutorials
{

void ATutorialStartTrigger::TryStartTutorial()
{
    // Checked before AssignReferences, so a tutorial that is not ready leaves the references as
    // they were.
    if (_tutorialPreset == nullptr || !_tutorialPreset->IsReadyToStart())
        return;
    // Comes before the start, because steps may read the references as soon as the tutorial runs.
    AssignReferences();
    Engine::Ptr<ITutorialsManager> manager;
    if (!Core::GlobalManager::AGame::TryGetService(manager))
    {
        VDEBUG_LOG_ERROR(Core::LogHeader::Of(*this) + "No tutorials service: tutorial '" + _tutorialPreset->Name() +
                             "' not started",
                         this);
        return;
    }
    manager->TryStartTutorialIfReady(_tutorialPreset, {});
}

void ATutorialStartTrigger::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    ATutorialReferencesAssigner::ReadFields(fields, context);
    context.ReadReference(fields, "TutorialPreset", _tutorialPreset);
}

void TriggerTutorialOnShow::OnShow()
{
    ATutorialStartTrigger::OnShow();
    // Weak, because the view can be destroyed during the frame of waiting.
    const Engine::Weak<TriggerTutorialOnShow> self = SharedAs<TriggerTutorialOnShow>();
    Core::ExtensionMethods::MonoBehaviourExtensions::InvokeNextFrame(SharedAs<TriggerTutorialOnShow>(), [self] {
        if (const Engine::Ptr<TriggerTutorialOnShow> held = self.lock(); Engine::IsAlive(held))
            held->TryStartTutorial();
    });
}

} // namespace Vesk::Tutorials
