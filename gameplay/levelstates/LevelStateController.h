#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "gameplay/levelstates/ALevelState.h"
#include "platform/assets/AssetLoadContext.h"
#include "platform/scene/MonoBehaviour.h"
#include "platform/signals/Signal.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

namespace Vesk::Tweens
{
class TweenAnimationController;
} // namespace Vesk::Tweens

namespace Cogfront
{

class AfterLevelState;
class BattleLevelState;
class BuildLevelState;
class InitialLevelState;

/// Runs a level as a state machine of four states (initial, build, battle, after-level), with a timed transition
/// view between two states unless a switch is immediate.
class LevelStateController : public Engine::MonoBehaviour, public Engine::IAssetFieldReader
{
public:
    LevelStateController();
    ~LevelStateController() override;

    /// "_LevelSceneHandler".
    void SetLevelSceneHandler(Engine::Ptr<Cogfront::LevelSceneHandler> handler)
    {
        m_LevelSceneHandler = std::move(handler);
    }
    const Engine::Ptr<InitialLevelState>& InitialState() const { return m_InitialState; }
    const Engine::Ptr<BuildLevelState>& BuildState() const { return m_BuildState; }
    const Engine::Ptr<BattleLevelState>& BattleState() const { return m_BattleState; }
    const Engine::Ptr<Cogfront::AfterLevelState>& AfterLevelStateObject() const { return m_AfterLevelState; }
    /// "_TransitionStateID": the view shown between two states.
    void SetTransitionStateID(Engine::Ptr<Vesk::UI::MultiViews::MultiViewStateID> id)
    {
        m_TransitionStateID = std::move(id);
    }
    /// "_TransitionDuration" in seconds of game time.
    float TransitionDuration() const { return m_TransitionDuration; }
    void SetTransitionDuration(float seconds) { m_TransitionDuration = seconds; }
    /// "_TransitionAnimation": played when a timed transition starts.
    void SetTransitionAnimation(Engine::Ptr<Vesk::Tweens::TweenAnimationController> animation)
    {
        m_TransitionAnimation = std::move(animation);
    }

    /// Dispatched with the state about to become current, before the current one is left.
    Engine::Signal<Engine::Ptr<ALevelState>>& OnBeforeCurrentStateChangedSignal() { return _onBeforeChanged; }
    /// Dispatched with the new current state (possibly none) once it has been entered.
    Engine::Signal<Engine::Ptr<ALevelState>>& OnCurrentStateChangedSignal() { return _onChanged; }
    const Engine::Ptr<ALevelState>& CurrentState() const { return _currentState; }
    LevelStateType CurrentStateType() const;
    /// Switches to the state of `stateType`, not immediately.
    void SetCurrentStateType(LevelStateType stateType) { SetState(stateType, false); }
    /// Initial, build, battle, after-level.
    std::array<Engine::Ptr<ALevelState>, 4> LevelStates() const;
    /// The state of `stateType`; none when no state has it.
    Engine::Ptr<ALevelState> GetState(LevelStateType stateType) const;

    /// Leaves any current state at once, then readies the four states for the run.
    void Initialize(const Engine::Ptr<LevelInstance>& levelInstance);
    /// Enters the initial state at once.
    void StartFlow();
    /// Starts a switch; an immediate one is done when the call returns, a timed one ends after the transition.
    void SetState(const Engine::Ptr<ALevelState>& state, bool immediate);
    void SetState(LevelStateType stateType, bool immediate) { SetState(GetState(stateType), immediate); }
    /// Leaves the current state at once and forgets the run in every state.
    void Terminate();

    /// Reads "_TransitionDuration" and the settings of the four states ("_InitialState", "_BuildState",
    /// "_BattleState", "_AfterLevelState").
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

protected:
    void OnDestroy() override;

private:
    void OnCurrentStateExitRequested(LevelStateType nextState, bool immediate);
    Engine::Task<> SetStateRoutine(Engine::Ptr<ALevelState> state, bool immediate);
    void Enter(const Engine::Ptr<ALevelState>& state, bool immediate);
    Engine::CancellationToken Lifetime() const;

    Engine::Ptr<Cogfront::LevelSceneHandler> m_LevelSceneHandler;
    Engine::Ptr<InitialLevelState> m_InitialState;
    Engine::Ptr<BuildLevelState> m_BuildState;
    Engine::Ptr<BattleLevelState> m_BattleState;
    Engine::Ptr<Cogfront::AfterLevelState> m_AfterLevelState;
    Engine::Ptr<Vesk::UI::MultiViews::MultiViewStateID> m_TransitionStateID;
    float m_TransitionDuration = 1.0f;
    Engine::Ptr<Vesk::Tweens::TweenAnimationController> m_TransitionAnimation;
    Engine::Signal<Engine::Ptr<ALevelState>> _onBeforeChanged;
    Engine::Signal<Engine::Ptr<ALevelState>> _onChanged;
    Engine::Ptr<ALevelState> _currentState;
    StateExitRequest _exitRequested;
    // A newer switch makes a waiting one drop.
    uint64_t _switchNumber = 0;
    Engine::CancellationTokenSource _destroyed;
};

} // namespace Cogfront
