#pragma once

#include <cstdint>
#include <optional>

#include "core/loader/controller/BaseLoaderController.h"

namespace Cogfront::Entities::Global::Scripts
{

/// The game's loader in the first scene: counts the application opens and records the played version once the
/// setup has loaded, then forces 60 frames a second, reports the load time and starts in-app purchasing.
class LoaderController : public Vesk::Loader::BaseLoaderController
{
public:
    /// The frame rate every start runs at.
    static constexpr int32_t TARGET_FPS = 60;

    /// The load time in whole milliseconds, toward zero and saturated to 32 bits; 0 without one (or not a number).
    static int32_t LoadingTimeOf(const std::optional<float>& loadTime);

protected:
    /// Nothing: the game's start-up does not mark the crash reports as loading.
    Engine::Task<> OnLoadStarting() override;
    /// Counts the open (the first one told as such) and records the running version.
    Engine::Task<> OnLoadEnding() override;
    /// 60 frames a second, the load time told, purchasing started (or once its service registers).
    void OnLoadCompleted() override;
};

} // namespace Cogfront::Entities::Global::Scripts
