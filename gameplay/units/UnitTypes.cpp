/*
 * Tells the type registry about the unit types so that they can be found by name. Each entry ties
 * a C++ type to a string name and states its base, its interfaces and whether it can be created.
 * Definitions and their translators come first, then the controllers, then the saved data with its
 * JSON contracts. Within a family a parent is registered ahead of the types that name it as their
 * base.
 */
#include "gameplay/units/UnitTypes.h"

#include "core/loader/ILoadable.h"
#include "data/definitiontranslation/DefinitionTranslationTypes.h"
#include "data/saving/datacontainers/IPersistentDataContainer.h"
#include "data/serialization/JsonContractAttribute.h"
#include "data/variables/AVariable.h"
#include "gameplay/units/GameplaySaveData.h"
#include "gameplay/units/MeleeUnitController.h"
#include "gameplay/units/PlayerUnitsConfig.h"
#include "gameplay/units/RangedUnitController.h"
#include "gameplay/units/UnitAnimationController.h"
#include "gameplay/units/UnitDefinitions.h"
#include "gameplay/units/UnitInstance.h"
#include "gameplay/vitalnumbers/VitalNumberSpawnerService.h"
#include "platform/reflection/TypeBuilder.h"

namespace Cogfront
{

void RegisterUnitTypes(Engine::TypeRegistry& types)
{
    using Vesk::Core::Data::EnhancedScriptableObject;
    using Vesk::Saving::DefinitionTranslation::SavedDefinition;
    using Vesk::Serialization::JsonContractAttribute;
    // The string is what authored content gives as "$type", so it has to stay the same even when
    // the C++ class is renamed or moved.
    types.Register<UnitStatScalingPreset>("Cogfront.UnitStatScalingPreset").Base<EnhancedScriptableObject>().Factory();
    // An abstract parent gets Abstract() in place of Factory(): it serves as a base for lookups,
    // and only the concrete kinds below it can be instantiated.
    types.Register<AUnitDefinition>("Cogfront.AUnitDefinition").Base<SavedDefinition>().Abstract();
    types.Register<MeleeUnitDefinition>("Cogfront.MeleeUnitDefinition").Base<AUnitDefinition>().Factory();
    types.Register<RangedUnitDefinition>("Cogfront.RangedUnitDefinition").Base<AUnitDefinition>().Factory();
    types.Register<UnitID>("Cogfront.UnitID").Base<SavedDefinition>().Factory();
    // The helper registers the translator and returns the builder, so Factory() still has to be
    // chained to make it creatable.
    Vesk::Saving::DefinitionTranslation::RegisterDefinitionsTranslator<UnitDefinitionsTranslator>(
        types, "Cogfront.UnitDefinitionsTranslator")
        .Factory();
    Vesk::Saving::DefinitionTranslation::RegisterDefinitionsTranslator<UnitIDTranslator>(types,
                                                                                         "Cogfront.UnitIDTranslator")
        .Factory();
    types.Register<UnitPricingPreset>("Cogfront.UnitPricingPreset").Base<EnhancedScriptableObject>().Factory();
    types.Register<PlayerUnitsConfig>("Cogfront.PlayerUnitsConfig").Base<EnhancedScriptableObject>().Factory();

    types.Register<AUnitController>("Cogfront.AUnitController")
        .Base<ABattleEntity>()
        .Interface<ITargetable>()
        .Interface<IDamageVariableOwner>()
        .Interface<IAttackSpeedVariableOwner>()
        .Interface<IDodgeChanceVariableOwner>()
        .Abstract();
    // The name follows the .NET form for a closed generic: `1 is the number of type arguments and
    // the brackets hold the argument. Each definition type therefore needs an entry of its own,
    // and the name differs from the C++ template's.
    types.Register<TypedUnitController<MeleeUnitDefinition>>("Cogfront.AUnitController`1[Cogfront.MeleeUnitDefinition]")
        .Base<AUnitController>()
        .Abstract();
    types.Register<MeleeUnitController>("Cogfront.MeleeUnitController")
        .Base<TypedUnitController<MeleeUnitDefinition>>()
        .Factory();
    types
        .Register<TypedUnitController<RangedUnitDefinition>>(
            "Cogfront.AUnitController`1[Cogfront.RangedUnitDefinition]")
        .Base<AUnitController>()
        .Abstract();
    types.Register<RangedUnitController>("Cogfront.RangedUnitController")
        .Base<TypedUnitController<RangedUnitDefinition>>()
        .Factory();
    // Its parent is the concrete melee controller, so it reaches the generic base through that one
    // and needs no closed generic entry.
    types.Register<AOEUnitController>("Cogfront.AOEUnitController").Base<MeleeUnitController>().Factory();
    // The method is bound under a string name so that it can be called by that name; renaming only
    // the C++ method would not change the name callers use.
    types.Register<UnitAnimationController>("Cogfront.UnitAnimationController")
        .Base<Engine::MonoBehaviour>()
        .Interface<Engine::IAssetFieldReader>()
        .Method("AttackAnimationEvent", &UnitAnimationController::AttackAnimationEvent)
        .Factory();
    types.Register<VitalNumberSpawnerService>("Cogfront.VitalNumberSpawnerService")
        .Base<Engine::MonoBehaviour>()
        .Factory();

    // The contract comes from the type's own DescribeJson, which also brings in the members of the
    // save node base.
    types.Register<UnitInstance>("Cogfront.UnitInstance")
        .Factory()
        .Attribute(JsonContractAttribute::Of<UnitInstance>());
    types.Register<UnitSaveData>("Cogfront.UnitSaveData")
        .Factory()
        .Attribute(JsonContractAttribute::Of<UnitSaveData>());
    types.Register<GameplaySaveData>("Cogfront.GameplaySaveData")
        .Factory()
        .Attribute(JsonContractAttribute::Of<GameplaySaveData>());
    types.Register<GameplaySaveDataVariable>("Cogfront.GameplaySaveDataVariable")
        .Base<Vesk::DataStructures::Variables::AVariable<>>()
        .Interface<Vesk::Saving::DataContainers::IPersistentDataContainer>()
        .Factory();
    types.Register<GameplaySaveDataManager>("Cogfront.GameplaySaveDataManager")
        .Base<Engine::MonoBehaviour>()
        .Interface<Vesk::Loader::ILoadable>()
        .Interface<Engine::IAssetFieldReader>()
        .Factory();
}

} // namespace Cogfront
