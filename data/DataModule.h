#pragma once

namespace Engine
{
class RebootRegistry;
class TypeRegistry;
} // namespace Engine

namespace Vesk::Data
{

/// Registers the data module ("Vesk.Data") and its types (once per type registry) and its reboot marks (into every
/// reboot registry given).
void RegisterDataModule(Engine::TypeRegistry& types, Engine::RebootRegistry& reboots);

} // namespace Vesk::Data
