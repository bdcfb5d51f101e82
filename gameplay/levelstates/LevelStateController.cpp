/*
 * Switches a level between its four states, one at a time. Every change, whether asked for from
 * outside or by the current state through its exit request, ends up in SetStateRoutine, which
 * leaves the old state, optionally waits out a transition and then calls Enter. Each switch takes
 * a new number, and a waiting switch whose number is no longer the latest gives up. Initialize has
 * to come before StartFlow, because it hands the states their level and scene handler.
 */
#include "gameplay/levelstates/LevelStateController.h"

#include "gameplay/level/LevelSceneHandler.h"
#include "gameplay/levelstates/AfterLevelState.h"
#include "gameplay/levelstates/BattleLevelState.h"
#include "gameplay/levelstates/BuildLevelState.h"
#include "gameplay/levelstates/InitialLevelState.h"
#include "platform/json/Json.h"
#include "platform/tasks/FrameWaits.h"
#include "ui/multiviews/MultiViewMasterController.h"
#include "ui/multiviews/MultiViewStateID.h"
#include "ui/tweens/TweenAnimationController.h"

namespace Cogfront
{

// The four states are created here and last as long as the controller, so LevelStates and GetState
// can use them without null checks.
LevelStateController::LevelStateController()
    : m_InitialState(Engine::MakeObject<InitialLevelState>()), m_BuildState(Engine::MakeObject<BuildLevelState>()),
      m_BattleState(Engine::MakeObject<BattleLevelState>()),
      m_AfterLevelState(Engine::MakeObject<Cogfront::AfterLevelState>()),
      _exitRequested(StateExitRequest::Bind(this, &LevelStateController::OnCurrentStateExitRequested))
{
}

LevelStateController::~LevelStateController() = default;

LevelStateType LevelStateController::CurrentStateType() const
{
    return _currentState != nullptr ? _currentState->StateType() : LevelStateType::Undefined;
}

std::array<Engine::Ptr<ALevelState>, 4> LevelStateController::LevelStates() const
{
    return {m_InitialState, m_BuildState, m_BattleState, m_AfterLevelState};
}

Engine::Ptr<ALevelState> LevelStateController::GetState(LevelStateType stateType) const
{
    for (const auto& state : LevelStates())
        if (state->StateType() == stateType)
            return state;
    return nullptr;
}

void LevelStateController::Initialize(const Engine::Ptr<LevelInstance>& levelInstance)
{
    // The current state is left before the states receive the new level, so its OnExit still works
    // on the old one.
    SetState(nullptr, true);
    for (const auto& state : LevelStates())
        state->Initialize(levelInstance, m_LevelSceneHandler);
}

void LevelStateController::StartFlow() { SetState(m_InitialState, true); }

void LevelStateController::SetState(const Engine::Ptr<ALevelState>& state, bool immediate)
{
    SetStateRoutine(state, immediate).Forget();
}

void LevelStateController::Terminate()
{
    // Left at once, so OnExit runs while the state still has its level; only then do the states
    // forget it.
    SetState(nullptr, true);
    for (const auto& state : LevelStates())
        state->Terminate();
}

void LevelStateController::OnCurrentStateExitRequested(LevelStateType nextState, bool immediate)
{
    // A type that no state has gives null here, which leaves the current state and enters none.
    SetState(GetState(nextState), immediate);
}

Engine::Task<> LevelStateController::SetStateRoutine(Engine::Ptr<ALevelState> state, bool immediate)
{
    const Engine::Ptr<LevelStateController> self = SharedAs<LevelStateController>();
    // If a timed switch takes number 5 and another is requested during its wait, that one takes 6;
    // when the first wakes, 5 is no longer the latest and it stops.
    const uint64_t number = ++_switchNumber;
    const Engine::Ptr<ALevelState> left = _currentState;
    if (left != nullptr)
    {
        // Disconnected before OnExit, so the state being left cannot start another switch on its
        // way out.
        left->StateExitRequestEvent = nullptr;
        _onBeforeChanged.Dispatch(state);
        left->OnExit();
        if (!immediate && Engine::IsAlive(m_LevelSceneHandler) &&
            Engine::IsAlive(m_LevelSceneHandler->ViewController()))
            m_LevelSceneHandler->ViewController()->SetState(m_TransitionStateID, false);
    }
    // An immediate switch skips this block and so never suspends, which is what lets SetState
    // finish it before returning.
    if (!immediate)
    {
        if (Engine::IsAlive(m_TransitionAnimation))
            m_TransitionAnimation->Play();
        // Ends with the level scene: nothing is entered on an unloaded level.
        co_await Engine::Tasks::Delay(m_TransitionDuration, false, Lifetime());
        // The controller's own cancellation is checked as well, because the wait may have been
        // running on the level's token instead.
        if (number != _switchNumber || _destroyed.IsCancellationRequested())
            co_return;
    }
    Enter(state, immediate);
}

void LevelStateController::Enter(const Engine::Ptr<ALevelState>& state, bool immediate)
{
    // Set before OnEnter, so code that runs while the state is entered already sees it as current.
    _currentState = state;
    if (state != nullptr)
    {
        if (Engine::IsAlive(m_LevelSceneHandler) && Engine::IsAlive(m_LevelSceneHandler->ViewController()) &&
            state->StateID() != nullptr)
            m_LevelSceneHandler->ViewController()->SetState(state->StateID(), immediate);
        state->OnEnter();
        // Connected only after OnEnter, so the controller takes no exit request from a state that
        // is still being entered.
        state->StateExitRequestEvent = _exitRequested;
    }
    _onChanged.Dispatch(_currentState);
}

// The level's token ends the wait when the level goes; without a live scene handler the
// controller's own source stands in.
Engine::CancellationToken LevelStateController::Lifetime() const
{
    return Engine::IsAlive(m_LevelSceneHandler) ? m_LevelSceneHandler->LevelToken() : _destroyed.Token();
}

void LevelStateController::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    // The settings are read into the existing state objects, so references to them taken earlier
    // stay valid.
    context.ReadNonNegative(fields, "_TransitionDuration", m_TransitionDuration);
    context.ReadObject(fields, "_InitialState",
                       [this, &context](const Engine::Json& state) { context.ReadFieldsOf(*m_InitialState, state); });
    context.ReadObject(fields, "_BuildState",
                       [this, &context](const Engine::Json& state) { context.ReadFieldsOf(*m_BuildState, state); });
    context.ReadObject(fields, "_BattleState",
                       [this, &context](const Engine::Json& state) { context.ReadFieldsOf(*m_BattleState, state); });
    context.ReadObject(fields, "_AfterLevelState", [this, &context](const Engine::Json& state) {
        context.ReadFieldsOf(*m_AfterLevelState, state);
    });
}

void LevelStateController::OnDestroy()
{
    // Makes any switch still waiting outdated, so it cannot enter a state after the controller is
    // gone.
    _switchNumber++;
    _destroyed.Cancel();
    if (_currentState != nullptr)
        _currentState->StateExitRequestEvent = nullptr;
    // The states are terminated directly; the current one does not go through OnExit here.
    for (const auto& state : LevelStates())
        state->Terminate();
}

} // namespace Cogfront
