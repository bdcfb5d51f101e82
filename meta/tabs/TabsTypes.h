#pragma once

namespace Engine
{
class TypeRegistry;
} // namespace Engine

namespace Cogfront
{

/// Registers the tab components shared by the shop and other screens.
void RegisterTabsTypes(Engine::TypeRegistry& types);

} // namespace Cogfront
