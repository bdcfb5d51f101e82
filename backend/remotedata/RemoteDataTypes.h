#pragma once

namespace Engine
{
class TypeRegistry;
}

namespace Vesk::RemoteData
{

/// Registers the remote data types: bundles' parsers, their provider, the providers of remote data and the service.
void RegisterRemoteDataTypes(Engine::TypeRegistry& types);

} // namespace Vesk::RemoteData
