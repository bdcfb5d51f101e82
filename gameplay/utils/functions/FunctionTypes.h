#pragma once

namespace Engine
{
class TypeRegistry;
} // namespace Engine

namespace Cogfront
{

/// Registers the numeric functions, the growth function and the range-list elements.
void RegisterFunctionTypes(Engine::TypeRegistry& types);

} // namespace Cogfront
