#pragma once

namespace Engine
{
class RebootRegistry;
class TypeRegistry;
} // namespace Engine

namespace Vesk::Adverts
{

/// Registers the game's module and every module below it, then the advert module ("Vesk.Adverts") and its types;
/// runs once per type registry.
void RegisterAdvertsModule(Engine::TypeRegistry& types, Engine::RebootRegistry& reboots);

} // namespace Vesk::Adverts
