#pragma once

namespace Engine
{
class RebootRegistry;
class TypeRegistry;
} // namespace Engine

namespace Vesk::Presentation
{

/// Registers the presentation module ("Vesk.Presentation"); runs once per type registry.
void RegisterPresentationModule(Engine::TypeRegistry& types, Engine::RebootRegistry& reboots);

} // namespace Vesk::Presentation
