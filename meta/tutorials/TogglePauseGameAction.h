#pragma once

#include "liveops/tutorials/ATutorialAction.h"

namespace Cogfront::Entities::Tutorial::Scripts
{

/// Pauses or resumes the level's time through the level manager (nothing without one).
class TogglePauseGameAction final : public Vesk::Tutorials::ATutorialAction
{
public:
    void Execute() override;
    /// Reads "_Pause".
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

    void SetPause(bool pause) { m_Pause = pause; }

private:
    bool m_Pause = false;
};

} // namespace Cogfront::Entities::Tutorial::Scripts
