#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/assets/ScriptableObject.h"

namespace Engine
{

/// A call made by a state's clip when its playback passes `normalizedTime` (0 the clip's start, 1 its end): the
/// animator calls the parameterless method `functionName` on every component of its object that has it registered.
struct AnimatorClipEvent
{
    /// Where in the clip, in clip lengths (0 to 1).
    float normalizedTime = 0.0f;
    /// The component method called.
    std::string functionName;
};

/// A way out of a state: taken when its trigger is set (the trigger is used up), or, without a trigger, when the
/// state's normalised time reaches `exitTime`.
struct AnimatorTransition
{
    /// The state entered.
    std::string destination;
    /// The trigger that starts it; empty: the exit time does.
    std::string trigger;
    /// How long both states blend, in lengths of the state left.
    float duration = 0.0f;
    /// The normalised time of the state left at which a transition without a trigger starts.
    float exitTime = 1.0f;
};

/// One state of the base layer: its clip's length and how it plays, its clip events and its transitions.
struct AnimatorStateDefinition
{
    /// Short name ("Attack"); its full path is "Base Layer.<name>".
    std::string name;
    /// Seconds one pass of the clip lasts.
    float length = 1.0f;
    /// Playback speed of the state.
    float speed = 1.0f;
    /// Whether the clip starts again at its end (its events then fire on every pass).
    bool loop = false;
    /// The clip's events, in the order authored.
    std::vector<AnimatorClipEvent> events;
    /// Ways out, checked in the order authored.
    std::vector<AnimatorTransition> transitions;
    /// `Animator::StringToHash` of the name.
    int32_t shortNameHash = 0;
    /// `Animator::StringToHash` of "Base Layer.<name>".
    int32_t fullPathHash = 0;
};

/// An authored animation state machine of one layer ("Base Layer"), played by an `Animator`. File fields:
/// "defaultState" (the state entered first; the first state when absent), "states": [{"name", "length", "speed",
/// "loop", "events": [{"time", "function"}], "transitions": [{"to", "trigger", "duration", "exitTime"}]}] and
/// "anyStateTransitions" (triggered transitions taken from whatever state plays).
class AnimatorController final : public ScriptableObject
{
public:
    /// Name of the one layer, the prefix of full state paths.
    static constexpr std::string_view BASE_LAYER = "Base Layer";

    /// Adds a state made in code (replacing one of the same name); its hashes are filled in here.
    void AddState(AnimatorStateDefinition state);
    /// Adds a transition taken from any state.
    void AddAnyStateTransition(AnimatorTransition transition) { _anyStateTransitions.push_back(std::move(transition)); }
    /// Sets the state entered first.
    void SetDefaultState(std::string name) { _defaultState = std::move(name); }

    /// The state whose short name or full path hashes to `hash`, or null.
    const AnimatorStateDefinition* FindState(int32_t hash) const;
    /// The state named `name` (short name or full path), or null.
    const AnimatorStateDefinition* FindState(std::string_view name) const;
    /// The state entered first: the default one, else the first; null without states.
    const AnimatorStateDefinition* DefaultState() const;
    /// Every state, in order.
    const std::vector<AnimatorStateDefinition>& States() const { return _states; }
    /// The transitions taken from any state.
    const std::vector<AnimatorTransition>& AnyStateTransitions() const { return _anyStateTransitions; }

    void ReadFields(const Json& fields, AssetLoadContext& context) override;

private:
    void ReadTransitions(const Json& fields, std::string_view key, AssetLoadContext& context,
                         std::vector<AnimatorTransition>& out);

    std::string _defaultState;
    std::vector<AnimatorStateDefinition> _states;
    std::vector<AnimatorTransition> _anyStateTransitions;
};

} // namespace Engine
