/*
 * Enters the rewards module and its types into a type registry, after the currency module it
 * builds on. A repeat call on the same registry stops at the module entry the first one left.
 */
#include "rewards/RewardsModule.h"

#include "currency/CurrencyModule.h"
#include "platform/reflection/RebootRegistry.h"
#include "platform/reflection/TypeRegistry.h"
#include "rewards/claiming/ClaimInterfaceTypes.h"
#include "rewards/core/RewardCoreTypes.h"
#include "rewards/currency/CurrencyRewardTypes.h"
#include "rewards/displays/RewardDisplayTypes.h"
#include "rewards/divider/DividerTypes.h"
#include "rewards/generators/GeneratorTypes.h"

namespace Vesk::Rewards
{

void RegisterRewardsModule(Engine::TypeRegistry& types, Engine::RebootRegistry& reboots)
{
    Vesk::CurrencySystem::RegisterCurrencyModule(types, reboots);
    // The name looked up has to match the first field of the entry added below, or the guard no
    // longer finds it and a second call registers everything again.
    if (types.FindModule("rewards") != nullptr)
        return;
    types.AddModule(Engine::ModuleInfo{"rewards",
                                       "Vesk.Rewards",
                                       false,
                                       {"Engine.Platform", "Vesk.Core", "Vesk.Utils", "Vesk.Data", "Vesk.View",
                                        "Vesk.Progression", "Vesk.UI", "Vesk.Presentation", "Vesk.CurrencySystem"}});
    RegisterClaimInterfaceTypes(types);
    RegisterRewardCoreTypes(types);
    CurrencyRewards::RegisterCurrencyRewardTypes(types);
    Display::RegisterRewardDisplayTypes(types);
    RegisterDividerTypes(types);
    Generators::RegisterGeneratorTypes(types);
}

} // namespace Vesk::Rewards
