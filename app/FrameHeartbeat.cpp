#include "app/FrameHeartbeat.h"

#include "core/logging/Debug.h"
#include "core/logging/LogHeader.h"

namespace Cogfront
{

using Vesk::Core::GlobalManager::AGame;

Engine::Ptr<FrameHeartbeat> FrameHeartbeat::InstallOnEveryRoot()
{
    auto heartbeat = Engine::MakeObject<FrameHeartbeat>();
    heartbeat->JoinCurrentRoot();
    // Weak: the booting signal lives for the process, the heartbeat only as long as its owner keeps it.
    AGame::GameBootingStarted().AddListener(
        Engine::Signal<>::Callback([weak = Engine::Weak<FrameHeartbeat>(heartbeat)] {
            if (Engine::Ptr<FrameHeartbeat> alive = weak.lock())
                alive->JoinCurrentRoot();
        }));
    return heartbeat;
}

void FrameHeartbeat::JoinCurrentRoot()
{
    if (!AGame::HasInstance())
        return;
    Engine::Ptr<AGame> root = AGame::Instance();
    if (_root.lock() == root)
        return;
    _root = root;
    AGame::AddUpdateHandler(SharedAs<FrameHeartbeat>());
}

void FrameHeartbeat::OnUpdate()
{
    if (_frames++ == 0)
        VDEBUG_LOG(Vesk::Core::LogHeader::Make("Cogfront") + "Frame routine running");
}

} // namespace Cogfront
