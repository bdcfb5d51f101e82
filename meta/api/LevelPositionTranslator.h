#pragma once

#include "core/globalmanager/AGame.h"
#include "utils/positiontranslator/CameraPositionTranslator.h"

namespace Cogfront
{

/// The level camera's position translator, a service of the level scene: registered under its own class while its
/// object exists.
class LevelPositionTranslator : public Vesk::Utils::PositionTranslator::CameraPositionTranslator
{
public:
    /// The level camera, or none.
    Engine::Ptr<Engine::Camera> Camera() const { return GetCamera(); }

protected:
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
