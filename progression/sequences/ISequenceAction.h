#pragma once

#include <string>

#include "platform/signals/Signal.h"

namespace Vesk::SequenceActions
{

/// A step of a sequence: it waits out its delay, plays, and then completes or is killed. A sequencer holds it
/// while it runs and steps it once per update; `Reset` readies it for another play.
class ISequenceAction
{
public:
    /// Dispatched with the action once per play that completes.
    using CompleteSignal = Engine::Signal<ISequenceAction*>;

    virtual ~ISequenceAction() = default;

    /// Its identifier (for example "AnimProgress").
    virtual const std::string& StringID() const = 0;
    /// Sets its identifier.
    virtual void SetStringID(std::string id) = 0;
    /// True from being handed to a sequencer until it completes or is killed.
    virtual bool Active() const = 0;
    /// True once its delay is over, until it completes or is killed.
    virtual bool IsPlaying() const = 0;
    /// True once its last play completed, until it is reset.
    virtual bool IsComplete() const = 0;
    /// Seconds it waits, once its turn has come, before it plays.
    virtual float Delay() const = 0;
    /// Sets the delay; a play already waiting counts against the new value.
    virtual void SetDelay(float seconds) = 0;
    /// Its completion callbacks.
    virtual CompleteSignal& OnComplete() = 0;

    /// Ends an active action: with `complete` it jumps to its end and its completion callbacks run; without, it
    /// stops where it is and nothing is called. Nothing for an action that is not active.
    virtual void Kill(bool complete) = 0;
    /// Readies it to play again after `delay` seconds. A running play is first ended: completed when
    /// `completeActiveTween` (its callbacks run only `withCallbacks`), else stopped silently. An action still held
    /// by a sequencer plays again there; any other is handed to one again.
    virtual void Reset(float delay, bool completeActiveTween, bool withCallbacks) = 0;
    /// Stops it (as `Kill(false)`) and lets go of what it plays; `Reset` makes it usable again.
    virtual void Dispose() = 0;

    /// A sequencer takes it: it becomes active and waits for its turn. False, changing nothing, when a sequencer
    /// holds it already.
    virtual bool EnterSequence() = 0;
    /// One update of the sequencer holding it, `deltaTime` seconds after the last: counts its delay, then plays.
    virtual void UpdateSequence(float deltaTime) = 0;
    /// Its sequencer lets go of it (after it ended, or when the sequencer goes away).
    virtual void LeaveSequence() = 0;
};

} // namespace Vesk::SequenceActions
