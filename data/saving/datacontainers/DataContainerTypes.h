#pragma once

namespace Engine
{
class TypeRegistry;
}

namespace Vesk::Saving::DataContainers
{

/// Registers the data container definition, the persistent variables and the save-tree bases, with their
/// asset-creation menu entries.
void RegisterDataContainerTypes(Engine::TypeRegistry& types);

} // namespace Vesk::Saving::DataContainers
