#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <set>

#include "platform/animation/AnimatorController.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/object/Object.h"
#include "platform/runtime/FramePhase.h"
#include "platform/scene/Behaviour.h"

namespace Engine
{

class Runtime;
class StateMachineBehaviour;

/// A state of a layer as the animator plays it (what state machine behaviours are told, and what
/// `GetCurrentAnimatorStateInfo` answers).
struct AnimatorStateInfo
{
    /// `Animator::StringToHash` of the state's name.
    int32_t shortNameHash = 0;
    /// `Animator::StringToHash` of "Base Layer.<name>" (0 for a state the controller does not hold).
    int32_t fullPathHash = 0;
    /// Where in the state it is, in clip lengths: it keeps growing past 1 (a looping state's whole part counts the
    /// passes).
    float normalizedTime = 0.0f;
    /// Seconds one pass of the state's clip lasts.
    float length = 0.0f;
    /// Whether the state's clip loops.
    bool loop = false;

    /// True when the state is the one named `name` (its short name or its full path).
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

/// Plays an animation controller (`AnimatorController`, field "controller": {"$ref"}) on its object. Enabled
/// animators on active objects advance each frame after the frame's updates by the scaled frame time × `speed()`,
/// so a time scale of 0 holds them. Playing a state moves its normalised time by time / clip length; a clip event
/// fires when playback passes its time (once per pass of a looping clip) and calls the method of that name on every
/// component of the object that registered it with the type registry. A set trigger is used up by the first
/// transition it starts; a transition without a trigger starts at its exit time. During a transition the state left
/// stays the current one; the state entered becomes current when the transition ends. Without a controller the
/// animator only keeps what it is told: parameters, triggers, the state last played and a record of plays and
/// triggers. Its state machine's behaviours are told when a state is entered (as its transition starts) and left
/// (as it ends), and when the state machine is entered and left.
class Animator final : public Behaviour, public IAssetFieldReader
{
public:
    Animator();
    ~Animator() override;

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

    /// Sets the boolean parameter `id`.
    void SetBool(int32_t id, bool value) { _bools[id] = value; }
    /// Sets the boolean parameter named `name`.
    void SetBool(std::string_view name, bool value) { SetBool(StringToHash(name), value); }
    /// The boolean parameter `id`; false when it was never set.
    bool GetBool(int32_t id) const
    {
        const auto found = _bools.find(id);
        return found != _bools.end() && found->second;
    }
    /// The boolean parameter named `name`.
    bool GetBool(std::string_view name) const { return GetBool(StringToHash(name)); }

    /// Sets the trigger `id` (recorded; it stays set until a transition uses it up or it is reset).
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

    /// Plays the state `stateNameHash` (short name or full path) from `normalizedTime` (default: its start) at once,
    /// ending any transition: the behaviours are told the current state is left (OnStateExit) and the new one
    /// entered (OnStateEnter). Recorded. A state the controller does not hold is logged and not played.
    void Play(int32_t stateNameHash, int32_t layer = -1, float normalizedTime = 0.0f);
    /// Plays the state named `stateName`.
    void Play(std::string_view stateName, int32_t layer = -1, float normalizedTime = 0.0f)
    {
        Play(StringToHash(stateName), layer, normalizedTime);
    }
    /// Blends from the current state into the state `stateNameHash` over `normalizedTransitionDuration` lengths of
    /// the current state, the new one starting at `normalizedTimeOffset`; a duration of 0 plays it at once. A
    /// transition under way is finished first. A state the controller does not hold is logged and not played.
    void CrossFade(int32_t stateNameHash, float normalizedTransitionDuration, int32_t layer = -1,
                   float normalizedTimeOffset = 0.0f);
    /// Cross-fades to the state named `stateName` ("Attack" or "Base Layer.Attack").
    void CrossFade(std::string_view stateName, float normalizedTransitionDuration, int32_t layer = -1,
                   float normalizedTimeOffset = 0.0f)
    {
        CrossFade(StringToHash(stateName), normalizedTransitionDuration, layer, normalizedTimeOffset);
    }
    /// The hash of the current state (the one last played, or the default one); 0 before any.
    int32_t currentStateHash() const { return _currentState.shortNameHash; }
    /// The current state of layer `layerIndex` (the only layer is 0; any other answers an empty state).
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int32_t layerIndex) const;
    /// The state a transition of layer `layerIndex` leads into; an empty state outside a transition.
    AnimatorStateInfo GetNextAnimatorStateInfo(int32_t layerIndex) const;
    /// True while layer `layerIndex` blends from one state into another.
    bool IsInTransition(int32_t layerIndex) const { return layerIndex == 0 && _controller && _inTransition; }

