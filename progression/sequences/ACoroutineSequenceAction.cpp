#include "progression/sequences/ACoroutineSequenceAction.h"

namespace Vesk::SequenceActions
{

ACoroutineSequenceAction::~ACoroutineSequenceAction() = default;

void ACoroutineSequenceAction::OnPlay()
{
    // Kept alive through the step: the routine may drop the last reference to its own action.
    Engine::Ptr<Engine::Object> self = weak_from_this().lock();
    if (!_runner)
        _runner = std::make_unique<Engine::CoroutineRunner>();
    DropRoutine();
    _deltaTime = 0.0f;
    _routine = _runner->Start(nullptr, CoroutineMethod());
    // Its first run may already have stopped or reset this action.
    if (!IsPlaying())
        DropRoutine();
    CompleteIfEnded();
}

void ACoroutineSequenceAction::OnPlayUpdate(float deltaTime)
{
    if (!_routine)
        return;
    Engine::Ptr<Engine::Object> self = weak_from_this().lock();
    _deltaTime = deltaTime;
    // Waits for the end of a frame cannot end inside an update: they end at the next one.
    _runner->ResumeWaits(false);
    _runner->ResumeWaits(true);
    CompleteIfEnded();
}

void ACoroutineSequenceAction::OnStop(bool /*complete*/, bool /*withCallbacks*/) { DropRoutine(); }

void ACoroutineSequenceAction::OnReset() { DropRoutine(); }

void ACoroutineSequenceAction::OnDispose() { DropRoutine(); }

void ACoroutineSequenceAction::DropRoutine()
{
    // A routine on the stack (it stopped its own action) is ended by the runner once it suspends.
    if (_routine && _runner)
        _runner->Stop(*_routine);
    _routine.reset();
}

void ACoroutineSequenceAction::CompleteIfEnded()
{
    if (_routine && !_routine->IsRunning())
    {
        _routine.reset();
        Complete();
    }
}

} // namespace Vesk::SequenceActions
