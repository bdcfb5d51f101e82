/*
 * Enters the backend module and its types in a type registry, after the purchasing module that it
 * depends on. A lookup by module name keeps a repeated call from adding the backend's part twice.
 */
#include "backend/BackendModule.h"

#include "backend/authentication/AuthenticationTypes.h"
#include "backend/cloudcode/CloudCodeTypes.h"
#include "backend/cloudsave/CloudSaveTypes.h"
#include "backend/common/GameServicesCommonTypes.h"
#include "backend/leaderboards/LeaderboardsTypes.h"
#include "backend/networking/NetworkingTypes.h"
#include "backend/remotedata/RemoteDataTypes.h"
#include "liveops/purchasing/LiveopsPurchasingModule.h"
#include "platform/reflection/RebootRegistry.h"
#include "platform/reflection/TypeRegistry.h"

namespace Vesk::Backend
{

void RegisterBackendModule(Engine::TypeRegistry& types, Engine::RebootRegistry& reboots)
{
    // Stands before the check below, so it runs on every call and must itself cope with being
    // repeated.
    Vesk::LiveOps::Purchasing::RegisterLiveopsPurchasingModule(types, reboots);
    // Only the type registry is consulted: a later call with the same one and another reboot
    // registry adds none of the backend's entries to the latter.
    if (types.FindModule("backend") != nullptr)
        return;
    // The first name must stay equal to the one looked up above, or the check would never find the
    // module.
    types.AddModule(Engine::ModuleInfo{"backend",
                                       "Vesk.Backend",
                                       false,
                                       {"Engine.Platform", "Vesk.Core", "Vesk.Utils", "Vesk.Data", "Vesk.View",
                                        "Vesk.Progression", "Vesk.UI", "Vesk.Presentation", "Vesk.CurrencySystem",
                                        "Vesk.Rewards", "Cogfront", "Vesk.Adverts", "Vesk.Purchasing"}});
    Vesk::GameServices::Authentication::RegisterAuthenticationTypes(types, reboots);
    Vesk::GameServices::CloudCode::RegisterCloudCodeTypes(types);
    Vesk::GameServices::CloudSave::RegisterCloudSaveTypes(types);
    Vesk::GameServices::RegisterGameServicesCommonTypes(types);
    Vesk::GameServices::Leaderboards::RegisterLeaderboardsTypes(types);
    Vesk::Networking::RegisterNetworkingTypes(types);
    Vesk::RemoteData::RegisterRemoteDataTypes(types);
}

} // namespace Vesk::Backend
