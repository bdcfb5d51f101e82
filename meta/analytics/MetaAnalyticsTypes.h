#pragma once

namespace Engine
{
class TypeRegistry;
} // namespace Engine

namespace Cogfront
{

/// Registers the game's analytics manager.
void RegisterMetaAnalyticsTypes(Engine::TypeRegistry& types);

} // namespace Cogfront
