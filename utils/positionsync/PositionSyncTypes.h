#pragma once

namespace Engine
{
class TypeRegistry;
} // namespace Engine

namespace Vesk::Utils
{

/// Registers `SyncObjectPosition`.
void RegisterPositionSyncTypes(Engine::TypeRegistry& types);

} // namespace Vesk::Utils
