#pragma once

namespace Engine
{
class TypeRegistry;
} // namespace Engine

namespace Vesk::Loader
{

/// Registers the concrete load items and the loadable provider under their framework names. Needs the loader's
/// own types registered first. Safe to call again: types already there are kept.
void RegisterLoadItemTypes(Engine::TypeRegistry& registry);

} // namespace Vesk::Loader
