#pragma once

namespace Engine
{
class TypeRegistry;
} // namespace Engine

namespace Cogfront
{

/// Registers the vibration components.
void RegisterVibrationTypes(Engine::TypeRegistry& types);

} // namespace Cogfront
