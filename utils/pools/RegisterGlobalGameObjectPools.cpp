/*
 * Puts one ObjectPools service into AGame at start if none is registered, then destroys itself
 * either way, since its work is done.
 */
#include "utils/pools/RegisterGlobalGameObjectPools.h"

#include "core/globalmanager/AGame.h"
#include "platform/scene/Lifetime.h"
#include "utils/pools/ObjectPools.h"

namespace Vesk::Utils::Pools
{

void RegisterGlobalGameObjectPools::Start()
{
    using Core::GlobalManager::AGame;
    if (!AGame::IsServiceRegistered<ObjectPools>())
        AGame::RegisterService<ObjectPools>(Engine::MakeObject<ObjectPools>());
    Engine::Destroy(this);
}

} // namespace Vesk::Utils::Pools
