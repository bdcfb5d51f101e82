/*
 * Enters the style preset types in the registry passed in, each under its full dotted name, and
 * keeps no state of its own.
 */
#include "utils/presets/PresetTypes.h"

#include "platform/reflection/TypeBuilder.h"
#include "utils/presets/ColorStylePreset.h"
#include "utils/presets/SpriteStylePreset.h"

namespace Vesk::Presets
{

void RegisterPresetTypes(Engine::TypeRegistry& types)
{
    // Registered ahead of the two presets, which both name it in their Interface calls.
    types.Register<ISingleStylePreset>("Vesk.Presets.ISingleStylePreset").AsInterface();
    types.Register<ColorStylePreset>("Vesk.Presets.ColorStylePreset")
        .Base<Engine::ScriptableObject>()
        .Interface<ISingleStylePreset>()
        .Factory();
    types.Register<SpriteStylePreset>("Vesk.Presets.SpriteStylePreset")
        .Base<Engine::ScriptableObject>()
        .Interface<ISingleStylePreset>()
        .Factory();
}

} // namespace Vesk::Presets
