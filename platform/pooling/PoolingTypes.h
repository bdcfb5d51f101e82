#pragma once

namespace Engine
{

class TypeRegistry;

/// Registers the pool component of this folder in the registry's current module.
void RegisterPoolingTypes(TypeRegistry& registry);

} // namespace Engine
