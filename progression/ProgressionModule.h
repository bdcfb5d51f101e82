#pragma once

namespace Engine
{
class RebootRegistry;
class TypeRegistry;
} // namespace Engine

namespace Vesk::Progression
{

/// Registers the view module and those below it, then the progression module ("Vesk.Progression") and its types;
/// runs once per type registry.
void RegisterProgressionModule(Engine::TypeRegistry& types, Engine::RebootRegistry& reboots);

} // namespace Vesk::Progression
