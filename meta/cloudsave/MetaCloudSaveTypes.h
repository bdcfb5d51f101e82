#pragma once

namespace Engine
{
class TypeRegistry;
} // namespace Engine

namespace Cogfront
{

/// Registers the game's cloud save: its service, the currency sync trigger and the force-save button.
void RegisterMetaCloudSaveTypes(Engine::TypeRegistry& types);

} // namespace Cogfront
