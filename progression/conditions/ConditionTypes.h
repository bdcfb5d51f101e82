#pragma once

namespace Engine
{
class TypeRegistry;
} // namespace Engine

namespace Vesk::Conditions
{

/// Registers `ICondition` and the conditional load finalizer under their framework names. Needs the
/// core's loader types.
void RegisterConditionTypes(Engine::TypeRegistry& registry);

} // namespace Vesk::Conditions
