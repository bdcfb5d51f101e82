#pragma once

namespace Engine
{
class RebootRegistry;
class TypeRegistry;
} // namespace Engine

namespace Vesk::Data
{

/// Registers the data module ("Vesk.Data") and its types; runs once per type registry.
void RegisterDataModule(Engine::TypeRegistry& types, Engine::RebootRegistry& reboots);

} // namespace Vesk::Data
