#pragma once

namespace Engine
{
class TypeRegistry;
} // namespace Engine

namespace Cogfront
{

/// Registers the camera services, the shake trigger and the row layout.
void RegisterCameraTypes(Engine::TypeRegistry& types);

} // namespace Cogfront
