/*
 * Holds the level and scene of a running phase and the cancellation of its routines. Initialize
 * stores both for derived states, and Terminate drops them after cancelling. A derived state
 * starts a routine with the token from RenewCancellation, which first cancels the previous one.
 */
#include "gameplay/levelstates/ALevelState.h"

#include "core/logging/Debug.h"
#include "core/logging/LogHeader.h"
#include "gameplay/level/LevelInstance.h"
#include "gameplay/level/LevelSceneHandler.h"
#include "platform/json/Json.h"
#include "ui/multiviews/MultiViewStateID.h"

namespace Cogfront
{

using Vesk::Core::LogHeader;

ALevelState::~ALevelState() { CancelRoutines(); }

void ALevelState::Initialize(Engine::Ptr<Cogfront::LevelInstance> levelInstance,
                             Engine::Ptr<Cogfront::LevelSceneHandler> levelSceneHandler)
{
    _levelInstance = std::move(levelInstance);
    _levelSceneHandler = std::move(levelSceneHandler);
    // Runs last, since overrides may read the level and scene just stored.
    InitializeState();
}

void ALevelState::Terminate()
{
    CancelRoutines();
    _levelInstance = nullptr;
    _levelSceneHandler = nullptr;
}

void ALevelState::RequestExit(LevelStateType nextState, bool immediate)
{
    if (!StateExitRequestEvent)
    {
        VDEBUG_LOG_ERROR(LogHeader::For<ALevelState>() + "StateExitRequestEvent is null");
        return;
    }
    // The handler may detach itself: call a copy.
    const StateExitRequest handler = StateExitRequestEvent;
    handler(nextState, immediate);
}

Engine::CancellationToken ALevelState::RenewCancellation()
{
    CancelRoutines();
    // Without a live scene the default token is linked, and only the state itself cancels the
    // routine.
    const Engine::CancellationToken scene =
        Engine::IsAlive(_levelSceneHandler) ? _levelSceneHandler->LevelToken() : Engine::CancellationToken();
    _cancellationTokenSource.emplace(Engine::CancellationTokenSource::CreateLinkedTokenSource(scene, {}));
    return _cancellationTokenSource->Token();
}

void ALevelState::CancelRoutines()
{
    if (!_cancellationTokenSource)
        return;
    // The member is emptied before Cancel, so a call back into this method during the cancellation
    // finds no source and returns. The reset is needed because a moved-from optional still holds a
    // value.
    std::optional<Engine::CancellationTokenSource> running = std::move(_cancellationTokenSource);
    _cancellationTokenSource.reset();
    running->Cancel();
    running->Dispose();
}

void ALevelState::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    context.ReadReference(fields, "_StateID", m_StateID);
}

bool ALevelState::IsCancelled() const
{
    // With no source, before the first renewal or after a cancel, the state counts as cancelled.
    return !_cancellationTokenSource || _cancellationTokenSource->IsCancellationRequested();
}

} // namespace Cogfront
