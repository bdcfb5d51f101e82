#pragma once

#include "core/globalmanager/IUpdateHandler.h"
#include "platform/object/Object.h"

namespace Cogfront
{

/// Counts the frames the root object's frame routine runs, and says so once it starts.
class FrameHeartbeat final : public Engine::Object, public Vesk::Core::GlobalManager::IUpdateHandler
{
public:
    /// Logs the first call, counts every call.
    void OnUpdate() override;
    /// Frames counted so far.
    int Frames() const { return _frames; }

private:
    int _frames = 0;
};

} // namespace Cogfront
