/*
 * Ties the life of one tween to the plays of an action. The tween is paused on arrival, started by
 * `OnPlay`, and its end comes back through `OnTweenEnded`. Since that notice may belong to a play
 * already over, every step that starts, stops, resets or swaps raises `_play`, and a notice with
 * an older number is ignored.
 */
#include "progression/sequences/TweenSequenceAction.h"

#include <utility>

#include "platform/diagnostics/Exceptions.h"

namespace Vesk::SequenceActions
{

TweenSequenceAction::TweenSequenceAction(Engine::Ptr<Engine::Tween> tween, float delay) : ASequenceAction(delay)
{
    Wrap(Checked(std::move(tween)));
}

TweenSequenceAction::~TweenSequenceAction()
{
    if (HoldsRunningTween())
        _tween->Kill(false);
}

void TweenSequenceAction::Reset(Engine::Ptr<Engine::Tween> tween, float delay, bool completeActiveTween,
                                bool withCallbacks)
{
    // Checked before anything changes, so a rejected tween leaves the action as it was.
    Engine::Ptr<Engine::Tween> next = Checked(std::move(tween));
    if (next != _tween)
    {
        // The tween held so far ends here, where it is: rewinding it would show its start values again.
        ++_play;
        Engine::Ptr<Engine::Tween> previous = std::exchange(_tween, nullptr);
        if (previous && previous->IsActive())
        {
            if (Active() && completeActiveTween)
                previous->Complete(withCallbacks);
            else
                previous->Kill(false);
        }
    }
    // After a swap `_tween` is null here, so the stop and reset hooks find no tween to touch.
    ASequenceAction::Reset(delay, completeActiveTween, withCallbacks);
    // The same tween handed in again is not wrapped anew; the base reset has dealt with it.
    if (next != _tween)
        Wrap(std::move(next));
}

void TweenSequenceAction::OnPlay()
{
    ++_play;
    if (!HoldsRunningTween())
    {
        Complete();
        return;
    }
    uint32_t play = _play;
    auto self = std::static_pointer_cast<TweenSequenceAction>(weak_from_this().lock());
    // The callback holds the action weakly, so a waiting tween does not keep it alive.
    Engine::Weak<TweenSequenceAction> weakSelf = self;
    _tween->Play();
    // The tween's end, however it comes (its own completion, a kill by target or by the manager), ends the play.
    _tween->WaitForEnd().OnCompleted([weakSelf, play] {
        if (auto action = weakSelf.lock())
            action->OnTweenEnded(play);
    });
}

void TweenSequenceAction::OnStop(bool complete, bool withCallbacks)
{
    // Raised before the tween ends: a callback that captured play 3 then meets 4 and does nothing,
    // so the stop is not reported twice.
    ++_play;
    if (!HoldsRunningTween())
        return;
    if (complete)
        _tween->Complete(withCallbacks);
    else
        _tween->Kill(false);
}

void TweenSequenceAction::OnReset()
{
    ++_play;
    if (HoldsRunningTween())
        _tween->Rewind(true);
}

void TweenSequenceAction::OnDispose()
{
    ++_play;
    if (HoldsRunningTween())
        _tween->Kill(false);
    _tween.reset();
}

Engine::Ptr<Engine::Tween> TweenSequenceAction::Checked(Engine::Ptr<Engine::Tween> tween)
{
    if (!tween)
        throw Engine::ArgumentNullException("Value cannot be null.", "tween");
    if (tween->IsNested())
        throw Engine::ArgumentException("The tween belongs to a sequence, which plays it.", "tween");
    return tween;
}

void TweenSequenceAction::Wrap(Engine::Ptr<Engine::Tween> tween)
{
    ++_play;
    _tween = std::move(tween);
    _tween->Pause();
}

void TweenSequenceAction::OnTweenEnded(uint32_t play)
{
    if (play != _play || !IsPlaying())
        return;
    // An end without completion means the tween was killed from elsewhere, so the action ends as
    // killed too.
    if (_tween && _tween->IsComplete())
        Complete();
    else
        EndKilled();
}

} // namespace Vesk::SequenceActions
