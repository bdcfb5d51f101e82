#pragma once

namespace Engine
{
class TypeRegistry;
class RebootRegistry;
} // namespace Engine

namespace Vesk::Loader
{

/// Registers the loader controller, the loading display, the display hider and IGameLoader under their framework
/// names, and the controller's reboot mark (OnRebootGame in the managers-unload phase). Needs the loader's own
/// types registered first. Safe to call again: what is registered already is kept.
void RegisterLoaderControllerTypes(Engine::TypeRegistry& types, Engine::RebootRegistry& reboots);

} // namespace Vesk::Loader
