#pragma once

#include "platform/reflection/TypeRegistry.h"

namespace Engine
{

/// Registers `Engine.Camera` in the registry's current module (its base `Behaviour` is the scene's to register).
void RegisterRenderTypes(TypeRegistry& registry);

} // namespace Engine
