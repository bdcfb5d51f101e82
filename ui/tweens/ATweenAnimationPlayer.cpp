/*
 * Keeps one sequence in _tweener and forwards the playback calls to it. Play replaces it through
 * PlayInternal, and Kill empties _tweener, so a later Resume, Pause, Rewind or Complete does
 * nothing until the next Play.
 */
#include "ui/tweens/ATweenAnimationPlayer.h"

namespace Vesk::Tweens
{

ATweenAnimationPlayer::~ATweenAnimationPlayer()
{
    if (_tweener)
        _tweener->Kill(false);
}

void ATweenAnimationPlayer::Complete()
{
    if (_tweener)
        _tweener->Complete(true);
}

void ATweenAnimationPlayer::Resume()
{
    if (_tweener)
        _tweener->Play();
}

void ATweenAnimationPlayer::Pause()
{
    if (_tweener)
        _tweener->Pause();
}

void ATweenAnimationPlayer::Rewind()
{
    if (_tweener)
        _tweener->Rewind(true);
}

bool ATweenAnimationPlayer::IsPlaying() const { return _tweener && _tweener->IsPlaying(); }

bool ATweenAnimationPlayer::IsPaused() const
{
    // IsActive comes first because it also rules out an empty _tweener, which the later calls
    // dereference.
    return IsActive() && _tweener->IsStarted() && !_tweener->IsPlaying() && !_tweener->IsComplete();
}

bool ATweenAnimationPlayer::IsInitialized() const { return IsActive() && _tweener->IsStarted(); }

void ATweenAnimationPlayer::SetToEnd()
{
    // A sequence already under way is killed here without completing; only the freshly built one
    // is completed.
    Play();
    Kill(true);
}

Engine::Ptr<Engine::Tween> ATweenAnimationPlayer::PlayInternal()
{
    KillInternal(false);
    _tweener = CreateSequence();
    if (_tweener)
        _tweener->Play();
    return _tweener;
}

void ATweenAnimationPlayer::KillInternal(bool complete)
{
    // Forgotten first: a callback that runs while it ends may play this player again.
    Engine::Ptr<Engine::Sequence> tweener = std::move(_tweener);
    _tweener = nullptr;
    if (tweener)
        tweener->Kill(complete);
}

} // namespace Vesk::Tweens
