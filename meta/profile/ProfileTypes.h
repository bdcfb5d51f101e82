#pragma once

namespace Engine
{
class TypeRegistry;
} // namespace Engine

namespace Cogfront
{

/// Registers the player's public profile service.
void RegisterProfileTypes(Engine::TypeRegistry& types);

} // namespace Cogfront
