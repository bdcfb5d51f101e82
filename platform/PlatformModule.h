#pragma once

namespace Engine
{

class Runtime;
class TypeRegistry;

/// Registers every engine type that data may name ("Engine.GameObject", "Engine.Prefab", UI components, ...)
/// as the "platform" module. Safe to call again: types already there are kept.
void RegisterPlatformTypes(TypeRegistry& registry);

/// Plugs the platform's per-frame services (tweens, the canvas update, input phases, clip players, audio sources,
/// localization requests, the 2D physics step) into a runtime's frame loop.
void AttachPlatformServices(Runtime& runtime);

/// Clears the process-wide state of the platform's services (tweens, addressables, prefabs, screen, input,
/// clipboard, queued canvas rebuilds, crash keys, the consent platform, the camera rasteriser, localization, the 2D
/// physics world), so each test starts from nothing.
void ResetPlatformServicesForTests();

} // namespace Engine
