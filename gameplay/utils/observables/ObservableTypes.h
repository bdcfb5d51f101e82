#pragma once

namespace Engine
{
class TypeRegistry;
} // namespace Engine

namespace Cogfront
{

/// Registers the observable values.
void RegisterObservableTypes(Engine::TypeRegistry& types);

} // namespace Cogfront
