#pragma once

namespace Engine
{
class RebootRegistry;
class TypeRegistry;
} // namespace Engine

namespace Vesk::Tweens
{

/// Registers the authored tween model: controllers, presets, references, segments, object actions and the window
/// animation.
void RegisterTweenTypes(Engine::TypeRegistry& registry);
/// Registers the soft-reboot hook that kills every tween.
void RegisterTweenRebootEntries(Engine::RebootRegistry& reboots);

} // namespace Vesk::Tweens
