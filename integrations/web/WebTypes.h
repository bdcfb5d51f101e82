#pragma once

namespace Engine
{
class TypeRegistry;
} // namespace Engine

namespace Vesk::Integrations::Web
{

/// Registers the web picture service and the dynamic-sprite visual presets.
void RegisterWebTypes(Engine::TypeRegistry& types);

} // namespace Vesk::Integrations::Web
