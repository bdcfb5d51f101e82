#pragma once

namespace Engine
{
class RebootRegistry;
class TypeRegistry;
} // namespace Engine

namespace Vesk::Data
{

/// Registers the utilities module and those below it, then the data module ("Vesk.Data") and its types (once per
/// type registry) and its reboot marks (once per reboot registry).
void RegisterDataModule(Engine::TypeRegistry& types, Engine::RebootRegistry& reboots);

} // namespace Vesk::Data
