#pragma once

namespace Engine
{
class TypeRegistry;
} // namespace Engine

namespace Vesk::Seasonality
{

/// Registers the seasons: identifiers, instances and their save tree, definitions, presets, generators, modules and
/// the seasonality manager.
void RegisterSeasonTypes(Engine::TypeRegistry& types);

} // namespace Vesk::Seasonality
