#pragma once

namespace Engine
{
class TypeRegistry;
} // namespace Engine

namespace Vesk::Integrations
{

/// Registers the app platform's core service.
void RegisterPlatformTypes(Engine::TypeRegistry& types);

} // namespace Vesk::Integrations
