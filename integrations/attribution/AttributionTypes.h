#pragma once

namespace Engine
{
class TypeRegistry;
} // namespace Engine

namespace Vesk::External
{

/// Registers the attribution integration: the Singular manager, trackers and link adapter, and the AppsFlyer parts.
void RegisterAttributionTypes(Engine::TypeRegistry& types);

} // namespace Vesk::External
