#pragma once

namespace Engine
{
class TypeRegistry;
} // namespace Engine

namespace Cogfront
{

/// Registers the navigation screen definition, the game's screen controller and the holdable button.
void RegisterNavigationTypes(Engine::TypeRegistry& types);

} // namespace Cogfront
