#pragma once

namespace Engine
{
class TypeRegistry;
} // namespace Engine

namespace Cogfront
{

/// Registers the remote-configuration switches of views.
void RegisterRemoteSwitchesTypes(Engine::TypeRegistry& types);

} // namespace Cogfront
