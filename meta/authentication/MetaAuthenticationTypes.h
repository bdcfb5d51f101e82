#pragma once

namespace Engine
{
class TypeRegistry;
} // namespace Engine

namespace Cogfront
{

/// Registers the game's account: its authentication service and the user-id provider over a variable.
void RegisterMetaAuthenticationTypes(Engine::TypeRegistry& types);

} // namespace Cogfront
