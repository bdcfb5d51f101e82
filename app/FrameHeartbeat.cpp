#include "app/FrameHeartbeat.h"

#include "core/logging/Debug.h"

namespace Cogfront
{

void FrameHeartbeat::OnUpdate()
{
    if (_frames++ == 0)
        VDEBUG_LOG("[Cogfront] Frame routine running");
}

} // namespace Cogfront
