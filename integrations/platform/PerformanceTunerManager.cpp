/*
 * Completes the service's load at once, without waiting on anything or reporting progress.
 */
#include "integrations/platform/PerformanceTunerManager.h"

namespace Vesk::GooglePlay::PerformanceTuner
{

Engine::Task<> PerformanceTunerManager::LoadRoutine(Loader::LoadProgressCallback progress)
{
    static_cast<void>(progress);
    co_return;
}

} // namespace Vesk::GooglePlay::PerformanceTuner
