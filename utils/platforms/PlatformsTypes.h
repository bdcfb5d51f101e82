#pragma once

namespace Engine
{
class TypeRegistry;
} // namespace Engine

namespace Vesk::Utils
{

/// Registers the platform switches `PlatformObjectDisabler` and `OpenWebsiteButton`.
void RegisterPlatformsTypes(Engine::TypeRegistry& types);

} // namespace Vesk::Utils
