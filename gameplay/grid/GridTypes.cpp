/*
 * Registers the grid's components, asset data and placement strategies with the type registry,
 * each under its full "Cogfront." name. Each entry states a base class or interface and ends with
 * Factory for a concrete type or Abstract for one that only serves as a base. A base declared in
 * this list comes before the types that name it, so a new type belongs below its own base.
 */
#include "gameplay/grid/GridTypes.h"

#include "gameplay/grid/ASlotController.h"
#include "gameplay/grid/CheatSlot.h"
#include "gameplay/grid/GearPlacementStrategies.h"
#include "gameplay/grid/GridController.h"
#include "gameplay/grid/GridSlotController.h"
#include "gameplay/grid/LevelGridConfig.h"
#include "gameplay/grid/PreviewSlot.h"
#include "gameplay/grid/ShopSlotController.h"
#include "platform/reflection/TypeBuilder.h"
#include "platform/scene/MonoBehaviour.h"

namespace Cogfront
{

void RegisterGridTypes(Engine::TypeRegistry& types)
{
    types.Register<GridController>("Cogfront.GridController").Base<Engine::MonoBehaviour>().Factory();
    types.Register<ASlotController>("Cogfront.ASlotController").Base<Engine::MonoBehaviour>().Abstract();
    types.Register<GridSlotController>("Cogfront.GridSlotController").Base<ASlotController>().Factory();
    types.Register<ShopSlotController>("Cogfront.ShopSlotController").Base<ASlotController>().Factory();
    types.Register<PreviewSlot>("Cogfront.PreviewSlot").Base<ASlotController>().Factory();
    // A cheat tile is a plain component: its base is MonoBehaviour, so code that handles
    // ASlotController does not cover it.
    types.Register<CheatSlot>("Cogfront.CheatSlot").Base<Engine::MonoBehaviour>().Factory();

    // From here on the types are data read from assets, not scene components, so they expose
    // IAssetFieldReader.
    types.Register<PredefinedGridEntry>("Cogfront.PredefinedGridEntry")
        .Interface<Engine::IAssetFieldReader>()
        .Factory();
    // Names only its base; the field reader interface comes with PredefinedGridEntry.
    types.Register<RandomPredefinedGridEntry>("Cogfront.RandomPredefinedGridEntry")
        .Base<PredefinedGridEntry>()
        .Factory();
    types.Register<LevelGridConfig>("Cogfront.LevelGridConfig").Interface<Engine::IAssetFieldReader>().Factory();

    types.Register<ABaseGearPlacementStrategy>("Cogfront.ABaseGearPlacementStrategy")
        .Interface<Engine::IAssetFieldReader>()
        .Abstract();
    types.Register<AGearPlacementStrategy>("Cogfront.AGearPlacementStrategy")
        .Base<ABaseGearPlacementStrategy>()
        .Abstract();
    types.Register<FixedBaseGearPlacementStrategy>("Cogfront.FixedBaseGearPlacementStrategy")
        .Base<AGearPlacementStrategy>()
        .Factory();
    types.Register<RandomGearPlacementStrategy>("Cogfront.RandomGearPlacementStrategy")
        .Base<AGearPlacementStrategy>()
        .Factory();
    types.Register<NonBorderGearPlacementStrategy>("Cogfront.NonBorderGearPlacementStrategy")
        .Base<AGearPlacementStrategy>()
        .Factory();
    types.Register<NextToSourceGearPlacementStrategy>("Cogfront.NextToSourceGearPlacementStrategy")
        .Base<AGearPlacementStrategy>()
        .Factory();
    // Derives from the root strategy directly, beside AGearPlacementStrategy and not below it.
    types.Register<CompoundGearPlacementStrategy>("Cogfront.CompoundGearPlacementStrategy")
        .Base<ABaseGearPlacementStrategy>()
        .Factory();
}

} // namespace Cogfront
