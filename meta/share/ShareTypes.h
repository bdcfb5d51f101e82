#pragma once

namespace Engine
{
class TypeRegistry;
} // namespace Engine

namespace Cogfront
{

/// Registers the share of the game: its configuration, service, window and button activator.
void RegisterShareTypes(Engine::TypeRegistry& types);

} // namespace Cogfront
