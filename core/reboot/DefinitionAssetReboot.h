#pragma once

#include <vector>

#include "platform/object/Object.h"
#include "platform/tasks/FrameWaits.h"
#include "platform/tasks/Task.h"

namespace Vesk::Core::GlobalManager::Reboot
{

/// Restarts the run-time state of definition assets during a soft reboot: `end` on each asset, one frame, then
/// `start` on each asset of the same set. The callables receive the asset (`TAsset&`), so a class can pass
/// lambdas that reach its own protected hooks. An error fails the task (the reboot logs it and goes on).
template <class TAsset, class End, class Start>
Engine::Task<void> RestartDefinitionAssets(std::vector<Engine::Ptr<TAsset>> assets, End end, Start start)
{
    for (const Engine::Ptr<TAsset>& asset : assets)
        end(*asset);
    co_await Engine::Tasks::NextFrame();
    for (const Engine::Ptr<TAsset>& asset : assets)
        start(*asset);
}

} // namespace Vesk::Core::GlobalManager::Reboot
