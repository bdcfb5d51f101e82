/*
 * Makes the visual types known to the type registry under the names that asset files use in
 * "$type". One function registers everything, going from ids to presets, bundles and shared looks,
 * then to switchers and the display component. Two small templates cover the repeated shapes: id
 * assets derived from the common id base, and inline list entries that implement an interface and
 * read their own fields.
 */
#include "presentation/visualpresets/VisualPresetTypes.h"

#include <string>

#include "data/definitiontranslation/DefinitionTranslationTypes.h"
#include "platform/reflection/TypeBuilder.h"
#include "platform/scene/MonoBehaviour.h"
#include "presentation/visualpresets/VisualIDs.h"
#include "presentation/visualpresets/VisualPresetBundle.h"
#include "presentation/visualpresets/VisualPresetDefinedBundle.h"
#include "presentation/visualpresets/VisualPresetDefinition.h"
#include "presentation/visualpresets/VisualPresetDisplay.h"
#include "presentation/visualpresets/VisualPresets.h"
#include "presentation/visualpresets/VisualSwitcherBundle.h"
#include "presentation/visualpresets/VisualSwitchers.h"

namespace Vesk::VisualPresets
{

namespace
{
// This string is built during static initialization, so registration must not be started from
// another file's static initializer, where it may not exist yet. Joined with "ColorVisualID" it
// gives "Vesk.VisualPresets.ColorVisualID".
const std::string Prefix = "Vesk.VisualPresets.";

template <class T> void VisualID(Engine::TypeRegistry& types, const std::string& name)
{
    // The `template` keyword is required because the type returned by `Register<T>` depends on T.
    types.Register<T>(Prefix + name).template Base<ABaseVisualID>().Factory();
}

// Inline values of authored lists: made by "$type" and read through their own fields.
template <class T, class I> void Inline(Engine::TypeRegistry& types, const std::string& name)
{
    types.Register<T>(Prefix + name).template Interface<I>().template Interface<Engine::IAssetFieldReader>().Factory();
}
} // namespace

void RegisterVisualPresetTypes(Engine::TypeRegistry& types)
{
    // The common base is marked abstract and gets no factory; the concrete ids below each get one.
    types.Register<ABaseVisualID>(Prefix + "ABaseVisualID")
        .Base<Saving::DefinitionTranslation::SavedDefinition>()
        .Abstract();
    VisualID<ColorVisualID>(types, "ColorVisualID");
    VisualID<GradientVisualID>(types, "GradientVisualID");
    VisualID<MaterialVisualID>(types, "MaterialVisualID");
    VisualID<TemplateVisualID>(types, "TemplateVisualID");
    VisualID<SpriteVisualID>(types, "SpriteVisualID");
    VisualID<SpriteNameVisualID>(types, "SpriteNameVisualID");
    VisualID<SpriteSheetVisualID>(types, "SpriteSheetVisualID");
    VisualID<StringVisualID>(types, "StringVisualID");
    // One translator serves all the id kinds, since its definition type is their common base.
    Saving::DefinitionTranslation::RegisterDefinitionsTranslator<VisualIDTranslator>(types,
                                                                                     Prefix + "VisualIDTranslator")
        .Factory();

    // This is the `void` specialization, the base that presets of every id kind share, so one list
    // can mix them.
    types.Register<IVisualPreset<>>(Prefix + "IVisualPreset").AsInterface();
    Inline<StringVisualPreset, IVisualPreset<>>(types, "StringVisualPreset");
    Inline<LocalizedStringVisualPreset, IVisualPreset<>>(types, "LocalizedStringVisualPreset");
    Inline<ColorVisualPreset, IVisualPreset<>>(types, "ColorVisualPreset");
    Inline<GradientVisualPreset, IVisualPreset<>>(types, "GradientVisualPreset");
    Inline<SpriteVisualPreset, IVisualPreset<>>(types, "SpriteVisualPreset");
    Inline<MaterialVisualPreset, IVisualPreset<>>(types, "MaterialVisualPreset");
    Inline<TemplateVisualPreset, IVisualPreset<>>(types, "TemplateVisualPreset");

    // The full name must stay equal to the literal that `VisualPresetBundle::ReadBundle` writes as
    // "$type" for plain bundles; renaming only one of them would break reading those.
    types.Register<VisualPresetBundle>(Prefix + "VisualPresetBundle").Interface<Engine::IAssetFieldReader>().Factory();
    // Registered under its base, this kind can be named by "$type" where a bundle field is read,
    // which is how a look comes to include definitions.
    types.Register<VisualPresetDefinedBundle>(Prefix + "VisualPresetDefinedBundle")
        .Base<VisualPresetBundle>()
        .Factory();
    // Shared looks are saved definitions like the ids, so bundles refer to them as assets instead
    // of holding them inline.
    types.Register<VisualPresetDefinition>(Prefix + "VisualPresetDefinition")
        .Base<Saving::DefinitionTranslation::SavedDefinition>()
        .Factory();
    Saving::DefinitionTranslation::RegisterDefinitionsTranslator<VisualPresetDefinitionTranslator>(
        types, Prefix + "VisualPresetDefinitionTranslator")
        .Factory();

    // Switchers follow the pattern of the presets: one interface, then inline kinds. Several of
    // them can share an id kind, each with a different sort of target.
    types.Register<IVisualSwitcher>(Prefix + "IVisualSwitcher").AsInterface();
    Inline<StringVisualSwitcher, IVisualSwitcher>(types, "StringVisualSwitcher");
    Inline<LocalizedStringVisualSwitcher, IVisualSwitcher>(types, "LocalizedStringVisualSwitcher");
    Inline<ColorVisualSwitcher, IVisualSwitcher>(types, "ColorVisualSwitcher");
    Inline<GradientVisualSwitcher, IVisualSwitcher>(types, "GradientVisualSwitcher");
    Inline<ParticleSystemColorVisualSwitcher, IVisualSwitcher>(types, "ParticleSystemColorVisualSwitcher");
    Inline<SpriteRendererColorVisualSwitcher, IVisualSwitcher>(types, "SpriteRendererColorVisualSwitcher");
    Inline<SpriteVisualSwitcher, IVisualSwitcher>(types, "SpriteVisualSwitcher");
    Inline<SpriteRendererSpriteVisualSwitcher, IVisualSwitcher>(types, "SpriteRendererSpriteVisualSwitcher");
    Inline<RendererMaterialVisualSwitcher, IVisualSwitcher>(types, "RendererMaterialVisualSwitcher");
    Inline<TemplateVisualSwitcher, IVisualSwitcher>(types, "TemplateVisualSwitcher");
    types.Register<VisualSwitcherBundle>(Prefix + "VisualSwitcherBundle")
        .Interface<Engine::IAssetFieldReader>()
        .Factory();
    // The display is a component and not a list entry, so it is registered with the component base
    // besides the field reader.
    types.Register<VisualPresetDisplay>(Prefix + "VisualPresetDisplay")
        .Base<Engine::MonoBehaviour>()
        .Interface<Engine::IAssetFieldReader>()
        .Factory();
}

} // namespace Vesk::VisualPresets
