#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/object/Object.h"
#include "platform/scene/Behaviour.h"

namespace Engine
{

class StateMachineBehaviour;

/// What a state machine behaviour is told about the state entered or left.
struct AnimatorStateInfo
{
    /// `Animator::StringToHash` of the state's name.
    int32_t shortNameHash = 0;
    /// Where in the state it was entered or left, in state lengths.
    float normalizedTime = 0.0f;

    /// True when the state is the one named `name`.
    bool IsName(std::string_view name) const;
};

/// One recorded `Animator::Play`.
struct AnimatorPlay
{
    /// `Animator::StringToHash` of the state's name.
    int32_t stateNameHash = 0;
    /// The layer asked for (-1: the first layer holding the state).
    int32_t layer = -1;
    /// Where in the state it starts, in state lengths.
    float normalizedTime = 0.0f;
};

/// Plays an animation controller on its object. Headless there is no clip playback: the stand-in keeps the
/// controller's integer parameters and triggers, the state it was last told to play, a record of plays and
/// triggers, and the behaviours of its state machine, which it tells when a state or the state machine is entered
/// and left.
class Animator final : public Behaviour
{
public:
    /// The animation system's id of a parameter or state name (32-bit FNV-1a of its UTF-8 bytes); the same name
    /// always gives the same id.
    static int32_t StringToHash(std::string_view name);

    /// Sets the integer parameter `id`.
    void SetInteger(int32_t id, int32_t value) { _integers[id] = value; }
    /// Sets the integer parameter named `name`.
    void SetInteger(std::string_view name, int32_t value) { SetInteger(StringToHash(name), value); }
    /// The integer parameter `id`; 0 when it was never set.
    int32_t GetInteger(int32_t id) const;
    /// The integer parameter named `name`.
    int32_t GetInteger(std::string_view name) const { return GetInteger(StringToHash(name)); }

    /// Sets the trigger `id` (recorded; it stays set until reset, as nothing consumes it headless).
    void SetTrigger(int32_t id);
    /// Sets the trigger named `name`.
    void SetTrigger(std::string_view name) { SetTrigger(StringToHash(name)); }
    /// Clears the trigger `id`.
    void ResetTrigger(int32_t id);
    /// Clears the trigger named `name`.
    void ResetTrigger(std::string_view name) { ResetTrigger(StringToHash(name)); }
    /// True while the trigger `id` is set.
    bool IsTriggerSet(int32_t id) const;
    /// Every `SetTrigger` so far, in order.
    const std::vector<int32_t>& triggersSet() const { return _triggersSet; }

    /// Plays the state `stateNameHash` from `normalizedTime` (default: its start): the behaviours are told the
    /// current state is left (OnStateExit) and the new one entered (OnStateEnter). Recorded.
    void Play(int32_t stateNameHash, int32_t layer = -1, float normalizedTime = 0.0f);
    /// Plays the state named `stateName`.
    void Play(std::string_view stateName, int32_t layer = -1, float normalizedTime = 0.0f)
    {
        Play(StringToHash(stateName), layer, normalizedTime);
    }
    /// The hash of the state last played; 0 before any.
    int32_t currentStateHash() const { return _currentState.shortNameHash; }
    /// Every `Play` so far, in order.
    const std::vector<AnimatorPlay>& plays() const { return _plays; }

    /// Adds a behaviour to the controller's state machine (what the editor sets up); none is ignored.
    void AddBehaviour(const Ptr<StateMachineBehaviour>& behaviour);
    /// The state machine's behaviours, in the order they were added.
    const std::vector<Ptr<StateMachineBehaviour>>& GetBehaviours() const { return _behaviours; }

    /// The state machine `stateMachinePathHash` is entered: each behaviour's OnStateMachineEnter, in order (engine
    /// use). A behaviour's exception is logged and the others still run.
    void EnterStateMachine(int32_t stateMachinePathHash);
    /// The state machine is left: each behaviour's OnStateMachineExit, in order (engine use).
    void ExitStateMachine(int32_t stateMachinePathHash);

private:
    template <class Hook> void TellBehaviours(Hook hook);

    std::unordered_map<int32_t, int32_t> _integers;
    std::unordered_map<int32_t, bool> _triggers;
    std::vector<int32_t> _triggersSet;
    std::vector<AnimatorPlay> _plays;
    AnimatorStateInfo _currentState;
    bool _inState = false;
    std::vector<Ptr<StateMachineBehaviour>> _behaviours;
};

} // namespace Engine
