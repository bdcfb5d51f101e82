#pragma once

namespace Engine
{
class TypeRegistry;
} // namespace Engine

namespace Cogfront
{

/// Registers the game's advert policy, its advert service and their saved and authored data.
void RegisterMonetizationTypes(Engine::TypeRegistry& types);

} // namespace Cogfront
