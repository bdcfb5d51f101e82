#pragma once

#include "core/loader/ALoadableServiceManager.h"

namespace Vesk::GooglePlay::PerformanceTuner
{

/// The frame-pacing tuner's service; the tuner is not part of this game, so its load completes at once.
class PerformanceTunerManager : public Loader::ALoadableServiceManager<PerformanceTunerManager>
{
protected:
    Engine::Task<> LoadRoutine(Loader::LoadProgressCallback progress) override;
};

} // namespace Vesk::GooglePlay::PerformanceTuner
