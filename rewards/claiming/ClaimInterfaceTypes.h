#pragma once

namespace Engine
{
class TypeRegistry;
} // namespace Engine

namespace Vesk::Rewards
{

/// Registers the interfaces of the game's reward claiming service.
void RegisterClaimInterfaceTypes(Engine::TypeRegistry& types);

} // namespace Vesk::Rewards
