#pragma once

namespace Engine
{
class TypeRegistry;
} // namespace Engine

namespace Cogfront
{

/// Registers the target resolvers.
void RegisterTargetingTypes(Engine::TypeRegistry& types);

} // namespace Cogfront
