#pragma once

namespace Engine
{

class TypeRegistry;

/// Registers `Engine.Camera` in the registry's current module (its base `Behaviour` is the scene's to register).
void RegisterRenderTypes(TypeRegistry& registry);

} // namespace Engine
