#pragma once

namespace Engine
{
class TypeRegistry;
}

namespace Vesk::Audio
{

/// Registers the sound effect player, the playlist controller, their sources and the transition presets.
void RegisterAudioTypes(Engine::TypeRegistry& registry);

} // namespace Vesk::Audio
