/*
 * Enters the hazard components in the type registry under their full names, each with its base and
 * a factory.
 */
#include "gameplay/hazards/HazardTypes.h"

#include "gameplay/hazards/BarrelController.h"
#include "gameplay/hazards/BeamVisualController.h"
#include "gameplay/hazards/BombController.h"
#include "gameplay/hazards/ConveyorBelt.h"
#include "gameplay/hazards/DamageAreaEffect.h"
#include "platform/reflection/TypeBuilder.h"

namespace Cogfront
{

void RegisterHazardTypes(Engine::TypeRegistry& types)
{
    types.Register<BarrelController>("Cogfront.BarrelController").Base<ABattleEntity>().Factory();
    types.Register<BombController>("Cogfront.BombController").Base<ABattleEntity>().Factory();
    types.Register<DamageAreaEffect>("Cogfront.DamageAreaEffect").Base<ABattleEntity>().Factory();
    // The base is the damage area, not ABattleEntity: each entry names its type's direct base
    // class.
    types.Register<LightningAreaEffect>("Cogfront.LightningAreaEffect").Base<DamageAreaEffect>().Factory();
    types.Register<WaterBombAreaEffect>("Cogfront.WaterBombAreaEffect").Base<DamageAreaEffect>().Factory();
    // This type and the belt implement IAssetFieldReader themselves, beside MonoBehaviour, so the
    // interface is named here; the battle entities override the ReadFields of their base.
    types.Register<BeamVisualController>("Cogfront.BeamVisualController")
        .Base<Engine::MonoBehaviour>()
        .Interface<Engine::IAssetFieldReader>()
        .Factory();
    types.Register<ConveyorBelt>("Cogfront.ConveyorBelt")
        .Base<Engine::MonoBehaviour>()
        .Interface<Engine::IAssetFieldReader>()
        .Factory();
}

} // namespace Cogfront
