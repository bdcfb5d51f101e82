#pragma once

namespace Engine
{
class TypeRegistry;
} // namespace Engine

namespace Cogfront
{

/// Registers the camera services, the shake trigger, the row layout, the sprite group and the scrollers.
void RegisterCameraTypes(Engine::TypeRegistry& types);

} // namespace Cogfront
