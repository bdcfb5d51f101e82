#pragma once

namespace Engine
{
class TypeRegistry;
} // namespace Engine

namespace Vesk::Loader
{

/// Registers the loader's interfaces, its definition assets (setup, group, item base) and the sequential
/// finalizer under their framework names. Needs the core's definition types registered first.
void RegisterLoaderTypes(Engine::TypeRegistry& registry);

} // namespace Vesk::Loader
