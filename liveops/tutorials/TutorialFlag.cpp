/*
 * Lets a flag report and change its completion by passing itself to the tutorials service, with no
 * completed state held here. Without the service, reading quietly gives false, while setting logs
 * an error and changes nothing.
 */
#include "liveops/tutorials/TutorialFlag.h"

#include "core/globalmanager/AGame.h"
#include "core/logging/Debug.h"
#include "core/logging/LogHeader.h"
#include "liveops/tutorials/ITutorialsManager.h"

namespace Vesk::Tutorials
{

using Core::GlobalManager::AGame;

bool TutorialFlag::IsCompleted()
{
    Engine::Ptr<ITutorialsManager> manager;
    // HasInstance comes first, so a query outside a running game ends before any service lookup.
    if (!AGame::HasInstance() || !AGame::TryGetService(manager))
        return false;
    return manager->IsTutorialFlagCompleted(SharedAs<TutorialFlag>());
}

void TutorialFlag::SetIsCompleted(bool completed)
{
    Engine::Ptr<ITutorialsManager> manager;
    if (!AGame::TryGetService(manager))
    {
        VDEBUG_LOG_ERROR(Core::LogHeader::For<TutorialFlag>() + "No tutorials service: flag '" + SaveID() + "' not set",
                         this);
        return;
    }
    manager->SetTutorialFlagCompleted(SharedAs<TutorialFlag>(), completed);
}

} // namespace Vesk::Tutorials
