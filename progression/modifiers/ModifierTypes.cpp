/*
 * Describes the modifier types to the registry: a name, the bases and interfaces, and whether the
 * type can be created. Concrete types get a Factory; the others are marked as interface or
 * abstract. Each type comes after those of this list that it names, an order to keep when adding
 * one.
 */
#include "progression/modifiers/ModifierTypes.h"

#include "core/loader/ILoadable.h"
#include "platform/reflection/TypeBuilder.h"
#include "platform/scene/MonoBehaviour.h"
#include "progression/modifiers/AFloatModifier.h"
#include "progression/modifiers/AIntModifier.h"
#include "progression/modifiers/AModifierApplyConstraint.h"
#include "progression/modifiers/IModifierProvider.h"
#include "progression/modifiers/IModifierReceiver.h"
#include "progression/modifiers/IncrementLevelableModifierLocalizer.h"
#include "progression/modifiers/LinearLevelableModifierTemplate.h"
#include "progression/modifiers/ModifierManager.h"
#include "progression/modifiers/SimpleModifierProvider.h"
#include "progression/modifiers/TotalLevelableModifierLocalizer.h"

namespace Vesk::Modifiers
{

void RegisterModifierTypes(Engine::TypeRegistry& registry)
{
    registry.Register<IModifier>("Vesk.Modifiers.IModifier").AsInterface();
    registry.Register<IModifierProvider>("Vesk.Modifiers.IModifierProvider").AsInterface();
    registry.Register<IModifierReceiver>("Vesk.Modifiers.IModifierReceiver").AsInterface();
    registry.Register<ILevelableModifierTemplate>("Vesk.Modifiers.ILevelableModifierTemplate").AsInterface();

    // Declares both interfaces once for the float and int modifiers below, which name only this
    // base.
    registry.Register<AModifier>("Vesk.Modifiers.AModifier")
        .Interface<IModifier>()
        .Interface<Engine::IAssetFieldReader>()
        .Abstract();
    // The default instantiation, the same one the linear template and the increment localizer cast
    // to. A modifier outside it and its int counterpart gets no level value there.
    registry.Register<AFloatModifier<>>("Vesk.Modifiers.AFloatModifier").Base<AModifier>().Abstract();
    registry.Register<AIntModifier<>>("Vesk.Modifiers.AIntModifier").Base<AModifier>().Abstract();
    registry.Register<AModifierApplyConstraint>("Vesk.Modifiers.AModifierApplyConstraint")
        .Base<Engine::ScriptableObject>()
        .Abstract();
    registry.Register<SimpleModifierProvider>("Vesk.Modifiers.SimpleModifierProvider")
        .Interface<IModifierProvider>()
        .Factory();

    // The class derives from ALoadableServiceManager, but that template is left out here: the
    // engine base and the loading interface are named directly.
    registry.Register<ModifierManager>("Vesk.Modifiers.ModifierManager")
        .Base<Engine::MonoBehaviour>()
        .Interface<Vesk::Loader::ILoadable>()
        .Factory();

    // IAssetFieldReader is the interface behind ReadFields, through which the authored modifier,
    // base value and step come in.
    registry.Register<LinearLevelableModifierTemplate>("Vesk.Modifiers.LinearLevelableModifierTemplate")
        .Interface<ILevelableModifierTemplate>()
        .Interface<Engine::IAssetFieldReader>()
        .Factory();
    // The localizers below take their field reading from this base, so they do not name the
    // interface themselves.
    registry.Register<ALevelableModifierLocalizer>("Vesk.Modifiers.ALevelableModifierLocalizer")
        .Interface<Engine::IAssetFieldReader>()
        .Abstract();
    // Needs a Factory because it completes the abstract base with its own GetValueText.
    registry.Register<IncrementLevelableModifierLocalizer>("Vesk.Modifiers.IncrementLevelableModifierLocalizer")
        .Base<ALevelableModifierLocalizer>()
        .Factory();
    registry.Register<TotalLevelableModifierLocalizer>("Vesk.Modifiers.TotalLevelableModifierLocalizer")
        .Base<ALevelableModifierLocalizer>()
        .Factory();
}

} // namespace Vesk::Modifiers
