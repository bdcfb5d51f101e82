#pragma once

namespace Engine
{
class TypeRegistry;
} // namespace Engine

namespace Vesk::DataStructures
{

/// Registers the serialisable value types (date-times, spans, fixed point, type references, sizes, offsets,
/// amounts, gradients) and the gradient and sprite-sheet assets in the data module.
void RegisterValueTypes(Engine::TypeRegistry& types);

} // namespace Vesk::DataStructures
