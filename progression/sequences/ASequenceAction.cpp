#include "progression/sequences/ASequenceAction.h"

#include "platform/diagnostics/CallbackGuard.h"

namespace Vesk::SequenceActions
{

void ASequenceAction::Kill(bool complete)
{
    if (!Active())
        return;
    // The state changes first: what the stop calls may ask for it, or end the play once more.
    _state = complete ? State::Completed : State::Killed;
    OnStop(complete, complete);
    if (complete)
        FinishCompleted();
}

void ASequenceAction::Reset(float delay, bool completeActiveTween, bool withCallbacks)
{
    if (Active())
    {
        if (completeActiveTween)
        {
            _state = State::Completed;
            OnStop(true, withCallbacks);
            if (withCallbacks)
                FinishCompleted();
        }
        else
        {
            _state = State::Killed;
        }
    }
    OnReset();
    _delay = delay;
    _waited = 0.0f;
    // Still held, it plays again where it is; otherwise it waits to be handed to a sequencer.
    _state = _held ? State::Waiting : State::Idle;
}

void ASequenceAction::Dispose()
{
    Kill(false);
    OnDispose();
}

bool ASequenceAction::EnterSequence()
{
    if (_held)
        return false;
    _held = true;
    // A finished action handed over again plays afresh.
    if (_state == State::Completed || _state == State::Killed)
        OnReset();
    _waited = 0.0f;
    _state = State::Waiting;
    return true;
}

void ASequenceAction::UpdateSequence(float deltaTime)
{
    if (_state == State::Waiting)
    {
        _waited += deltaTime;
        if (!(_waited >= _delay))
            return;
        _state = State::Playing;
        OnPlay();
        return;
    }
    if (_state == State::Playing)
        OnPlayUpdate(deltaTime);
}

void ASequenceAction::LeaveSequence()
{
    // Nobody would step it any more: an action still running is stopped.
    Kill(false);
    _held = false;
}

void ASequenceAction::Complete()
{
    if (_state != State::Playing)
        return;
    _state = State::Completed;
    FinishCompleted();
}

void ASequenceAction::EndKilled()
{
    if (_state == State::Playing)
        _state = State::Killed;
}

void ASequenceAction::FinishCompleted()
{
    // Callbacks run with the action kept alive, so one that drops the last reference does not free it mid-call.
    Engine::Ptr<Engine::Object> self = weak_from_this().lock();
    Engine::Detail::Guarded([this] { _onComplete.Dispatch(this); });
}

} // namespace Vesk::SequenceActions
