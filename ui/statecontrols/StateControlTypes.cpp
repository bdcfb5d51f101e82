/*
 * Enters the state-control types into a type registry under fixed string names, each with its base
 * and, where declared, its field-reading interface. Concrete types get a factory, and abstract
 * bases are marked as such. Two local helpers cover the large uniform families, value presets and
 * toggleable behaviours; types with another base are registered by hand. Bases that belong to this
 * module are entered before the types that name them.
 */
#include "ui/statecontrols/StateControlTypes.h"

#include "platform/reflection/TypeBuilder.h"
#include "platform/scene/MonoBehaviour.h"
#include "ui/statecontrols/AStateValuePreset.h"
#include "ui/statecontrols/MultiStatePresetBehaviour.h"
#include "ui/statecontrols/MultiStateSceneObjectBehaviour.h"
#include "ui/statecontrols/StatePresetBehaviour.h"
#include "ui/statecontrols/toggles/StylePresets.h"
#include "ui/statecontrols/toggles/ToggleDrivers.h"
#include "ui/statecontrols/toggles/ToggleGraphics.h"
#include "ui/statecontrols/toggles/ToggleItems.h"
#include "ui/statecontrols/toggles/ToggleList.h"
#include "ui/statecontrols/toggles/ToggleObjects.h"
#include "ui/statecontrols/toggles/ToggleStates.h"
#include "ui/statecontrols/valuepresets/ObjectValuePresets.h"
#include "ui/statecontrols/valuepresets/CanvasValuePresets.h"
#include "ui/statecontrols/valuepresets/GraphicValuePresets.h"
#include "ui/statecontrols/valuepresets/LayoutValuePresets.h"
#include "ui/statecontrols/valuepresets/RectTransformValuePresets.h"
#include "ui/statecontrols/valuepresets/RenderValuePresets.h"
#include "ui/statecontrols/valuepresets/TransformValuePresets.h"

