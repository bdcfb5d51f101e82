#pragma once

#include <string>
#include <vector>

#include "platform/animation/AnimationState.h"
#include "platform/runtime/FramePhase.h"
#include "platform/scene/Behaviour.h"

namespace Engine
{

class Runtime;

/// The engine's simple clip player: clips registered under names, played once or looped, cross-faded, without a
/// state machine. Enabled players on active objects advance each frame after the frame's updates (before the
/// frame's routine waits) by the scaled frame time × each state's speed. A state that plays once stops at its end
/// and goes back to time 0; a looping one wraps; a clamped one holds its end.
class Animation final : public Behaviour
{
public:
    Animation();
    ~Animation() override;

    /// Registers `clip` under `name` (replacing a clip of that name); nothing for a missing clip.
    void AddClip(const Ptr<AnimationClip>& clip, const std::string& name);
    /// Removes the clip registered under `name`.
    void RemoveClip(const std::string& name);
    /// Number of registered clips.
    int GetClipCount() const { return static_cast<int>(_states.size()); }
    /// The state of the clip registered under `name`, or null.
    Ptr<AnimationState> GetState(const std::string& name) const;
    /// The same as `GetState`.
    Ptr<AnimationState> operator[](const std::string& name) const { return GetState(name); }
    /// Every state, in order of registration.
    const std::vector<Ptr<AnimationState>>& states() const { return _states; }

    /// How states whose own wrap mode is Default go on at their end (Default: the clip's).
    WrapMode wrapMode() const { return _wrapMode; }
    /// Sets the player's wrap mode; it applies to every state from the next frame on.
    void SetWrapMode(WrapMode mode) { _wrapMode = mode; }

    /// Plays the state `name` at full weight and stops every other; a state not yet playing starts at time 0.
    /// False (and logged) for an unknown name.
    bool Play(const std::string& name);
    /// Fades the state `name` in over `fadeLength` seconds while every other playing state fades out and stops at
    /// the end of the fade; a state not yet playing starts at time 0. A fade of 0 or less plays at once. False (and
    /// logged) for an unknown name.
    bool CrossFade(const std::string& name, float fadeLength = 0.3f);
    /// Stops every state and rewinds it to time 0.
    void Stop();
    /// Stops the state `name` and rewinds it.
    void Stop(const std::string& name);
    /// True while the state `name` plays.
    bool IsPlaying(const std::string& name) const;
    /// True while any state plays.
    bool isPlaying() const;

    /// Moves every playing state by `deltaTime` seconds (engine use; the frame loop calls it).
    void Advance(float deltaTime);
    /// Advances every enabled player on an active object by the frame's scaled delta (engine use).
    static void AdvanceAll(float deltaTime);
    /// Hooks `AdvanceAll` into the runtime's frame (after updates, before routine waits).
    static PhaseHookHandle AttachToRuntime(Runtime& runtime);

protected:
    void EngineEnable() override;
    void EngineDisable() override;

private:
    WrapMode EffectiveWrapMode(const AnimationState& state) const;
    void Rewind(AnimationState& state);
    void Start(AnimationState& state);

    std::vector<Ptr<AnimationState>> _states;
    WrapMode _wrapMode = WrapMode::Default;
};

} // namespace Engine
