#pragma once

namespace Engine
{
class TypeRegistry;
} // namespace Engine

namespace Vesk::Presets
{

/// Registers `ISingleStylePreset` and the colour and sprite style presets.
void RegisterPresetTypes(Engine::TypeRegistry& types);

} // namespace Vesk::Presets
