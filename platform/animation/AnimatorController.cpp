/*
 * Holds the states and transitions that an animator plays, filled either by AddState or from asset
 * fields by ReadFields. Both ways compute each state's hashes from its name, and every lookup, by
 * name too, goes through those hashes. ReadFields collects all states before it checks transition
 * targets, since a state may lead to one listed after it. Lookups return pointers into the state
 * list, which last only until that list changes.
 */
#include "platform/animation/AnimatorController.h"

#include <cmath>

#include "platform/animation/Animator.h"
#include "platform/assets/AssetLoadContext.h"
#include "platform/json/Json.h"

namespace Engine
{

namespace
{
// Must run after the name is final, because FindState compares only the hashes. A state "Idle" can
// then be found as "Idle" or as its path, "Base Layer.Idle".
void FillHashes(AnimatorStateDefinition& state)
{
    state.shortNameHash = Animator::StringToHash(state.name);
    state.fullPathHash = Animator::StringToHash(std::string(AnimatorController::BASE_LAYER) + "." + state.name);
}
} // namespace

void AnimatorController::AddState(AnimatorStateDefinition state)
{
    FillHashes(state);
    // A state of the same name is replaced, and the new one goes to the end. This can change the
    // default state when none is named, and it makes pointers returned earlier by FindState
    // unusable.
    std::erase_if(_states, [&](const AnimatorStateDefinition& held) { return held.name == state.name; });
    _states.push_back(std::move(state));
}

const AnimatorStateDefinition* AnimatorController::FindState(int32_t hash) const
{
    // A linear search in list order: if two states match a hash, the earlier one is returned.
    for (const AnimatorStateDefinition& state : _states)
        if (state.shortNameHash == hash || state.fullPathHash == hash)
            return &state;
    return nullptr;
}

const AnimatorStateDefinition* AnimatorController::FindState(std::string_view name) const
{
    return FindState(Animator::StringToHash(name));
}

const AnimatorStateDefinition* AnimatorController::DefaultState() const
{
    // A default name that matches no state falls back to the first state, just like no name at
    // all; null is returned only when there are no states.
    if (const AnimatorStateDefinition* state = _defaultState.empty() ? nullptr : FindState(_defaultState))
        return state;
    return _states.empty() ? nullptr : &_states.front();
}

// Appends to out what it reads, in array order, which is the order the animator tries transitions
// in. Whether a destination exists is not checked here, as the states may still be incomplete.
void AnimatorController::ReadTransitions(const Json& fields, std::string_view key, AssetLoadContext& context,
                                         std::vector<AnimatorTransition>& out)
{
    context.ReadArray(fields, key, [&](const Json& element, int) {
        AnimatorTransition transition;
        if (!context.Read(element, "to", transition.destination) || transition.destination.empty())
            context.Error("to", "must name the state entered");
        context.Read(element, "trigger", transition.trigger);
        context.ReadNonNegative(element, "duration", transition.duration);
        context.ReadNonNegative(element, "exitTime", transition.exitTime);
        out.push_back(std::move(transition));
    });
}

void AnimatorController::ReadFields(const Json& fields, AssetLoadContext& context)
{
    context.Read(fields, "defaultState", _defaultState);
    // Read into a local list, so _states is replaced in one step once the array has been read.
    std::vector<AnimatorStateDefinition> states;
    context.ReadArray(fields, "states", [&](const Json& element, int) {
        AnimatorStateDefinition state;
        if (!context.Read(element, "name", state.name) || state.name.empty())
            context.Error("name", "must be a state name");
        context.ReadNonNegative(element, "length", state.length);
        context.Read(element, "speed", state.speed);
        // The speed multiplies every time step, so an infinite or NaN value would spoil the
        // state's normalized time.
        if (!std::isfinite(state.speed))
            context.Error("speed", "must be a finite number");
        context.Read(element, "loop", state.loop);
        context.ReadArray(element, "events", [&](const Json& eventFields, int) {
            AnimatorClipEvent clipEvent;
            context.ReadNonNegative(eventFields, "time", clipEvent.normalizedTime);
            // Event times are fractions of one pass: 0.5 is the middle of the clip whatever its
            // length in seconds.
            if (clipEvent.normalizedTime > 1.0f)
                context.Error("time", "must lie in 0..1");
            if (!context.Read(eventFields, "function", clipEvent.functionName) || clipEvent.functionName.empty())
                context.Error("function", "must name the method called");
            state.events.push_back(std::move(clipEvent));
        });
        ReadTransitions(element, "transitions", context, state.transitions);
        FillHashes(state);
        // Compared only with the states before it, so a repeated name is reported at its second
        // appearance. AddState, by contrast, replaces the earlier state.
        for (const AnimatorStateDefinition& earlier : states)
            if (earlier.name == state.name)
                context.Error("name", "'" + state.name + "' names a state twice");
        states.push_back(std::move(state));
    });
    ReadTransitions(fields, "anyStateTransitions", context, _anyStateTransitions);
    // Has to come before the checks below, because FindState searches _states and not the local
    // list.
    _states = std::move(states);

    // Empty destinations are skipped, as ReadTransitions has already reported them. The owner,
    // such as "states.Idle", tells which list the bad transition belongs to.
    const auto checkDestinations = [&](const std::vector<AnimatorTransition>& transitions, const std::string& owner) {
        for (const AnimatorTransition& transition : transitions)
            if (!transition.destination.empty() && FindState(transition.destination) == nullptr)
                context.Error(owner, "has a transition to '" + transition.destination + "', which is no state");
    };
    for (const AnimatorStateDefinition& state : _states)
        checkDestinations(state.transitions, "states." + state.name);
    checkDestinations(_anyStateTransitions, "anyStateTransitions");
    if (!_defaultState.empty() && FindState(_defaultState) == nullptr)
        context.Error("defaultState", "'" + _defaultState + "' is no state");
}

} // namespace Engine
