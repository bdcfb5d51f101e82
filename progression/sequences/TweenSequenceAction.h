#pragma once

#include <cstdint>

#include "platform/tween/Tween.h"
#include "progression/sequences/ASequenceAction.h"

namespace Vesk::SequenceActions
{

/// A sequence action that plays one tween of the tween library (a value tween or a sequence). The tween is held
/// paused until the action plays; the action completes when the tween completes, and ends as killed when the
/// tween is killed from elsewhere. It owns the tween: a tween it still holds is killed with it.
class TweenSequenceAction : public ASequenceAction
{
public:
    /// Plays `tween` after `delay` seconds. ArgumentNullException for a missing tween, ArgumentException for a
    /// tween inside a sequence (the sequence drives it).
    TweenSequenceAction(Engine::Ptr<Engine::Tween> tween, float delay);
    /// Kills the tween it still holds, so that a paused one does not stay with the tween manager.
    ~TweenSequenceAction() override;

    /// The tween it plays (null after Dispose).
    const Engine::Ptr<Engine::Tween>& Tween() const { return _tween; }

    using ASequenceAction::Reset;
    /// Readies it to play `tween` after `delay` seconds. A running play is first ended as the base Reset says;
    /// the tween held so far is then completed when `completeActiveTween` (its callbacks only `withCallbacks`),
    /// else killed silently. The same checks as the constructor.
    void Reset(Engine::Ptr<Engine::Tween> tween, float delay, bool completeActiveTween, bool withCallbacks);

protected:
    /// Plays the tween; with no running tween left (it ended, or was let go) the play completes at once.
    void OnPlay() override;
    /// Completes or kills the tween.
    void OnStop(bool complete, bool withCallbacks) override;
    /// Puts the tween back to its start, paused.
    void OnReset() override;
    /// Kills and drops the tween.
    void OnDispose() override;

private:
    static Engine::Ptr<Engine::Tween> Checked(Engine::Ptr<Engine::Tween> tween);
    // Takes `tween` over: held paused until the action plays.
    void Wrap(Engine::Ptr<Engine::Tween> tween);
    void OnTweenEnded(uint32_t play);
    bool HoldsRunningTween() const { return _tween && _tween->IsActive(); }

    Engine::Ptr<Engine::Tween> _tween;
    // Counts the plays, so that the end of a tween from an earlier play is not taken for the current one.
    uint32_t _play = 0;
};

} // namespace Vesk::SequenceActions
