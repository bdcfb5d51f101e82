#pragma once

namespace Engine
{
class TypeRegistry;
} // namespace Engine

namespace Vesk::Conditions
{

/// Registers `ICondition` and the bool condition base under their framework names.
void RegisterConditionInterfaceTypes(Engine::TypeRegistry& registry);

} // namespace Vesk::Conditions
