#pragma once

namespace Engine
{
class TypeRegistry;
} // namespace Engine

namespace Vesk::Data
{

/// Registers the abstract `AUniqueDefinition` under its framework name. Needs the core's definition types.
void RegisterUniqueDefinitionTypes(Engine::TypeRegistry& registry);

} // namespace Vesk::Data
