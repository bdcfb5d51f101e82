#pragma once

namespace Engine
{
class TypeRegistry;
} // namespace Engine

namespace Cogfront
{

/// Registers the frame around the menus: the view extensions, the navigation bar and its buttons, the top panel.
void RegisterMetaNavigationTypes(Engine::TypeRegistry& types);

} // namespace Cogfront
