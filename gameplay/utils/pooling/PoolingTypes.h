#pragma once

namespace Engine
{
class TypeRegistry;
} // namespace Engine

namespace Cogfront
{

/// Registers the pool manager and the pools service.
void RegisterGamePoolingTypes(Engine::TypeRegistry& types);

} // namespace Cogfront
