#pragma once

namespace Engine
{
class RebootRegistry;
class TypeRegistry;
} // namespace Engine

namespace Vesk::LiveOps
{

/// Registers the game's module and every module below it, then the live operations module ("Vesk.LiveOps") and its
/// types; runs once per type registry.
void RegisterLiveopsModule(Engine::TypeRegistry& types, Engine::RebootRegistry& reboots);

} // namespace Vesk::LiveOps
