#pragma once

namespace Engine
{

class TypeRegistry;

/// Registers the cameras, lights, renderers, mesh filters, text meshes and particle systems in the registry's current
/// module (their bases `Component` and `Behaviour` are the scene's to register).
void RegisterRenderTypes(TypeRegistry& registry);

} // namespace Engine
