#pragma once

namespace Engine
{
class RebootRegistry;
class TypeRegistry;
} // namespace Engine

namespace Vesk::DataStructures::Variables
{

/// Registers the variable, constant and range types, with their asset-creation menu entries.
void RegisterVariableTypes(Engine::TypeRegistry& types);

/// Registers `AVariable.OnReboot` in the reboot phase `SaveDataClear`.
void RegisterVariableRebootMarks(Engine::RebootRegistry& reboots);

} // namespace Vesk::DataStructures::Variables
