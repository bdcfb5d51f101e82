/*
 * Registers the three claiming interfaces under their full reflected names, the claimer with
 * IService as its parent interface.
 */
#include "rewards/claiming/ClaimInterfaceTypes.h"

#include <string>

#include "platform/reflection/TypeBuilder.h"
#include "rewards/claiming/IGlobalRewardClaimer.h"

namespace Vesk::Rewards
{

void RegisterClaimInterfaceTypes(Engine::TypeRegistry& types)
{
    // Shared prefix: the first name comes out as Vesk.Rewards.Interface.IClaimMetaData.
    const std::string interfaces = "Vesk.Rewards.Interface.";
    types.Register<Interface::IClaimMetaData>(interfaces + "IClaimMetaData").AsInterface();
    types.Register<Interface::IClaimWindowContext>(interfaces + "IClaimWindowContext").AsInterface();
    types.Register<Interface::IGlobalRewardClaimer>(interfaces + "IGlobalRewardClaimer")
        .AsInterface()
        .Interface<Core::IService>();
}

} // namespace Vesk::Rewards
