#pragma once

namespace Engine
{
class TypeRegistry;
} // namespace Engine

namespace Vesk::Networking
{

/// Registers the connectivity service.
void RegisterNetworkingTypes(Engine::TypeRegistry& types);

} // namespace Vesk::Networking
