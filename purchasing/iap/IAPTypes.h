#pragma once

namespace Engine
{
class TypeRegistry;
}

namespace Vesk::Purchasing
{

/// Registers the purchase manager, its listener base, the web manager and the product catalogue.
void RegisterIAPTypes(Engine::TypeRegistry& types);

} // namespace Vesk::Purchasing
