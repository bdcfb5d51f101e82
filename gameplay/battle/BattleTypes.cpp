/*
 * One function enters the battle interfaces, components, effects and hit modifiers in the
 * reflection registry, each under a "Cogfront." name together with its bases and interfaces. The
 * list runs from interfaces to scene components, then effects, then hit modifiers, and a base or
 * interface registered here stands above the types that build on it. Each chain ends by marking
 * its type as an interface, as abstract or as having a factory.
 */
#include "gameplay/battle/BattleTypes.h"

#include "data/definitiontranslation/DefinitionTranslationTypes.h"
#include "gameplay/battle/ABattleEntity.h"
#include "gameplay/battle/Attacks.h"
#include "gameplay/battle/BattleEntityAreaDetector.h"
#include "gameplay/battle/BattlefieldPhysics.h"
#include "gameplay/battle/Effects.h"
#include "gameplay/battle/EffectsController.h"
#include "gameplay/battle/MovementController.h"
#include "platform/reflection/TypeBuilder.h"

namespace Cogfront
{

// A new type belongs below the base or interface it names, as the entries here do. The registered
// name is a plain string apart from the C++ name, so renaming a class does not change it by
// itself.
void RegisterBattleTypes(Engine::TypeRegistry& types)
{
    using Vesk::Saving::DefinitionTranslation::SavedDefinition;
    types.Register<IBattleTeam>("Cogfront.IBattleTeam").AsInterface();
    types.Register<IPowerEntity>("Cogfront.IPowerEntity").AsInterface();
    types.Register<IBattleEntity>("Cogfront.IBattleEntity")
        .Interface<IBattleTeam>()
        .Interface<IPowerEntity>()
        .AsInterface();
    types.Register<IDamageable>("Cogfront.IDamageable").Interface<IMaxHealthVariableOwner>().AsInterface();
    types.Register<ITargetable>("Cogfront.ITargetable").Interface<IDamageable>().Interface<IBattleTeam>().AsInterface();
    types.Register<ABattleEntity>("Cogfront.ABattleEntity")
        .Base<Engine::MonoBehaviour>()
        .Interface<IBattleEntity>()
        .Interface<Engine::IAssetFieldReader>()
        .Abstract();
    types.Register<BattleEntityAreaDetector>("Cogfront.BattleEntityAreaDetector")
        .Base<Engine::MonoBehaviour>()
        .Interface<Engine::IAssetFieldReader>()
        .Factory();
    types.Register<EntityDestroyArea>("Cogfront.EntityDestroyArea")
        .Base<Engine::MonoBehaviour>()
        .Interface<Engine::IAssetFieldReader>()
        .Factory();
    types.Register<UnitActivationArea>("Cogfront.UnitActivationArea")
        .Base<Engine::MonoBehaviour>()
        .Interface<Engine::IAssetFieldReader>()
        .Factory();
    types.Register<MovementController>("Cogfront.MovementController")
        .Base<Engine::MonoBehaviour>()
        .Interface<Engine::IAssetFieldReader>()
        .Factory();
    types.Register<PushPhysics>("Cogfront.PushPhysics")
        .Base<Engine::MonoBehaviour>()
        .Interface<Engine::IAssetFieldReader>()
        .Factory();
    // The one component here without the field reader interface: its class has no authored fields
    // to read.
    types.Register<ZPositionUpdater>("Cogfront.ZPositionUpdater").Base<Engine::MonoBehaviour>().Factory();
    types.Register<SpawnPoint>("Cogfront.SpawnPoint")
        .Base<Engine::MonoBehaviour>()
        .Interface<Engine::IAssetFieldReader>()
        .Factory();

    types.Register<AEffectData>("Cogfront.AEffectData").Interface<Engine::IAssetFieldReader>().Abstract();
    // The field reader is named on the base alone; the freeze data reaches it through
    // `AEffectData` and overrides `ReadFields` from there.
    types.Register<FreezeEffectData>("Cogfront.FreezeEffectData").Base<AEffectData>().Factory();
    types.Register<AEffectTypeDefinition>("Cogfront.AEffectTypeDefinition").Base<SavedDefinition>().Abstract();
    types.Register<FreezeEffectTypeDefinition>("Cogfront.FreezeEffectTypeDefinition")
        .Base<AEffectTypeDefinition>()
        .Factory();
    // Registered with a factory like a real kind, although both of its create methods return null.
    types.Register<InvalidatedEffectTypeDefinition>("Cogfront.InvalidatedEffectTypeDefinition")
        .Base<AEffectTypeDefinition>()
        .Factory();
    // The translator is registered through the translation helper, which takes the registry as an
    // argument, and its chain then ends in a factory like the others.
    Vesk::Saving::DefinitionTranslation::RegisterDefinitionsTranslator<EffectTypeDefinitions>(
        types, "Cogfront.EffectTypeDefinitions")
        .Factory();
    types.Register<EffectsController>("Cogfront.EffectsController")
        .Base<Engine::MonoBehaviour>()
        .Interface<Engine::IAssetFieldReader>()
        .Factory();

    types.Register<AHitModifier>("Cogfront.AHitModifier").Interface<Engine::IAssetFieldReader>().Abstract();
    types.Register<ApplyEffectModifier>("Cogfront.ApplyEffectModifier").Base<AHitModifier>().Factory();
    types.Register<ApplyKnockbackModifier>("Cogfront.ApplyKnockbackModifier").Base<AHitModifier>().Factory();
}

} // namespace Cogfront
