#pragma once

namespace Engine
{
class TypeRegistry;
} // namespace Engine

namespace Cogfront
{

/// Registers the floating number's controller (its spawner service is registered with the units it serves).
void RegisterVitalNumberTypes(Engine::TypeRegistry& types);

} // namespace Cogfront
