/*
 * Plays named clips by moving a list of states forward once per frame. Play, CrossFade and Stop
 * set fields on the states; Advance later acts on them, first the fade weight, then the time, then
 * the wrap mode at the end. Enabled players enter a shared set and leave it when disabled or
 * destroyed. AdvanceAll walks that set from the Update hook that AttachToRuntime registers.
 */
#include "platform/animation/Animation.h"

#include <algorithm>
#include <cmath>

#include "platform/diagnostics/Log.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/Time.h"
#include "platform/scene/EnabledSet.h"

namespace Engine
{

namespace
{
using Enabled = Detail::EnabledSet<Animation>;
} // namespace

Animation::Animation() = default;

Animation::~Animation() { Enabled::Leave(this); }

void Animation::EngineEnable() { Enabled::Enter(this); }

void Animation::EngineDisable() { Enabled::Leave(this); }

void Animation::AddClip(const Ptr<AnimationClip>& clip, const std::string& name)
{
    if (clip == nullptr)
        return;
    // Keeps one state per name. The replacement is a new, stopped state at the end of the list; a
    // null clip has returned already and leaves the old one in place.
    RemoveClip(name);
    _states.push_back(MakeObject<AnimationState>(clip, name));
}

void Animation::RemoveClip(const std::string& name)
{
    std::erase_if(_states, [&](const Ptr<AnimationState>& state) { return state->name() == name; });
}

Ptr<AnimationState> Animation::GetState(const std::string& name) const
{
    for (const Ptr<AnimationState>& state : _states)
        if (state->name() == name)
            return state;
    return nullptr;
}

// Speed and wrap mode are kept, so settings made on a state survive a stop.
void Animation::Rewind(AnimationState& state)
{
    state._enabled = false;
    state._time = 0.0f;
    state._weight = 0.0f;
    state._fading = false;
}

void Animation::Start(AnimationState& state)
{
    // A state already playing keeps its time, so repeated Play calls do not restart it.
    if (!state._enabled)
    {
        state._time = 0.0f;
        state._enabled = true;
    }
}

bool Animation::Play(const std::string& name)
{
    const Ptr<AnimationState> played = GetState(name);
    if (played == nullptr)
    {
        ENGINE_LOG_WARNING("Animation '" + Name() + "': the animation state " + name +
                           " could not be played because "
                           "it does not exist.");
        return false;
    }
    for (const Ptr<AnimationState>& state : _states)
        if (state != played)
            Rewind(*state);
    Start(*played);
    played->_weight = 1.0f;
    // A fade-out still running would otherwise pull the weight down again and rewind the state
    // when it ended.
    played->_fading = false;
    return true;
}

bool Animation::CrossFade(const std::string& name, float fadeLength)
{
    // The negated test also catches NaN. An infinite length would hold t at 0 in Advance, so that
    // fade would never end.
    if (!(fadeLength > 0.0f) || !std::isfinite(fadeLength))
        return Play(name);
    const Ptr<AnimationState> target = GetState(name);
    if (target == nullptr)
    {
        ENGINE_LOG_WARNING("Animation '" + Name() + "': the animation state " + name +
                           " could not be cross-faded to "
                           "because it does not exist.");
        return false;
    }
    const auto fade = [fadeLength](AnimationState& state, float to) {
        // Starting from the current weight avoids a jump: a state fading out that has reached 0.4
        // goes from 0.4 to 1 when faded back in.
        state._fadeFrom = state._weight;
        state._fadeTo = to;
        state._fadeLength = fadeLength;
        state._fadeElapsed = 0.0f;
        state._fading = true;
    };
    for (const Ptr<AnimationState>& state : _states)
        if (state != target && state->_enabled)
            fade(*state, 0.0f);
    Start(*target);
    fade(*target, 1.0f);
    return true;
}

void Animation::Stop()
{
    for (const Ptr<AnimationState>& state : _states)
        Rewind(*state);
}

void Animation::Stop(const std::string& name)
{
    if (const Ptr<AnimationState> state = GetState(name))
        Rewind(*state);
}

bool Animation::IsPlaying(const std::string& name) const
{
    const Ptr<AnimationState> state = GetState(name);
    return state != nullptr && state->_enabled;
}

bool Animation::isPlaying() const
{
    return std::any_of(_states.begin(), _states.end(),
                       [](const Ptr<AnimationState>& state) { return state->_enabled; });
}

WrapMode Animation::EffectiveWrapMode(const AnimationState& state) const
{
    // The first mode that is not Default wins, in the order state, player, clip. With a Default
    // state, a Loop player and a Once clip, the result is Loop.
    if (state._wrapMode != WrapMode::Default)
        return state._wrapMode;
    if (_wrapMode != WrapMode::Default)
        return _wrapMode;
    const WrapMode clipMode = state._clip ? state._clip->wrapMode() : WrapMode::Default;
    return clipMode == WrapMode::Default ? WrapMode::Once : clipMode;
}

void Animation::Advance(float deltaTime)
{
    // A NaN or infinite step would spoil the stored times and fades for later frames too.
    if (!std::isfinite(deltaTime))
        return;
    // A copy: the list is not changed here, but a state may be removed by whoever holds it between frames.
    const std::vector<Ptr<AnimationState>> states = _states;
    for (const Ptr<AnimationState>& held : states)
    {
        AnimationState& state = *held;
        if (!state._enabled)
            continue;
        if (state._fading)
        {
            state._fadeElapsed += deltaTime;
            // Halfway through a 0.3 second fade from 0 to 1, t is 0.5 and so is the weight. The
            // min keeps a long frame from overshooting the target.
            const float t = std::min(state._fadeElapsed / state._fadeLength, 1.0f);
            state._weight = state._fadeFrom + (state._fadeTo - state._fadeFrom) * t;
            if (t >= 1.0f)
            {
                state._fading = false;
                if (state._fadeTo <= 0.0f)
                {
                    Rewind(state);
                    // Skips the time step below, which would move the rewound state off 0.
                    continue;
                }
            }
        }
        state._time += deltaTime * state._speed;
        const float length = state.length();
        // Backwards play ends at 0, forwards play at the length; a speed of 0 counts as forwards.
        const bool pastEnd = state._speed >= 0.0f ? state._time >= length : state._time <= 0.0f;
        if (!pastEnd)
            continue;
        switch (EffectiveWrapMode(state))
        {
        case WrapMode::Loop:
            // floor wraps in both directions: with length 2, time 5 becomes 1 and time -0.5
            // becomes 1.5. A length of 0 would divide by zero, so time stays at 0.
            state._time = length > 0.0f ? state._time - std::floor(state._time / length) * length : 0.0f;
            break;
        case WrapMode::ClampForever:
            // The state stays enabled at the bound, so IsPlaying remains true until something
            // stops it.
            state._time = std::clamp(state._time, 0.0f, length);
            break;
        // Once arrives here; EffectiveWrapMode has already turned Default into another mode.
        default:
            Rewind(state);
            break;
        }
    }
}

void Animation::AdvanceAll(float deltaTime)
{
    Enabled::ForEachActiveAndEnabled([deltaTime](Animation& player) { player.Advance(deltaTime); });
}

PhaseHookHandle Animation::AttachToRuntime(Runtime& runtime)
{
    return runtime.AddPhaseHook(FramePhase::Update, [] { AdvanceAll(Time::deltaTime()); });
}

} // namespace Engine
