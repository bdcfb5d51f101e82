#pragma once

namespace Engine
{
class TypeRegistry;
} // namespace Engine

namespace Cogfront
{

/// Registers the game's view helpers: conditional views, the view-visibility requirement, viewport anchors and their
/// presets, variable setters, the transition overlay and the view light.
void RegisterViewHelpersTypes(Engine::TypeRegistry& types);

} // namespace Cogfront
