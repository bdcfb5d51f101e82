#pragma once

namespace Engine
{

class TypeRegistry;

/// Registers `Engine.AudioSource` in the registry's current module (its base `Behaviour` is the scene's to register).
void RegisterAudioTypes(TypeRegistry& registry);

} // namespace Engine
