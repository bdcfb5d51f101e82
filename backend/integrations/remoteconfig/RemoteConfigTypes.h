#pragma once

namespace Engine
{
class TypeRegistry;
}

namespace Vesk::RemoteConfig
{

/// Registers the remote configuration's provider.
void RegisterRemoteConfigTypes(Engine::TypeRegistry& types);

} // namespace Vesk::RemoteConfig
