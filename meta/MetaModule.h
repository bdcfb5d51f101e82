#pragma once

namespace Engine
{
class RebootRegistry;
class TypeRegistry;
} // namespace Engine

namespace Cogfront
{

/// Registers the integrations module and every module below it, then the game meta module ("Cogfront.Meta") and its
/// types; runs once per type registry.
void RegisterMetaModule(Engine::TypeRegistry& types, Engine::RebootRegistry& reboots);

} // namespace Cogfront
