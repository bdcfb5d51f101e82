#pragma once

namespace Engine
{
class TypeRegistry;
} // namespace Engine

namespace Vesk::Utils
{

/// Registers the `GlobalLayerMask` asset.
void RegisterLayerTypes(Engine::TypeRegistry& types);

} // namespace Vesk::Utils