namespace Vesk::StateControls
{

namespace
{
using StateChange::AStateValuePreset;

// Registers the value preset T under the shared prefix plus `name`, so "AnimatorPlayPreset"
// becomes "Vesk.StateControls.StateChange.StateValuePresets.AnimatorPlayPreset". Nothing compares
// `name` with T: a mistyped or swapped string still compiles, so check both when adding a line.
template <class T> void Preset(Engine::TypeRegistry& registry, const std::string& name)
{
    // The base named is the untyped root AStateValuePreset<>, not the templates with a target or
    // value type that lie between it and T. `template` is needed because the type Register<T>
    // returns depends on T.
    registry.Register<T>("Vesk.StateControls.StateChange.StateValuePresets." + name)
        .template Base<AStateValuePreset<>>()
        .Factory();
}

// Does the same for behaviours that have AToggleableBehaviour as their registered base:
// "ToggleImage" becomes "Vesk.StateControls.Toggle.ToggleImage". A type with a nearer registered
// base, such as ToggleItemsGroup, is written out below instead, since this helper would leave that
// step out of its chain.
template <class T> void Toggleable(Engine::TypeRegistry& registry, const std::string& name)
{
    registry.Register<T>("Vesk.StateControls.Toggle." + name).template Base<Toggle::AToggleableBehaviour>().Factory();
}
} // namespace

// Fills the registry it is given. AStateValuePreset<>::IsValidForType asks TypeRegistry::Global()
// instead, so entries made here affect that test only when the two are the same registry.
void RegisterStateControlTypes(Engine::TypeRegistry& registry)
{
    // ---- Multi-state behaviours and state presets ----
    registry.Register<AStateValuePreset<>>("Vesk.StateControls.StateChange.AStateValuePreset")
        .Interface<Engine::IAssetFieldReader>()
        .Abstract();
    // The interface is declared here on the abstract base; the two concrete behaviours below name
    // only this base and do not repeat it.
    registry.Register<StateChange::AMultiStateBehaviour>("Vesk.StateControls.StateChange.AMultiStateBehaviour")
        .Base<Engine::MonoBehaviour>()
        .Interface<Engine::IAssetFieldReader>()
        .Abstract();
    // Written out because the helpers fix other bases: Preset names the value preset root and
    // Toggleable the toggle root.
    registry
        .Register<StateChange::MultiStatePresetBehaviour>("Vesk.StateControls.StateChange.MultiStatePresetBehaviour")
        .Base<StateChange::AMultiStateBehaviour>()
        .Factory();
    // This type shares the abstract base with the preset-driven behaviour above, not a link to it:
    // each keeps its own list of states, of a different element type.
    registry
        .Register<StateChange::MultiStateSceneObjectBehaviour>(
            "Vesk.StateControls.StateChange.MultiStateSceneObjectBehaviour")
        .Base<StateChange::AMultiStateBehaviour>()
        .Factory();
    // Its registered base is MonoBehaviour, not AMultiStateBehaviour, so the field-reading
    // interface has to be declared on this entry itself.
    registry.Register<StateChange::StatePresetBehaviour>("Vesk.StateControls.StateChange.StatePresetBehaviour")
        .Base<Engine::MonoBehaviour>()
        .Interface<Engine::IAssetFieldReader>()
        .Factory();

    // ---- State value presets ----
    {
        // From here each line pairs a C++ type with its name as a hand-written string. Renaming a
        // class therefore leaves its registered name unchanged until the string is edited too, and
        // anything that looks the type up by the old string depends on that choice.
        Preset<StateChange::StateValuePresets::AnimatorPlayPreset>(registry, "AnimatorPlayPreset");
        Preset<StateChange::StateValuePresets::BehaviourEnabledPreset>(registry, "BehaviourEnabledPreset");
        Preset<StateChange::StateValuePresets::SceneObjectActivePreset>(registry, "SceneObjectActivePreset");
        Preset<StateChange::StateValuePresets::SelectableInteractablePreset>(registry, "SelectableInteractablePreset");
        // This name does not end in "Preset" like its neighbours; the string follows the class
        // name exactly.
        Preset<StateChange::StateValuePresets::StatePresetApply>(registry, "StatePresetApply");
        Preset<StateChange::StateValuePresets::ToggleableStatePreset>(registry, "ToggleableStatePreset");
        Preset<StateChange::StateValuePresets::ViewBehaviourForceHiddenPreset>(registry,
                                                                               "ViewBehaviourForceHiddenPreset");
        // The doubled "Text" belongs to the class name and so to the registered name.
        Preset<StateChange::StateValuePresets::RichTextTextPreset>(registry, "RichTextTextPreset");
        Preset<StateChange::StateValuePresets::CanvasGroupAlphaPreset>(registry, "CanvasGroupAlphaPreset");
        Preset<StateChange::StateValuePresets::CanvasGroupBlockRaycastPreset>(registry,
                                                                              "CanvasGroupBlockRaycastPreset");
        Preset<StateChange::StateValuePresets::CanvasGroupInteractablePreset>(registry,
                                                                              "CanvasGroupInteractablePreset");
        Preset<StateChange::StateValuePresets::CanvasOrderInLayerPreset>(registry, "CanvasOrderInLayerPreset");
        Preset<StateChange::StateValuePresets::CanvasSortingLayerPreset>(registry, "CanvasSortingLayerPreset");
        Preset<StateChange::StateValuePresets::CanvasScalerReferenceResolutionPreset>(
            registry, "CanvasScalerReferenceResolutionPreset");
        Preset<StateChange::StateValuePresets::GraphicAlphaPreset>(registry, "GraphicAlphaPreset");
        Preset<StateChange::StateValuePresets::GraphicColorPreset>(registry, "GraphicColorPreset");
        Preset<StateChange::StateValuePresets::GraphicMaterialPreset>(registry, "GraphicMaterialPreset");
        Preset<StateChange::StateValuePresets::GraphicStyleColorPreset>(registry, "GraphicStyleColorPreset");
        Preset<StateChange::StateValuePresets::ImageFillAmountPreset>(registry, "ImageFillAmountPreset");
        Preset<StateChange::StateValuePresets::ImageSpritePreset>(registry, "ImageSpritePreset");
        // Minimum, preferred and flexible sizes each have separate height and width types, so the
        // six strings differ by one word; match each against its template argument when editing.
        Preset<StateChange::StateValuePresets::LayoutElementMinHeightPreset>(registry, "LayoutElementMinHeightPreset");
        Preset<StateChange::StateValuePresets::LayoutElementMinWidthPreset>(registry, "LayoutElementMinWidthPreset");
        Preset<StateChange::StateValuePresets::LayoutElementPreferredHeightPreset>(
            registry, "LayoutElementPreferredHeightPreset");
        Preset<StateChange::StateValuePresets::LayoutElementPreferredWidthPreset>(registry,
                                                                                  "LayoutElementPreferredWidthPreset");
        Preset<StateChange::StateValuePresets::LayoutElementFlexibleHeightPreset>(registry,
                                                                                  "LayoutElementFlexibleHeightPreset");
        Preset<StateChange::StateValuePresets::LayoutElementFlexibleWidthPreset>(registry,
                                                                                 "LayoutElementFlexibleWidthPreset");
        Preset<StateChange::StateValuePresets::LayoutElementIgnorePreset>(registry, "LayoutElementIgnorePreset");
        Preset<StateChange::StateValuePresets::LayoutElementPriorityPreset>(registry, "LayoutElementPriorityPreset");
        Preset<StateChange::StateValuePresets::LayoutGroupChildAlignmentPreset>(registry,
                                                                                "LayoutGroupChildAlignmentPreset");
        Preset<StateChange::StateValuePresets::LayoutGroupReverseArrangementPreset>(
            registry, "LayoutGroupReverseArrangementPreset");
        Preset<StateChange::StateValuePresets::FlowLayoutGroupSpacingPreset>(registry, "FlowLayoutGroupSpacingPreset");
        Preset<StateChange::StateValuePresets::RectTransformAnchoredPositionPreset>(
            registry, "RectTransformAnchoredPositionPreset");
        // The whole size delta, its width and its height are three separate types with three
        // names, so one does not stand in for another on lookup.
        Preset<StateChange::StateValuePresets::RectTransformSizeDeltaPreset>(registry, "RectTransformSizeDeltaPreset");
        Preset<StateChange::StateValuePresets::RectTransformSizeDeltaWidthPreset>(registry,
                                                                                  "RectTransformSizeDeltaWidthPreset");
        Preset<StateChange::StateValuePresets::RectTransformSizeDeltaHeightPreset>(
            registry, "RectTransformSizeDeltaHeightPreset");
        Preset<StateChange::StateValuePresets::RectTransformPivotPreset>(registry, "RectTransformPivotPreset");
        Preset<StateChange::StateValuePresets::RectTransformAnchorsPreset>(registry, "RectTransformAnchorsPreset");
        Preset<StateChange::StateValuePresets::RectTransformOffsetsPreset>(registry, "RectTransformOffsetsPreset");
        Preset<StateChange::StateValuePresets::RectTransformMatchPreset>(registry, "RectTransformMatchPreset");
        Preset<StateChange::StateValuePresets::RectTransformSnapshotPreset>(registry, "RectTransformSnapshotPreset");
        Preset<StateChange::StateValuePresets::RendererEnabledPreset>(registry, "RendererEnabledPreset");
        Preset<StateChange::StateValuePresets::RendererMaterialPreset>(registry, "RendererMaterialPreset");
        // The sprite renderer entries have names close to the graphic ones above, such as
        // GraphicAlphaPreset, but they are distinct types and need their own entries.
        Preset<StateChange::StateValuePresets::SpriteRendererAlphaPreset>(registry, "SpriteRendererAlphaPreset");
        Preset<StateChange::StateValuePresets::SpriteRendererColorPreset>(registry, "SpriteRendererColorPreset");
        Preset<StateChange::StateValuePresets::SpriteRendererMaskInteractionPreset>(
            registry, "SpriteRendererMaskInteractionPreset");
        Preset<StateChange::StateValuePresets::SpriteRendererSpritePreset>(registry, "SpriteRendererSpritePreset");
        Preset<StateChange::StateValuePresets::TrailRendererEmittingPreset>(registry, "TrailRendererEmittingPreset");
        Preset<StateChange::StateValuePresets::ParticleSystemPlayingPreset>(registry, "ParticleSystemPlayingPreset");
        Preset<StateChange::StateValuePresets::TransformPositionPreset>(registry, "TransformPositionPreset");
        Preset<StateChange::StateValuePresets::TransformRotationPreset>(registry, "TransformRotationPreset");
        Preset<StateChange::StateValuePresets::TransformScalePreset>(registry, "TransformScalePreset");
    }

    // ---- Toggleable behaviours ----
    registry.Register<Toggle::AToggleableBehaviour>("Vesk.StateControls.Toggle.AToggleableBehaviour")
        .Base<Engine::MonoBehaviour>()
        .Interface<Engine::IAssetFieldReader>()
        .Abstract();
    // These rely on the abstract toggle root registered just above, which carries the
    // field-reading interface for the family.
    Toggleable<Toggle::ToggleActiveObjects>(registry, "ToggleActiveObjects");
    Toggleable<Toggle::ToggleSceneObject>(registry, "ToggleSceneObject");
    Toggleable<Toggle::ToggleBehaviour>(registry, "ToggleBehaviour");
    Toggleable<Toggle::ToggleAnimator>(registry, "ToggleAnimator");
    Toggleable<Toggle::ToggleState>(registry, "ToggleState");
    Toggleable<Toggle::ToggleObjectState>(registry, "ToggleObjectState");
    Toggleable<Toggle::ToggleImage>(registry, "ToggleImage");
    Toggleable<Toggle::ToggleImageStyle>(registry, "ToggleImageStyle");
    Toggleable<Toggle::ToggleText>(registry, "ToggleText");
    Toggleable<Toggle::ToggleTextStyle>(registry, "ToggleTextStyle");
    // This entry is also the base of ToggleItemsGroup, so it stays ahead of that registration.
    Toggleable<Toggle::ToggleItems>(registry, "ToggleItems");
    Toggleable<Toggle::ToggleList>(registry, "ToggleList");
    // Naming ToggleItems as the base keeps the full chain: ToggleItemsGroup, then ToggleItems,
    // then AToggleableBehaviour.
    registry.Register<Toggle::ToggleItemsGroup>("Vesk.StateControls.Toggle.ToggleItemsGroup")
        .Base<Toggle::ToggleItems>()
        .Factory();
    // Despite its place among the toggles, its registered base is the widescreen-responsive
    // behaviour, so the registry does not link it to AToggleableBehaviour through this entry.
    registry.Register<Toggle::WidescreenToggleState>("Vesk.StateControls.Toggle.WidescreenToggleState")
        .Base<View::AWidescreenResponsiveBehaviour>()
        .Factory();
    // The two style presets are registered as ScriptableObject types rather than scene components,
    // and they are not value presets either, so the Preset helper does not fit them.
    registry.Register<Toggle::ColorStylePreset>("Vesk.StateControls.Toggle.ColorStylePreset")
        .Base<Engine::ScriptableObject>()
        .Factory();
    registry.Register<Toggle::SpriteStylePreset>("Vesk.StateControls.Toggle.SpriteStylePreset")
        .Base<Engine::ScriptableObject>()
        .Factory();
    // The three drivers from here on have MonoBehaviour as their registered base and are not
    // toggleables themselves. Only this one declares the field-reading interface.
    registry.Register<Toggle::ToggleByBoolVariable>("Vesk.StateControls.Toggle.ToggleByBoolVariable")
        .Base<Engine::MonoBehaviour>()
        .Interface<Engine::IAssetFieldReader>()
        .Factory();
    // Neither this entry nor the next declares IAssetFieldReader. If one of them gains authored
    // fields read through that interface, add the declaration here as well as in the class.
    registry.Register<Toggle::ToggleByButton>("Vesk.StateControls.Toggle.ToggleByButton")
        .Base<Engine::MonoBehaviour>()
        .Factory();
    registry.Register<Toggle::ToggleByUIToggle>("Vesk.StateControls.Toggle.ToggleByUIToggle")
        .Base<Engine::MonoBehaviour>()
        .Factory();
}

} // namespace Vesk::StateControls
