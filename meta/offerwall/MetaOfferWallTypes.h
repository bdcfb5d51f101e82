#pragma once

namespace Engine
{
class TypeRegistry;
} // namespace Engine

namespace Cogfront
{

/// Registers the game's offer wall and its claim window.
void RegisterMetaOfferWallTypes(Engine::TypeRegistry& types);

} // namespace Cogfront
