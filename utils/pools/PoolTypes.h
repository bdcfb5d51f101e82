#pragma once

namespace Engine
{
class TypeRegistry;
} // namespace Engine

namespace Vesk::Utils::Pools
{

/// Registers the object pools and the component that registers the global pools.
void RegisterPoolTypes(Engine::TypeRegistry& types);

} // namespace Vesk::Utils::Pools
