#pragma once

namespace Engine
{
class TypeRegistry;
}

namespace Vesk::VisualPresets
{

/// Registers the visual ids and their translator, the presets, bundles, shared looks and their translator, the
/// switchers and the preset display.
void RegisterVisualPresetTypes(Engine::TypeRegistry& types);

} // namespace Vesk::VisualPresets
