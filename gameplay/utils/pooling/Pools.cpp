/*
 * Answers the hint-message pool through the registered service.
 */
#include "gameplay/utils/pooling/Pools.h"

namespace Cogfront
{

Engine::Ptr<Engine::Pool> Pools::HintMessages()
{
    const Engine::Ptr<Pools> pools = Vesk::Core::GlobalManager::AGame::Service<Pools>();
    // The reference is weak, so an unbound or expired one gives null too.
    return pools ? pools->m_HintMessagesPool.lock() : nullptr;
}

} // namespace Cogfront
