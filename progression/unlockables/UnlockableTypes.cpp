/*
 * Describes the requirement types and the unlocker to the type registry, interface first, so that
 * each requirement base is registered before the types that name it.
 */
#include "progression/unlockables/UnlockableTypes.h"

#include "platform/reflection/TypeBuilder.h"
#include "progression/unlockables/ABoolRequirement.h"
#include "progression/unlockables/AIntRequirement.h"
#include "progression/unlockables/BaseUnlocker.h"

namespace Vesk::Unlockables
{

void RegisterUnlockableTypes(Engine::TypeRegistry& registry)
{
    registry.Register<IRequirement>("Vesk.Unlockables.IRequirement")
        .AsInterface()
        .Interface<Vesk::Conditions::ICondition>();
    registry.Register<ARequirement>("Vesk.Unlockables.ARequirement")
        .Interface<IRequirement>()
        .Interface<Engine::IAssetFieldReader>()
        .Abstract();
    registry.Register<ABoolRequirement>("Vesk.Unlockables.ABoolRequirement").Base<ARequirement>().Abstract();
    // Names ARequirement as its base because the template class between them is not registered
    // here.
    registry.Register<AIntRequirement>("Vesk.Unlockables.AIntRequirement").Base<ARequirement>().Abstract();
    // The one type here with a factory; concrete requirements register their own.
    registry.Register<BaseUnlocker>("Vesk.Unlockables.BaseUnlocker").Interface<Engine::IAssetFieldReader>().Factory();
}

} // namespace Vesk::Unlockables
