#pragma once

#include "core/globalmanager/AGame.h"
#include "core/globalmanager/IUpdateHandler.h"
#include "platform/object/Object.h"

namespace Cogfront
{

/// Counts the frames the root object's frame routine runs, and says so once it starts.
class FrameHeartbeat final : public Engine::Object, public Vesk::Core::GlobalManager::IUpdateHandler
{
public:
    /// A heartbeat on the current root object and on every later one (a soft reboot makes a new root with empty
    /// handler lists), once per root. Later roots get it only while the heartbeat is alive.
    static Engine::Ptr<FrameHeartbeat> InstallOnEveryRoot();

    /// Logs the first call, counts every call.
    void OnUpdate() override;
    /// Frames counted so far.
    int Frames() const { return _frames; }

private:
    // Adds this heartbeat to the current root unless that root has it already.
    void JoinCurrentRoot();

    int _frames = 0;
    Engine::Weak<Vesk::Core::GlobalManager::AGame> _root;
};

} // namespace Cogfront
