/*
 * Registers the preset display components by name, each with a factory and with
 * AChildAtomicDisplay<> as its stated base.
 */
#include "presentation/atomicdisplays/PresetAtomicDisplayTypes.h"

#include "platform/reflection/TypeBuilder.h"
#include "presentation/atomicdisplays/PresetAtomicDisplays.h"

namespace Vesk::CustomUI
{

void RegisterPresetAtomicDisplayTypes(Engine::TypeRegistry& registry)
{
    // The base named is AChildAtomicDisplay<>, not the AChildVisualPresetAtomicDisplay instance
    // the class directly derives from, which gets no registration here.
    registry.Register<SpritePresetAtomicUI>("Vesk.CustomUI.SpritePresetAtomicUI")
        .Base<AChildAtomicDisplay<>>()
        .Factory();
    registry.Register<ColorPresetAtomicUI>("Vesk.CustomUI.ColorPresetAtomicUI").Base<AChildAtomicDisplay<>>().Factory();
    registry.Register<LocalizationPresetAtomicUI>("Vesk.CustomUI.LocalizationPresetAtomicUI")
        .Base<AChildAtomicDisplay<>>()
        .Factory();
    registry.Register<VisualPresetBundleAtomicUI>("Vesk.CustomUI.VisualPresetBundleAtomicUI")
        .Base<AChildAtomicDisplay<>>()
        .Factory();
}

} // namespace Vesk::CustomUI
