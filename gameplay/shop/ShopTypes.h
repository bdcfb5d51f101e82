#pragma once

namespace Engine
{
class TypeRegistry;
} // namespace Engine

namespace Cogfront
{

/// Registers the gear chance tables, the gear shop, its configuration and the reroll.
void RegisterShopTypes(Engine::TypeRegistry& types);

} // namespace Cogfront
