/*
 * Enters the gear actions in the type registry by name, with their bases and interfaces. The
 * concrete actions get a factory, while the power factor base is marked abstract and gets none.
 * The links are written by hand, so a change of a class's base must be repeated here.
 */
#include "gameplay/gearactions/GearActionTypes.h"

#include "gameplay/gearactions/BoostSourceRotationAction.h"
#include "gameplay/gearactions/SpawnGearActions.h"
#include "gameplay/gearactions/SpawnProjectileGearAction.h"
#include "platform/assets/AssetLoadContext.h"
#include "platform/reflection/TypeBuilder.h"

namespace Cogfront
{

void RegisterGearActionTypes(Engine::TypeRegistry& types)
{
    types.Register<APowerFactorGearAction>("Cogfront.APowerFactorGearAction")
        .Base<AGearAction>()
        .Interface<IPowerFactorVariableOwner>()
        .Interface<Vesk::Modifiers::IModifierReceiver>()
        .Abstract();
    // Names the plain action base because, like the boost action below, this class has no power
    // factor; the other three spawn actions do.
    types.Register<SpawnUnitGearAction>("Cogfront.SpawnUnitGearAction").Base<AGearAction>().Factory();
    types.Register<SpawnEntityGearAction>("Cogfront.SpawnEntityGearAction").Base<APowerFactorGearAction>().Factory();
    types.Register<SpawnTemplateGearAction>("Cogfront.SpawnTemplateGearAction")
        .Base<APowerFactorGearAction>()
        .Factory();
    types.Register<SpawnProjectileGearAction>("Cogfront.SpawnProjectileGearAction")
        .Base<APowerFactorGearAction>()
        .Factory();
    types.Register<BoostSourceRotationAction>("Cogfront.BoostSourceRotationAction").Base<AGearAction>().Factory();
}

} // namespace Cogfront
