/*
 * Enters two component types in the registry under string names, each tied to a base type and a
 * factory; the card names AViewBehaviour, not its direct C++ base template.
 */
#include "gameplay/upgrades/UpgradeTypes.h"

#include "gameplay/upgrades/UnitUpgradeCardDisplay.h"
#include "gameplay/upgrades/UpgradesScreenController.h"
#include "platform/reflection/TypeBuilder.h"

namespace Cogfront
{

void RegisterUpgradeTypes(Engine::TypeRegistry& types)
{
    types.Register<UnitUpgradeCardDisplay>("Cogfront.UnitUpgradeCardDisplay")
        .Base<Vesk::View::AViewBehaviour>()
        .Factory();
    types.Register<UpgradesScreenController>("Cogfront.UpgradesScreenController").Base<ScreenController>().Factory();
}

} // namespace Cogfront
