#pragma once

namespace Engine
{
class TypeRegistry;
} // namespace Engine

namespace Cogfront
{

/// Registers the game's news: its news service with the new-news dot and the queued news pop-up.
void RegisterMetaNewsTypes(Engine::TypeRegistry& types);

} // namespace Cogfront
