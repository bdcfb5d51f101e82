#pragma once

namespace Engine
{

class TypeRegistry;

/// Registers the 2D bodies and colliders in the registry's current module.
void RegisterPhysics2DTypes(TypeRegistry& registry);

} // namespace Engine
