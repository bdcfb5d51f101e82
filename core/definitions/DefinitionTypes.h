#pragma once

namespace Engine
{
class TypeRegistry;
} // namespace Engine

namespace Vesk::Core::Data
{

/// Registers `EnhancedScriptableObject`, the `IUniqueDefinition` interface and the `AUniqueDefinition` base under
/// their framework names.
void RegisterDefinitionTypes(Engine::TypeRegistry& registry);

} // namespace Vesk::Core::Data
