#pragma once

namespace Engine
{
class TypeRegistry;
} // namespace Engine

namespace Vesk::GameServices
{

/// Registers the backend start-up service and its error window.
void RegisterGameServicesCommonTypes(Engine::TypeRegistry& types);

} // namespace Vesk::GameServices
