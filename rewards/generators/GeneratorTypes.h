#pragma once

namespace Engine
{
class TypeRegistry;
}

namespace Vesk::Rewards::Generators
{

/// Registers the reward generators, records, presets, modifiers, roll tables and bundles.
void RegisterGeneratorTypes(Engine::TypeRegistry& types);

} // namespace Vesk::Rewards::Generators
