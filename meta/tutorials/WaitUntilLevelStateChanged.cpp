/*
 * Calls back once the level's state controller is in the configured state type. RegisterCallback
 * checks the present state first and subscribes only when it does not match; OnStateChanged then
 * filters later changes. One callback is held at a time, so a new registration that gets as far as
 * subscribing replaces the earlier one.
 */
#include "meta/tutorials/WaitUntilLevelStateChanged.h"

#include "core/globalmanager/AGame.h"
#include "core/logging/Debug.h"
#include "core/logging/LogHeader.h"
#include "gameplay/level/LevelManager.h"
#include "gameplay/level/LevelSceneHandler.h"
#include "gameplay/levelstates/LevelStateController.h"
#include "platform/assets/AssetLoadContext.h"

namespace Cogfront::Entities::Tutorial::Scripts
{

using Vesk::Core::LogHeader;
using Vesk::Core::GlobalManager::AGame;

void WaitUntilLevelStateChanged::RegisterCallback(Callback callback)
{
    Engine::Ptr<LevelManager> levels;
    if (!AGame::TryGetService(levels))
    {
        VDEBUG_LOG_ERROR(LogHeader::For<WaitUntilLevelStateChanged>() + "LevelManager not found");
        if (callback)
            callback();
        return;
    }
    const Engine::Ptr<LevelSceneHandler>& scene = levels->LevelSceneHandler();
    const Engine::Ptr<LevelStateController> states =
        Engine::IsAlive(scene) ? scene->LevelStateController() : Engine::Ptr<LevelStateController>();
    // A change signal is no help when the state is already the wanted one, so this case completes
    // inside the call. A controller without a current state goes on to the subscription.
    if (Engine::IsAlive(states) && states->CurrentState() != nullptr &&
        states->CurrentState()->StateType() == m_StateType)
    {
        if (callback)
            callback();
        return;
    }
    if (!Engine::IsAlive(states))
    {
        // No level scene yet: nothing would ever call back.
        VDEBUG_LOG_ERROR(LogHeader::For<WaitUntilLevelStateChanged>() + "LevelStateController not found");
        if (callback)
            callback();
        return;
    }
    _currentCallback = std::move(callback);
    // Leaves the controller of an earlier registration first; otherwise a second registration
    // would add a second listener or stay attached to an old scene's controller.
    Unsubscribe();
    _listenedController = states;
    states->OnCurrentStateChangedSignal().AddListener(Listener());
}

void WaitUntilLevelStateChanged::Cancel()
{
    _currentCallback = {};
    Unsubscribe();
}

void WaitUntilLevelStateChanged::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    ATutorialWaitUntil::ReadFields(fields, context);
    context.Read(fields, "_StateType", m_StateType);
}

WaitUntilLevelStateChanged::StateListener WaitUntilLevelStateChanged::Listener()
{
    return StateListener::BindWeak(SharedAs<WaitUntilLevelStateChanged>(), &WaitUntilLevelStateChanged::OnStateChanged);
}

void WaitUntilLevelStateChanged::OnStateChanged(Engine::Ptr<ALevelState> state)
{
    // Other states leave the callback and the subscription in place, so intermediate changes are
    // simply waited through.
    if (state == nullptr || state->StateType() != m_StateType)
        return;
    // Cleared first: a callback that registers again is kept.
    Callback callback = std::move(_currentCallback);
    // The subscription outlasts the call, until Cancel or a new registration. A later match finds
    // this callback empty and does nothing.
    _currentCallback = {};
    if (callback)
        callback();
}

void WaitUntilLevelStateChanged::Unsubscribe()
{
    // The controller may have gone with its scene, in which case only the weak reference is reset.
    if (const Engine::Ptr<LevelStateController> states = _listenedController.lock())
        states->OnCurrentStateChangedSignal().RemoveListener(Listener());
    _listenedController.reset();
}

} // namespace Cogfront::Entities::Tutorial::Scripts
