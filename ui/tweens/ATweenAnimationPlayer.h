#pragma once

#include "platform/tween/Sequence.h"
#include "ui/tweens/TweenInterfaces.h"

namespace Vesk::Tweens
{

/// A player that owns at most one running sequence: killed before it is replaced, forgotten when killed.
class ATweenAnimationPlayer : public ITweenAnimationPlayer
{
public:
    ATweenAnimationPlayer() = default;
    ATweenAnimationPlayer(const ATweenAnimationPlayer&) = delete;
    ATweenAnimationPlayer& operator=(const ATweenAnimationPlayer&) = delete;
    /// Kills the sequence without completing it.
    ~ATweenAnimationPlayer() override;

    Engine::Ptr<Engine::Tween> Play() override { return PlayInternal(); }
    void Kill(bool complete) override { KillInternal(complete); }
    void Complete() override;
    void Resume() override;
    void Pause() override;
    void Rewind() override;
    bool IsPlaying() const override;
    bool IsPaused() const override;
    bool IsInitialized() const override;

    /// A sequence exists and the tween library still holds it alive.
    bool IsActive() const { return _tweener && _tweener->IsActive(); }
    /// The sequence built by the last `Play`, or none.
    const Engine::Ptr<Engine::Sequence>& Tween() const { return _tweener; }
    /// Plays, then kills with completion: the targets are left in their end state and no sequence remains.
    void SetToEnd();

protected:
    /// Builds a new sequence, not yet played.
    virtual Engine::Ptr<Engine::Sequence> CreateSequence() = 0;

    /// Kills the current sequence without completing it, builds and stores a new one and starts it.
    Engine::Ptr<Engine::Tween> PlayInternal();
    /// With `complete`, completes the sequence with its callbacks first; then kills and forgets it.
    void KillInternal(bool complete);

private:
    Engine::Ptr<Engine::Sequence> _tweener;
};

} // namespace Vesk::Tweens
