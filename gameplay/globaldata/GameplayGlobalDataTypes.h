#pragma once

namespace Engine
{
class TypeRegistry;
} // namespace Engine

namespace Cogfront
{

/// Registers the gameplay global data and the power-scaling configuration.
void RegisterGameplayGlobalDataTypes(Engine::TypeRegistry& types);

} // namespace Cogfront