    /// The played state machine; null when none.
    const Ptr<AnimatorController>& runtimeAnimatorController() const { return _controller; }
    /// Sets the played state machine; an enabled animator enters its default state at once.
    void SetRuntimeAnimatorController(Ptr<AnimatorController> controller);
    /// How fast every state plays (1 normal).
    float speed() const { return _speed; }
    /// Sets how fast every state plays.
    void SetSpeed(float value) { _speed = value; }

    /// Moves the current state (and a transition) by `deltaTime` seconds × `speed()` (engine use; the frame loop
    /// calls it).
    void Update(float deltaTime);
    /// Advances every enabled animator on an active object by the frame's scaled delta (engine use).
    static void UpdateAll(float deltaTime);
    /// Hooks `UpdateAll` into the runtime's frame (after updates, before routine waits).
    static PhaseHookHandle AttachToRuntime(Runtime& runtime);

    /// Reads "controller" (a reference to an `AnimatorController`) and "speed".
    void ReadFields(const Json& fields, AssetLoadContext& context) override;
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

protected:
    void EngineEnable() override;
    void EngineDisable() override;

private:
    // A state being played: its definition and where it is.
    struct Playing
    {
        const AnimatorStateDefinition* definition = nullptr;
        float normalizedTime = 0.0f;
    };

    template <class Hook> void TellBehaviours(Hook hook);
    static AnimatorStateInfo InfoOf(const Playing& playing);
    // Enters the default state when none plays yet.
    void EnterDefaultState();
    // Moves `playing` by `deltaTime` seconds and fires the clip events it passes.
    void Advance(Playing& playing, float deltaTime);
    // Starts the first transition whose trigger is set or whose exit time has come; true when one started.
    bool TakeTransition(float previousTime);
    void StartTransition(const AnimatorStateDefinition& destination, float duration, float offset);
    void FinishTransition();
    void SwitchTo(const AnimatorStateDefinition& state, float normalizedTime);
    void FireEvent(const AnimatorStateDefinition& state, const AnimatorClipEvent& clipEvent);
    const AnimatorStateDefinition* StateFor(int32_t stateNameHash, std::string_view caller) const;

    std::unordered_map<int32_t, int32_t> _integers;
    std::unordered_map<int32_t, bool> _bools;
    std::unordered_map<int32_t, bool> _triggers;
    std::vector<int32_t> _triggersSet;
    std::vector<AnimatorPlay> _plays;
    AnimatorStateInfo _currentState;
    bool _inState = false;
    std::vector<Ptr<StateMachineBehaviour>> _behaviours;
    Ptr<AnimatorController> _controller;
    float _speed = 1.0f;
    Playing _current;
    Playing _next;
    bool _inTransition = false;
    // Transition length and time gone, in seconds.
    float _transitionLength = 0.0f;
    float _transitionElapsed = 0.0f;
    struct PendingEvent
    {
        const AnimatorStateDefinition* state = nullptr;
        const AnimatorClipEvent* clipEvent = nullptr;
    };
    std::vector<PendingEvent> _pendingEvents;
    // Room kept between updates for the events being fired and the components they go to (an update nested in an
    // event's method finds them taken and makes its own).
    std::vector<PendingEvent> _firingRoom;
    std::vector<Ptr<Component>> _receiverRoom;
    // Event methods already reported as having no receiver.
    std::set<std::string, std::less<>> _missingReceivers;
};

} // namespace Engine
