/*
 * Holds the level for a configurable pause and then requests the build state, with the wait
 * running in a coroutine that OnExit cancels.
 */
#include "gameplay/levelstates/InitialLevelState.h"

#include "platform/tasks/FrameWaits.h"

namespace Cogfront
{

void InitialLevelState::OnEnter()
{
    ALevelState::OnEnter();
    DelayRoutine(RenewCancellation()).Forget();
}

void InitialLevelState::OnExit()
{
    ALevelState::OnExit();
    CancelRoutines();
}

Engine::Task<> InitialLevelState::DelayRoutine(Engine::CancellationToken token)
{
    // Keeps the state alive until the wait is over and the exit has been requested.
    const Engine::Ptr<InitialLevelState> self = SharedAs<InitialLevelState>();
    co_await Engine::Tasks::Delay(m_InitialDelay, false, token);
    RequestExit(LevelStateType::Build, false);
}

void InitialLevelState::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    ALevelState::ReadFields(fields, context);
    context.ReadNonNegative(fields, "_InitialDelay", m_InitialDelay);
}

} // namespace Cogfront
