#pragma once

namespace Engine
{
class TypeRegistry;
}

namespace Vesk::ClientUpdate
{

/// Registers the client update check, its window, buttons and condition.
void RegisterClientUpdateTypes(Engine::TypeRegistry& types);

} // namespace Vesk::ClientUpdate
