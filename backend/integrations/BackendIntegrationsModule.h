#pragma once

namespace Engine
{
class RebootRegistry;
class TypeRegistry;
} // namespace Engine

namespace Vesk::Backend::Integrations
{

/// Registers the backend services built on the integrations (remote configuration, client updates), after every
/// module below.
void RegisterBackendIntegrationsModule(Engine::TypeRegistry& types, Engine::RebootRegistry& reboots);

} // namespace Vesk::Backend::Integrations
