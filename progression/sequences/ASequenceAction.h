#pragma once

#include <cstdint>
#include <string>

#include "platform/object/Object.h"
#include "progression/sequences/ISequenceAction.h"

namespace Vesk::SequenceActions
{

/// The base of sequence actions: the delay, the states and the completion callbacks. A subclass says what a play
/// does (`OnPlay`, `OnPlayUpdate`) and how an early end treats what it plays (`OnStop`, `OnReset`, `OnDispose`),
/// and reports the end of a play that ran out by itself with `Complete` (or `EndKilled`).
class ASequenceAction : public Engine::Object, public ISequenceAction
{
public:
    const std::string& StringID() const override { return _stringID; }
    void SetStringID(std::string id) override { _stringID = std::move(id); }
    bool Active() const override { return _state == State::Waiting || _state == State::Playing; }
    bool IsPlaying() const override { return _state == State::Playing; }
    bool IsComplete() const override { return _state == State::Completed; }
    float Delay() const override { return _delay; }
    void SetDelay(float seconds) override { _delay = seconds; }
    CompleteSignal& OnComplete() override { return _onComplete; }

    void Kill(bool complete) override;
    void Reset(float delay, bool completeActiveTween, bool withCallbacks) override;
    void Dispose() override;

    bool EnterSequence() override;
    void UpdateSequence(float deltaTime) override;
    void LeaveSequence() override;

protected:
    /// An action that plays once its turn has come and `delay` seconds have passed.
    explicit ASequenceAction(float delay = 0.0f) : _delay(delay) {}

    /// The delay is over: the play begins (start values are read here).
    virtual void OnPlay() = 0;
    /// One later update of the play, `deltaTime` seconds after the last.
    virtual void OnPlayUpdate(float deltaTime) { static_cast<void>(deltaTime); }
    /// The action is ended from outside before its play ran out (also while it still waits): with `complete` what
    /// it plays jumps to its end (that one's own callbacks only `withCallbacks`), else it stops where it is.
    virtual void OnStop(bool complete, bool withCallbacks) = 0;
    /// Ready what it plays for a fresh play (Reset, or a finished action handed to a sequencer again).
    virtual void OnReset() {}
    /// Let go of what it plays (Dispose, after it was stopped).
    virtual void OnDispose() {}

    /// The play ran out by itself: the action completes and its callbacks run. Nothing unless it plays.
    void Complete();
    /// What it plays was ended from outside without completing: the action ends as killed, nothing is called.
    /// Nothing unless it plays.
    void EndKilled();

private:
    enum class State : uint8_t
    {
        Idle,
        Waiting,
        Playing,
        Completed,
        Killed,
    };

    // Marks the action completed and runs its callbacks (what they throw is logged).
    void FinishCompleted();

    std::string _stringID;
    CompleteSignal _onComplete;
    float _delay = 0.0f;
    float _waited = 0.0f;
    State _state = State::Idle;
    // A sequencer holds it (from EnterSequence to LeaveSequence).
    bool _held = false;
};

} // namespace Vesk::SequenceActions
