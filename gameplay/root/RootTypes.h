#pragma once

namespace Engine
{
class TypeRegistry;
} // namespace Engine

namespace Cogfront
{

/// Registers the game root, its played-versions variable, the developer settings and the developer tools.
void RegisterRootTypes(Engine::TypeRegistry& types);

} // namespace Cogfront
