#pragma once

#include "liveops/tutorials/ATutorialAction.h"

namespace Cogfront::Entities::Tutorial::Scripts
{

/// Sets whether the level scene's main UI takes input (its canvas group's interactable and raycast-blocking
/// switches); nothing without a level manager.
class ToggleLevelUIInteractibility final : public Vesk::Tutorials::ATutorialAction
{
public:
    void Execute() override;
    /// Reads "_EnableInteractibility".
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

    void SetEnableInteractibility(bool enable) { m_EnableInteractibility = enable; }

private:
    bool m_EnableInteractibility = false;
};

} // namespace Cogfront::Entities::Tutorial::Scripts
