#pragma once

#include "core/globalmanager/AGame.h"
#include "utils/positiontranslator/CameraPositionTranslator.h"

namespace Cogfront
{

/// The level camera's position translator, registered as a service under its own type while it lives (world
/// positions of the level to the screen).
class LevelPositionTranslator final : public Vesk::Utils::PositionTranslator::CameraPositionTranslator
{
public:
    /// The translator's camera.
    Engine::Ptr<Engine::Camera> Camera() const { return GetCamera(); }

protected:
    /// The translator's own set-up, then the registration.
    void Awake() override
    {
        CameraPositionTranslator::Awake();
        Vesk::Core::GlobalManager::AGame::RegisterService<LevelPositionTranslator>(SharedAs<LevelPositionTranslator>());
    }
    void OnDestroy() override
    {
        Vesk::Core::GlobalManager::AGame::UnregisterService<LevelPositionTranslator>(
            SharedAs<LevelPositionTranslator>());
        CameraPositionTranslator::OnDestroy();
    }
};

} // namespace Cogfront
