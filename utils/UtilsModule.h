#pragma once

namespace Engine
{
class RebootRegistry;
class TypeRegistry;
} // namespace Engine

namespace Vesk::Utils
{

/// Registers the core module and those below it, then the utilities module ("Vesk.Utils") and its types; runs once
/// per type registry.
void RegisterUtilsModule(Engine::TypeRegistry& types, Engine::RebootRegistry& reboots);

} // namespace Vesk::Utils
