#pragma once

#include "core/services/AService.h"
#include "platform/object/Object.h"
#include "platform/render/Camera.h"

namespace Cogfront
{

/// The camera of its own object, as a service.
class CameraService : public Vesk::Core::AService<CameraService>
{
public:
    Engine::Ptr<Engine::Camera> Camera() const { return _camera.lock(); }

protected:
    /// Takes the object's camera, then registers.
    void Awake() override;

private:
    Engine::Weak<Engine::Camera> _camera;
};

} // namespace Cogfront
