#pragma once

namespace Engine
{
class TypeRegistry;
} // namespace Engine

namespace Vesk::External::CameraShake
{

/// Registers `CameraShakeEventTrigger`.
void RegisterCameraShakeTypes(Engine::TypeRegistry& types);

} // namespace Vesk::External::CameraShake
