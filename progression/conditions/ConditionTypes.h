#pragma once

namespace Engine
{
class TypeRegistry;
} // namespace Engine

namespace Vesk::Conditions
{

/// Registers the conditional load finalizer under its framework name. Needs the core's loader types and the
/// utilities' condition interface.
void RegisterConditionTypes(Engine::TypeRegistry& registry);

} // namespace Vesk::Conditions
