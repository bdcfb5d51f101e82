/*
 * Enters the gear system's classes in the type registry, each under a string name with its base
 * class or interface. The calls run from definitions through speed modifiers and the action base
 * to the controllers and the gear factory, and a gear base is entered before the types that name
 * it. Types marked abstract get no factory call.
 */
#include "gameplay/gears/GearTypes.h"

#include "data/definitiontranslation/DefinitionTranslationTypes.h"
#include "data/definitiontranslation/SavedDefinition.h"
#include "gameplay/gears/AGearAction.h"
#include "gameplay/gears/AGearSpeedModifier.h"
#include "gameplay/gears/ActionGearController.h"
#include "gameplay/gears/GearDefinitions.h"
#include "gameplay/gears/GearDefinitionsTranslator.h"
#include "gameplay/gears/GearFactory.h"
#include "gameplay/gears/ModifierGearController.h"
#include "gameplay/gears/SourceGearController.h"
#include "platform/reflection/TypeBuilder.h"
#include "platform/scene/MonoBehaviour.h"

namespace Cogfront
{

void RegisterGearTypes(Engine::TypeRegistry& types)
{
    types.Register<ABaseGearDefinition>("Cogfront.ABaseGearDefinition")
        .Base<Vesk::Saving::DefinitionTranslation::SavedDefinition>()
        .Abstract();
    // The three concrete definitions share ABaseGearDefinition, so code can ask for a gear asset
    // by that base and cast the result to the kind it needs.
    types.Register<SourceGearDefinition>("Cogfront.SourceGearDefinition").Base<ABaseGearDefinition>().Factory();
    types.Register<ActionGearDefinition>("Cogfront.ActionGearDefinition").Base<ABaseGearDefinition>().Factory();
    types.Register<ModifierGearDefinition>("Cogfront.ModifierGearDefinition").Base<ABaseGearDefinition>().Factory();
    Vesk::Saving::DefinitionTranslation::RegisterDefinitionsTranslator<GearDefinitionsTranslator>(
        types, "Cogfront.GearDefinitionsTranslator")
        .Factory();

    types.Register<AGearSpeedModifier>("Cogfront.AGearSpeedModifier").Interface<Engine::IAssetFieldReader>().Abstract();
    types.Register<BasePercentageGearSpeedModifier>("Cogfront.BasePercentageGearSpeedModifier")
        .Base<AGearSpeedModifier>()
        .Factory();
    types.Register<MultiplyGearSpeedModifier>("Cogfront.MultiplyGearSpeedModifier")
        .Base<AGearSpeedModifier>()
        .Factory();
    // Just the base of the actions is entered here; a concrete action needs a registration of its
    // own.
    types.Register<AGearAction>("Cogfront.AGearAction").Interface<Engine::IAssetFieldReader>().Abstract();

    // The default instantiation stands for the whole controller template. The concrete controllers
    // name it as their base directly, so typed layers between them, such as
    // ABaseGearController<SourceGearDefinition>, are not entered here.
    types.Register<ABaseGearController<>>("Cogfront.ABaseGearController")
        .Base<Engine::MonoBehaviour>()
        .Interface<Vesk::Modifiers::IModifierReceiver>()
        .Abstract();
    types.Register<SourceGearController>("Cogfront.SourceGearController")
        .Base<ABaseGearController<>>()
        .Interface<ISourceGearSpeedMultiplierVariableOwner>()
        .Factory();
    types.Register<ActionGearController>("Cogfront.ActionGearController").Base<ABaseGearController<>>().Factory();
    types.Register<ModifierGearController>("Cogfront.ModifierGearController").Base<ABaseGearController<>>().Factory();
    types.Register<GearFactory>("Cogfront.GearFactory").Base<Engine::MonoBehaviour>().Factory();
}

} // namespace Cogfront
