/*
 * Looks up the camera before registering, so code that finds the service can already ask for it.
 */
#include "gameplay/utils/camera/CameraService.h"

#include "platform/scene/GameObject.h"

namespace Cogfront
{

void CameraService::Awake()
{
    _camera = GetComponent<Engine::Camera>();
    AService<CameraService>::Awake();
}

} // namespace Cogfront
