#pragma once

namespace Engine
{
class RebootRegistry;
class TypeRegistry;
} // namespace Engine

namespace Vesk::Presentation
{

/// Registers the UI module and those below it, then the presentation module ("Vesk.Presentation"); runs once per
/// type registry.
void RegisterPresentationModule(Engine::TypeRegistry& types, Engine::RebootRegistry& reboots);

} // namespace Vesk::Presentation
