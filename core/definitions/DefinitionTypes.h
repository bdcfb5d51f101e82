#pragma once

namespace Engine
{
class TypeRegistry;
} // namespace Engine

namespace Vesk::Core::Data
{

/// Registers `EnhancedScriptableObject` and the `IUniqueDefinition` interface under their framework names.
void RegisterDefinitionTypes(Engine::TypeRegistry& registry);

} // namespace Vesk::Core::Data
