#pragma once

namespace Engine
{
class TypeRegistry;
} // namespace Engine

namespace Vesk::Conditions
{

/// Registers the conditional load finalizer and the integer condition bases under their framework names. Needs the
/// core's loader types and the utilities' condition interface.
void RegisterConditionTypes(Engine::TypeRegistry& registry);

} // namespace Vesk::Conditions
