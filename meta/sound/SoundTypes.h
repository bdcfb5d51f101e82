#pragma once

namespace Engine
{
class TypeRegistry;
} // namespace Engine

namespace Cogfront
{

/// Registers the volume controls and the click-sound components.
void RegisterSoundTypes(Engine::TypeRegistry& types);

} // namespace Cogfront
