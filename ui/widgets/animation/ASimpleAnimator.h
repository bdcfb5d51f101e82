#pragma once

#include <functional>
#include <type_traits>
#include <vector>

#include "core/logging/Debug.h"
#include "core/logging/LogHeader.h"
#include "platform/animation/Animation.h"
#include "platform/scene/MonoBehaviour.h"
#include "ui/widgets/animation/AnimationClipDefinition.h"

namespace Vesk::Animations
{

/// Base of components that play authored clips on the object's simple clip player: once, looped or cross-faded,
/// with an optional callback once a clip has played to its exit time. At most one end-of-clip wait runs; starting
/// any clip cancels it, and it stops with the component.
template <class TClip> class ASimpleAnimator : public Engine::MonoBehaviour
{
    static_assert(std::is_base_of_v<AnimationClipDefinition, TClip>, "TClip must be an AnimationClipDefinition");

public:
    /// The clip player ("_AnimationComponent", a scene reference, held weakly).
    Engine::Ptr<Engine::Animation> AnimationComponent() const { return m_AnimationComponent.lock(); }
    /// Sets the clip player.
    void SetAnimationComponent(const Engine::Ptr<Engine::Animation>& player) { m_AnimationComponent = player; }
    /// The clip last started; none before the first.
    const Engine::Ptr<TClip>& CurrentAnimation() const { return _currentAnimation; }
    /// Sets the clip counted as current (its end-of-clip wait, if any, keeps its own exit time).
    void SetCurrentAnimation(Engine::Ptr<TClip> anim) { _currentAnimation = std::move(anim); }
    /// True while an end-of-clip wait runs.
    bool IsAwaitingClipFinish() const { return _awaitClipFinishRoutine != nullptr; }

    /// Registers the clip of `anim` on the player under its name, at its speed.
    void RegisterAnimation(const Engine::Ptr<TClip>& anim)
    {
        const Engine::Ptr<Engine::Animation> player = Player("RegisterAnimation");
        if (player == nullptr || !Valid(anim, "RegisterAnimation"))
            return;
        player->AddClip(anim->Clip(), anim->Name());
        player->GetState(anim->Name())->SetSpeed(anim->Speed());
    }
    /// `RegisterAnimation` of each definition, in order.
    void RegisterAnimations(const std::vector<Engine::Ptr<TClip>>& anims)
    {
        for (const Engine::Ptr<TClip>& anim : anims)
            RegisterAnimation(anim);
    }

    /// Plays `anim` once from its start; `callbackOnFinished` (optional) runs once it reached its exit time.
    void PlayAnimation(const Engine::Ptr<TClip>& anim, std::function<void()> callbackOnFinished = {})
    {
        PlayAnimationInternal(anim, Engine::WrapMode::Once, 0.0f, std::move(callbackOnFinished));
    }
    /// Plays `anim` once, cross-faded in over `crossFadeDuration` seconds.
    void PlayAnimation(const Engine::Ptr<TClip>& anim, float crossFadeDuration,
                       std::function<void()> callbackOnFinished = {})
    {
        PlayAnimationInternal(anim, Engine::WrapMode::Once, crossFadeDuration, std::move(callbackOnFinished));
    }
    /// Plays `anim` looped, cross-faded in over `crossFadeDuration` seconds (0: at once); no callback.
    void PlayAnimationLooped(const Engine::Ptr<TClip>& anim, float crossFadeDuration = 0.0f)
    {
        PlayAnimationInternal(anim, Engine::WrapMode::Loop, crossFadeDuration, {});
    }

protected:
    /// Called when `anim` starts playing.
    virtual void OnAnimClipStartedPlaying(const Engine::Ptr<TClip>& anim) { (void)anim; }
    /// Called when `anim` stops being current because another clip starts.
    virtual void OnAnimClipStopPlaying(const Engine::Ptr<TClip>& anim) { (void)anim; }

    // Subclasses that override these call them.
    void OnDisable() override { StopAwaitingClipFinish(); }
    void OnDestroy() override { StopAwaitingClipFinish(); }

    /// Starts `anim` with `wrapMode`, cross-faded over `crossFadeDuration` when above 0.
    void PlayAnimationInternal(const Engine::Ptr<TClip>& anim, Engine::WrapMode wrapMode, float crossFadeDuration,
                               std::function<void()> callbackOnFinished)
    {
        const Engine::Ptr<Engine::Animation> player = Player("PlayAnimation");
        if (player == nullptr || !Valid(anim, "PlayAnimation"))
            return;
        StopAwaitingClipFinish();
        if (_currentAnimation != nullptr)
            OnAnimClipStopPlaying(_currentAnimation);
        _currentAnimation = anim;
        player->SetWrapMode(wrapMode);
        if (crossFadeDuration > 0.0f)
            player->CrossFade(anim->Name(), crossFadeDuration);
        else
        {
            player->Stop();
            player->Play(anim->Name());
        }
        OnAnimClipStartedPlaying(anim);
        if (callbackOnFinished)
            _awaitClipFinishRoutine = StartCoroutine(AwaitClipFinish(anim, std::move(callbackOnFinished)));
    }

private:
    Engine::Ptr<Engine::Animation> Player(const char* operation) const
    {
        Engine::Ptr<Engine::Animation> player = m_AnimationComponent.lock();
        if (!Engine::IsAlive(player))
        {
            VDEBUG_LOG_ERROR(Core::LogHeader::Of(*this) + operation + " - AnimationComponent is not set");
            return nullptr;
        }
        return player;
    }

    bool Valid(const Engine::Ptr<TClip>& anim, const char* operation) const
    {
        if (anim != nullptr && anim->Clip() != nullptr)
            return true;
        VDEBUG_LOG_ERROR(Core::LogHeader::Of(*this) + operation + " - " +
                         (anim == nullptr ? "animation is null" : "animation has no clip"));
        return false;
    }

    void StopAwaitingClipFinish()
    {
        if (_awaitClipFinishRoutine == nullptr)
            return;
        StopCoroutine(_awaitClipFinishRoutine);
        _awaitClipFinishRoutine = nullptr;
    }

    // Reads the state of `anim` itself with its own exit time, so a clip made current meanwhile changes nothing.
    Engine::IEnumerator AwaitClipFinish(Engine::Ptr<TClip> anim, std::function<void()> callback)
    {
        // The clip's state is not reliable in the frame of the play call.
        co_yield nullptr;
        co_yield nullptr;
        while (true)
        {
            const Engine::Ptr<Engine::Animation> player = m_AnimationComponent.lock();
            const Engine::Ptr<Engine::AnimationState> state =
                Engine::IsAlive(player) ? player->GetState(anim->Name()) : nullptr;
            if (state == nullptr || !(state->normalizedTime() < anim->NormalizedExitTime() && state->time() > 0.0f))
                break;
            co_yield nullptr;
        }
        // Forgotten before the call: the callback may start the next clip and its own wait.
        _awaitClipFinishRoutine = nullptr;
        callback();
    }

    Engine::Weak<Engine::Animation> m_AnimationComponent;
    Engine::Ptr<TClip> _currentAnimation;
    Engine::Ptr<Engine::Coroutine> _awaitClipFinishRoutine;
};

} // namespace Vesk::Animations
