#pragma once

#include "gameplay/levelstates/ALevelState.h"
#include "platform/tasks/Task.h"

namespace Cogfront
{

/// A short pause after the level has loaded, before the first build phase.
class InitialLevelState final : public ALevelState
{
public:
    LevelStateType StateType() const override { return LevelStateType::Initial; }
    /// "_InitialDelay" in seconds of game time.
    float InitialDelay() const { return m_InitialDelay; }
    void SetInitialDelay(float seconds) { m_InitialDelay = seconds; }

    /// Waits the delay, then asks for the build state.
    void OnEnter() override;
    void OnExit() override;
    /// Reads "_InitialDelay" (not negative) after the base.
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

private:
    Engine::Task<> DelayRoutine(Engine::CancellationToken token);

    float m_InitialDelay = 1.0f;
};

} // namespace Cogfront
