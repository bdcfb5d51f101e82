#pragma once

namespace Engine
{
class TypeRegistry;
} // namespace Engine

namespace Vesk::Utils::RuntimeDefines
{

/// Registers the global runtime defines asset and the runtime define condition.
void RegisterRuntimeDefineTypes(Engine::TypeRegistry& types);

} // namespace Vesk::Utils::RuntimeDefines
