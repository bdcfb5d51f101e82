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
        using Vesk::Core::GlobalManager::AGame;
        const auto self = SharedAs<LevelPositionTranslator>();
        if (!AGame::IsServiceRegisteredWith<LevelPositionTranslator>(self))
            AGame::RegisterService<LevelPositionTranslator>(self);
    }
    /// Unregisters only while it is the registered translator: a newer level's may have taken its place.
    void OnDestroy() override
    {
        using Vesk::Core::GlobalManager::AGame;
        const auto self = SharedAs<LevelPositionTranslator>();
        if (AGame::IsServiceRegisteredWith<LevelPositionTranslator>(self))
            AGame::UnregisterService<LevelPositionTranslator>(self);
        CameraPositionTranslator::OnDestroy();
    }
};

} // namespace Cogfront
