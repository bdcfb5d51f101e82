#pragma once

#include <memory>

#include "platform/runtime/CoroutineRunner.h"
#include "platform/scene/Coroutine.h"
#include "progression/sequences/ASequenceAction.h"

namespace Vesk::SequenceActions
{

/// A sequence action whose play is a routine: `CoroutineMethod` makes it when the play begins, which runs it to
/// its first wait, and every later update of the sequencer steps it once. Waits are kept as routines keep them
/// (`co_yield nullptr`: the next update; timed, conditional and nested waits as the engine runs them, an
/// end-of-frame wait: the next update). When the routine ends the action completes; a routine that fails is
/// logged and ends the same way, so that nothing queued behind it is held up. Stopping or resetting the action
/// drops the routine, so the next play starts a fresh one.
class ACoroutineSequenceAction : public ASequenceAction
{
public:
    ~ACoroutineSequenceAction() override;

protected:
    /// An action that runs its routine once its turn has come and `delay` seconds have passed.
    explicit ACoroutineSequenceAction(float delay = 0.0f) : ASequenceAction(delay) {}

    /// The routine of one play.
    virtual Engine::IEnumerator CoroutineMethod() = 0;
    /// The time step of the update that runs the routine now (0 in the update the play begins).
    float DeltaTime() const { return _deltaTime; }

    /// Makes the routine and runs it to its first wait.
    void OnPlay() override;
    /// Steps the routine once.
    void OnPlayUpdate(float deltaTime) override;
    /// Drops the routine.
    void OnStop(bool complete, bool withCallbacks) override;
    /// Drops the routine.
    void OnReset() override;
    /// Drops the routine.
    void OnDispose() override;

private:
    void DropRoutine();
    void CompleteIfEnded();

    // Runs this action's routine apart from the frame loop's, so that only the sequencer's updates step it.
    std::unique_ptr<Engine::CoroutineRunner> _runner;
    Engine::Ptr<Engine::Coroutine> _routine;
    float _deltaTime = 0.0f;
};

} // namespace Vesk::SequenceActions
