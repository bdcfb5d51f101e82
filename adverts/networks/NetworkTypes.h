#pragma once

namespace Engine
{
class TypeRegistry;
} // namespace Engine

namespace Vesk::Adverts
{

/// Registers the mediation networks: the network components, their adapters and their global data.
void RegisterNetworkTypes(Engine::TypeRegistry& types);

} // namespace Vesk::Adverts
