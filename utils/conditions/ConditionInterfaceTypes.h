#pragma once

namespace Engine
{
class TypeRegistry;
} // namespace Engine

namespace Vesk::Conditions
{

/// Registers `ICondition` under its framework name.
void RegisterConditionInterfaceTypes(Engine::TypeRegistry& registry);

} // namespace Vesk::Conditions
