/*
 * Each frame the runtime's update phase reaches Update through UpdateAll. Update moves the current
 * state, then ends the running transition or looks for a new one, and last calls the methods of
 * the clip events passed on the way. With a controller set, Play, CrossFade and the controller's
 * own transitions lead to SwitchTo or StartTransition, which tell the state machine behaviours.
 * _current and _next point into the controller's states, so setting a controller clears both,
 * while _currentState is a copy that can be read without one. Behaviours and event methods may
 * call back into the animator, so the loops that call them run over local lists.
 */
#include "platform/animation/Animator.h"

#include <cmath>
#include <utility>

#include "platform/animation/StateMachineBehaviour.h"
#include "platform/assets/AssetLoadContext.h"
#include "platform/diagnostics/CallbackGuard.h"
#include "platform/diagnostics/Log.h"
#include "platform/reflection/TypeRegistry.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/Time.h"
#include "platform/scene/EnabledSet.h"
#include "platform/scene/GameObject.h"

namespace Engine
{

namespace
{
using EnabledAnimators = Detail::EnabledSet<Animator>;

// Most passes of a looping clip whose events one frame fires: a tiny clip must not stall the frame.
constexpr int MAX_PASSES_PER_FRAME = 64;
} // namespace

Animator::Animator() = default;

// Leaves the set here as well as in EngineDisable, since the set was given this object's bare
// address.
Animator::~Animator() { EnabledAnimators::Leave(this); }

// XORs each byte in and then multiplies, with unsigned arithmetic that wraps at 32 bits. The
// result is reinterpreted as signed, so many ids are negative: "a" gives 3826002220, returned as
// -468965076.
int32_t Animator::StringToHash(std::string_view name)
{
    uint32_t hash = 2166136261u;
    for (const char character : name)
    {
        // The cast matters where char is signed: a UTF-8 byte above 127 would otherwise be
        // sign-extended and change the upper 24 bits as well.
        hash ^= static_cast<uint8_t>(character);
        hash *= 16777619u;
    }
    return static_cast<int32_t>(hash);
}

int32_t Animator::GetInteger(int32_t id) const
{
    const auto found = _integers.find(id);
    return found == _integers.end() ? 0 : found->second;
}

bool AnimatorStateInfo::IsName(std::string_view name) const
{
    const int32_t hash = Animator::StringToHash(name);
    // A full path hash of 0 means that no path is known, so it must not match a name that happens
    // to hash to 0.
    return hash == shortNameHash || (fullPathHash != 0 && hash == fullPathHash);
}

void Animator::SetTrigger(int32_t id)
{
    // A trigger counts as set by its presence in the map, not by the stored value, so clearing one
    // has to erase the entry. The history in _triggersSet is not touched by a reset.
    _triggers[id] = true;
    _triggersSet.push_back(id);
}

void Animator::ResetTrigger(int32_t id) { _triggers.erase(id); }

bool Animator::IsTriggerSet(int32_t id) const { return _triggers.contains(id); }

// Each hook runs in its own guard, so an exception from one behaviour does not keep the later ones
// from being told.
template <class Hook> void Animator::TellBehaviours(Hook hook)
{
    // A copy: a behaviour may add another.
    const std::vector<Ptr<StateMachineBehaviour>> behaviours = _behaviours;
    for (const Ptr<StateMachineBehaviour>& behaviour : behaviours)
        Detail::Guarded([&] { hook(*behaviour); });
}

// Flattens a playing state into values that no longer depend on the controller. Without a
// definition the result is the empty state, with all hashes 0.
AnimatorStateInfo Animator::InfoOf(const Playing& playing)
{
    AnimatorStateInfo info;
    if (playing.definition == nullptr)
        return info;
    info.shortNameHash = playing.definition->shortNameHash;
    info.fullPathHash = playing.definition->fullPathHash;
    info.normalizedTime = playing.normalizedTime;
    info.length = playing.definition->length;
    info.loop = playing.definition->loop;
    return info;
}

// The hash may be that of the short name or of the full path. A null result has already been
// logged with the caller's name, so callers just return.
const AnimatorStateDefinition* Animator::StateFor(int32_t stateNameHash, std::string_view caller) const
{
    const AnimatorStateDefinition* state = _controller ? _controller->FindState(stateNameHash) : nullptr;
    if (state == nullptr)
        ENGINE_LOGF_WARNING("Animator '{}': {} of a state ({}) that {} does not hold", Name(), caller, stateNameHash,
                            _controller ? "'" + _controller->Name() + "'" : std::string("no controller"));
    return state;
}

// The call is recorded before the state is looked up, so plays() also lists requests for states
// the controller does not hold.
void Animator::Play(int32_t stateNameHash, int32_t layer, float normalizedTime)
{
    _plays.push_back(AnimatorPlay{stateNameHash, layer, normalizedTime});
    if (_controller)
    {
        const AnimatorStateDefinition* state = StateFor(stateNameHash, "Play");
        if (state == nullptr)
            return;
        // The transition is dropped before SwitchTo, because SwitchTo leaves _next and
        // _inTransition alone and the next Update would otherwise go on blending.
        _inTransition = false;
        _next = Playing{};
        SwitchTo(*state, normalizedTime);
        return;
    }
    // From here on there is no controller: only the hash and the start time are known, so length
    // and full path stay 0. A layer of -1 is told to the behaviours as 0.
    const int32_t layerIndex = layer < 0 ? 0 : layer;
    if (_inState)
    {
        const AnimatorStateInfo left = _currentState;
        TellBehaviours([&](StateMachineBehaviour& behaviour) { behaviour.OnStateExit(*this, left, layerIndex); });
    }
    _currentState = AnimatorStateInfo{};
    _currentState.shortNameHash = stateNameHash;
    _currentState.normalizedTime = normalizedTime;
    _inState = true;
    const AnimatorStateInfo entered = _currentState;
    TellBehaviours([&](StateMachineBehaviour& behaviour) { behaviour.OnStateEnter(*this, entered, layerIndex); });
}

void Animator::CrossFade(int32_t stateNameHash, float normalizedTransitionDuration, int32_t layer,
                         float normalizedTimeOffset)
{
    (void)layer; // one layer
    const AnimatorStateDefinition* state = StateFor(stateNameHash, "CrossFade");
    if (state == nullptr)
        return;
    // Gives the blend a state to start from when nothing has played yet.
    EnterDefaultState();
    if (_inTransition)
        FinishTransition();
    // A NaN or infinite duration becomes 0, which switches at once; such an offset becomes the
    // start of the state.
    const float duration = std::isfinite(normalizedTransitionDuration) ? normalizedTransitionDuration : 0.0f;
    StartTransition(*state, duration, std::isfinite(normalizedTimeOffset) ? normalizedTimeOffset : 0.0f);
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int32_t layerIndex) const
{
    if (layerIndex != 0)
        return AnimatorStateInfo{};
    // The definitions live in the controller: without it (cleared on unload) only the copy is left.
    return _controller && _current.definition != nullptr ? InfoOf(_current) : _currentState;
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int32_t layerIndex) const
{
    return IsInTransition(layerIndex) ? InfoOf(_next) : AnimatorStateInfo{};
}

void Animator::SetRuntimeAnimatorController(Ptr<AnimatorController> controller)
{
    // ReadFields passes the controller already held, so equality only skips the assignment. The
    // reset below still runs, and setting the same controller again restarts its state machine.
    if (controller != _controller)
        _controller = std::move(controller);
    _current = Playing{};
    _next = Playing{};
    _inTransition = false;
    // An inactive or disabled animator waits: EngineEnable or the next Update enters the default
    // state.
    if (isActiveAndEnabled())
        EnterDefaultState();
}

void Animator::EngineEnable()
{
    EnabledAnimators::Enter(this);
    // Does nothing when a state is already playing, so disabling and enabling again resumes where
    // playback stopped.
    EnterDefaultState();
}

void Animator::EngineDisable() { EnabledAnimators::Leave(this); }

void Animator::EnterDefaultState()
{
    if (!_controller || _current.definition != nullptr)
        return;
    if (const AnimatorStateDefinition* state = _controller->DefaultState())
        SwitchTo(*state, 0.0f);
}

// Order matters: the old state is reported left, then the fields change, then the new state is
// reported entered. Callers must have ended or cleared any transition first.
void Animator::SwitchTo(const AnimatorStateDefinition& state, float normalizedTime)
{
    if (_inState)
    {
        // Copied because a behaviour may play another state and overwrite _currentState while the
        // rest are still being told.
        const AnimatorStateInfo left = _currentState;
        TellBehaviours([&](StateMachineBehaviour& behaviour) { behaviour.OnStateExit(*this, left, 0); });
    }
    _current = Playing{&state, normalizedTime};
    _currentState = InfoOf(_current);
    _inState = true;
    const AnimatorStateInfo entered = _currentState;
    TellBehaviours([&](StateMachineBehaviour& behaviour) { behaviour.OnStateEnter(*this, entered, 0); });
}

void Animator::StartTransition(const AnimatorStateDefinition& destination, float duration, float offset)
{
    // The duration is in lengths of the state being left: 0.25 of a 2 second clip gives 0.5
    // seconds. It runs on time scaled by the animator's speed, but not by the state's own speed.
    const float seconds = _current.definition != nullptr ? duration * _current.definition->length : 0.0f;
    // Written as a negation so that NaN also switches at once, as do a zero duration and a current
    // state without length.
    if (!(seconds > 0.0f))
    {
        SwitchTo(destination, offset);
        return;
    }
    _next = Playing{&destination, offset};
    _inTransition = true;
    _transitionLength = seconds;
    _transitionElapsed = 0.0f;
    const AnimatorStateInfo entered = InfoOf(_next);
    TellBehaviours([&](StateMachineBehaviour& behaviour) { behaviour.OnStateEnter(*this, entered, 0); });
}

// Only OnStateExit is told here, since StartTransition already told OnStateEnter. The fields are
// moved first, so a behaviour that asks for the current state gets the new one.
void Animator::FinishTransition()
{
    const AnimatorStateInfo left = InfoOf(_current);
    _current = _next;
    _next = Playing{};
    _inTransition = false;
    _currentState = InfoOf(_current);
    TellBehaviours([&](StateMachineBehaviour& behaviour) { behaviour.OnStateExit(*this, left, 0); });
}

// Any-state transitions are tried before those of the current state, each in list order, and the
// first that can start wins. previousTime is the current state's time before this frame's advance.
bool Animator::TakeTransition(float previousTime)
{
    const AnimatorStateDefinition* current = _current.definition;
    const auto take = [&](const AnimatorTransition& transition, bool anyState) {
        const AnimatorStateDefinition* destination = _controller->FindState(transition.destination);
        // An any-state transition into the state already playing is refused, so it cannot restart
        // that state.
        if (destination == nullptr || (anyState && destination == current))
            return false;
        // With a trigger, the exit time is ignored. Without one, the frame must cross the exit
        // time: for 0.9, moving from 0.85 to 0.95 starts the transition, while moving from 0.95 to
        // 0.99 does not. An any-state transition without a trigger does not start.
        if (!transition.trigger.empty())
        {
            const int32_t trigger = StringToHash(transition.trigger);
            if (!IsTriggerSet(trigger))
                return false;
            // Used up only once the destination is known to exist, so a refused transition leaves
            // the trigger set for another.
            ResetTrigger(trigger);
        }
        else if (anyState || !(previousTime < transition.exitTime && _current.normalizedTime >= transition.exitTime))
            return false;
        StartTransition(*destination, transition.duration, 0.0f);
        return true;
    };
    for (const AnimatorTransition& transition : _controller->AnyStateTransitions())
        if (take(transition, true))
            return true;
    for (const AnimatorTransition& transition : current->transitions)
        if (take(transition, false))
            return true;
    return false;
}

// Only queues events in _pendingEvents; Update fires them after the state changes of the frame are
// done.
void Animator::Advance(Playing& playing, float deltaTime)
{
    const AnimatorStateDefinition& state = *playing.definition;
    const float previous = playing.normalizedTime;
    // One second at speed 1 moves a 2 second clip by 0.5. A clip without length cannot be divided
    // by, so any positive step puts it at its end.
    if (state.length > 0.0f)
        playing.normalizedTime += deltaTime * state.speed / state.length;
    else if (deltaTime > 0.0f)
        playing.normalizedTime = std::max(previous, 1.0f);
    const float now = playing.normalizedTime;
    // Standing still or playing backwards fires no events, and a NaN time also stops here.
    if (!(now > previous) || state.events.empty())
        return;
    // Each pass of the clip fires the events inside [previous, now) of that pass; a clip that plays once has one.
    const float firstPass = std::floor(std::max(previous, 0.0f));
    const float lastPass = state.loop ? std::floor(now) : 0.0f;
    int passes = 0;
    // A looping clip going from 0.9 to 2.3 covers passes 0, 1 and 2. An event at 0.2 lies before
    // the start in pass 0 and fires in passes 1 and 2. Passes beyond the limit are dropped, not
    // carried over to the next frame.
    for (float pass = state.loop ? firstPass : 0.0f; pass <= lastPass && passes < MAX_PASSES_PER_FRAME;
         pass += 1.0f, ++passes)
    {
        // Bounds are relative to this pass. The end is excluded, so an event lying exactly at now
        // is left for the next frame instead of firing twice.
        const float from = std::max(previous - pass, 0.0f);
        const float to = now - pass;
        for (const AnimatorClipEvent& clipEvent : state.events)
            if (clipEvent.normalizedTime >= from && clipEvent.normalizedTime < to)
                _pendingEvents.push_back(PendingEvent{&state, &clipEvent});
    }
}

void Animator::FireEvent(const AnimatorStateDefinition& state, const AnimatorClipEvent& clipEvent)
{
    // Checked for every event, as the method of an earlier one may have destroyed the object.
    const Ptr<GameObject> object = gameObject();
    if (!Engine::IsAlive(object))
        return;
    const TypeRegistry& types = TypeRegistry::Global();
    bool received = false;
    // A copy, since a method may add or remove components; its room is kept for the next event.
    std::vector<Ptr<Component>> components = std::move(_receiverRoom);
    components.clear();
    object->GetComponents(components);
    for (const Ptr<Component>& component : components)
    {
        const std::type_index dynamicType = typeid(*component);
        // Upcast starts from the address of the whole object, which can differ from that of its
        // Component part under multiple inheritance.
        void* mostDerived = dynamic_cast<void*>(component.get());
        // Walks from the most derived type towards the base and stops at the first callable method
        // of that name, so a derived registration hides the base's and each component is called at
        // most once per event.
        for (const TypeInfo* type = types.Find(dynamicType); type != nullptr;)
        {
            const MemberInfo* member = type->FindMember(clipEvent.functionName);
            if (member != nullptr && member->Kind == MemberKind::Method && !member->IsStatic && member->Invoke)
            {
                void* target = types.Upcast(mostDerived, dynamicType, type->Type);
                if (target != nullptr)
                {
                    received = true;
                    Detail::Guarded([&] { member->Invoke(target); });
                }
                break;
            }
            const std::optional<std::type_index> base = type->BaseType();
            type = base ? types.Find(*base) : nullptr;
        }
    }
    components.clear();
    _receiverRoom = std::move(components);
    // The insert succeeds only for a new name, so each missing method is reported once per
    // animator, not every time its event passes.
    if (!received && _missingReceivers.insert(clipEvent.functionName).second)
        ENGINE_LOGF_WARNING("Animator '{}': the event of state '{}' calls '{}', which no component of the object has",
                            Name(), state.name, clipEvent.functionName);
}

void Animator::Update(float deltaTime)
{
    if (!_controller || !std::isfinite(deltaTime))
        return;
    // Kept alive for the events below, which may swap the controller.
    const Ptr<AnimatorController> controller = _controller;
    EnterDefaultState();
    if (_current.definition == nullptr)
        return;
    const float scaled = deltaTime * _speed;
    // Taken before Advance, because TakeTransition needs both ends of the step to see whether an
    // exit time was crossed.
    const float previous = _current.normalizedTime;
    _pendingEvents.clear();
    Advance(_current, scaled);
    // No new transition is looked for while one runs, so a trigger set meanwhile stays set until a
    // later frame. Both states advance, and both can queue events.
    if (_inTransition)
    {
        Advance(_next, scaled);
        _transitionElapsed += scaled;
        if (_transitionElapsed >= _transitionLength)
            FinishTransition();
    }
    else
        TakeTransition(previous);
    // Refreshes the copy that remains readable once the controller is gone.
    _currentState = InfoOf(_current);
    // Fired last: an event's method may play another state.
    if (_pendingEvents.empty())
        return;
    std::vector<PendingEvent> pending = std::move(_firingRoom);
    pending.clear();
    // The events move to a local list, since a method that calls Update clears _pendingEvents
    // while this loop is still running.
    pending.swap(_pendingEvents);
    for (const PendingEvent& event : pending)
        FireEvent(*event.state, *event.clipEvent);
    pending.clear();
    _firingRoom = std::move(pending);
}

void Animator::UpdateAll(float deltaTime)
{
    EnabledAnimators::ForEachActiveAndEnabled([deltaTime](Animator& animator) { animator.Update(deltaTime); });
}

PhaseHookHandle Animator::AttachToRuntime(Runtime& runtime)
{
    // The delta is read inside the hook, so each frame uses its own value.
    return runtime.AddPhaseHook(FramePhase::Update, [] { UpdateAll(Time::deltaTime()); });
}

void Animator::ReadFields(const Json& fields, AssetLoadContext& context)
{
    // Read straight into its place, which the database clears on unload.
    if (context.ReadReference(fields, "controller", _controller))
        SetRuntimeAnimatorController(_controller);
    float speed = _speed;
    if (context.Read(fields, "speed", speed))
    {
        if (std::isfinite(speed))
            _speed = speed;
        else
            context.Error("speed", "must be a finite number");
    }
}

void Animator::AddBehaviour(const Ptr<StateMachineBehaviour>& behaviour)
{
    // Duplicates are kept: a behaviour added twice is told everything twice.
    if (behaviour != nullptr)
        _behaviours.push_back(behaviour);
}

void Animator::EnterStateMachine(int32_t stateMachinePathHash)
{
    // Playback is not changed; the hash is only handed on to the behaviours.
    TellBehaviours(
        [&](StateMachineBehaviour& behaviour) { behaviour.OnStateMachineEnter(*this, stateMachinePathHash); });
}

void Animator::ExitStateMachine(int32_t stateMachinePathHash)
{
    TellBehaviours(
        [&](StateMachineBehaviour& behaviour) { behaviour.OnStateMachineExit(*this, stateMachinePathHash); });
}

} // namespace Engine
