#pragma once

namespace Engine
{
class TypeRegistry;
} // namespace Engine

namespace Cogfront
{

/// Registers the shop service, its config and requirement, and the shop's views.
void RegisterMetaShopTypes(Engine::TypeRegistry& types);

} // namespace Cogfront
