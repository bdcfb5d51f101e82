#pragma once

namespace Engine
{
class TypeRegistry;
} // namespace Engine

namespace Cogfront
{

/// Registers the game's account: its authentication service, the user-id provider over a variable and the account
/// views.
void RegisterMetaAuthenticationTypes(Engine::TypeRegistry& types);

} // namespace Cogfront
