/*
 * Lists the services the cloud-code manager depends on as type indices, the backend start-up first
 * and authentication second, an order the tests compare exactly.
 */
#include "backend/cloudcode/CloudCodeManager.h"

#include <vector>

#include "backend/authentication/AuthenticationManager.h"
#include "backend/common/GameServicesManager.h"

namespace Vesk::GameServices::CloudCode
{

Engine::Seq<std::type_index> CloudCodeManager::GetDependencies()
{
    return Engine::Seq<std::type_index>::FromVector(
        std::vector<std::type_index>{typeid(GameServicesManager), typeid(Authentication::AuthenticationManager)});
}

} // namespace Vesk::GameServices::CloudCode
