#pragma once

#include "core/services/AServiceManager.h"
#include "platform/object/Object.h"
#include "platform/pooling/Pool.h"

namespace Cogfront
{

/// The service holding the scene's authored hint-message pool.
class Pools : public Vesk::Core::AServiceManager<Pools>
{
public:
    /// The hint-message pool (a scene reference, bound in code).
    Engine::Weak<Engine::Pool> m_HintMessagesPool;

    /// The hint-message pool of the registered service; null without one.
    static Engine::Ptr<Engine::Pool> HintMessages();
};

} // namespace Cogfront
