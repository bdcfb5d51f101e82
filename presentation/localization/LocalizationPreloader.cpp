#include "presentation/localization/LocalizationPreloader.h"

#include "platform/diagnostics/Exceptions.h"
#include "platform/diagnostics/Log.h"
#include "platform/tasks/FrameWaits.h"

namespace Vesk::Localization
{

Engine::Task<> LocalizationPreloader::Load(Loader::LoadProgressCallback progress)
{
    Engine::LocalizationService::SetPreloadBehavior(_MobilePreloadBehavior);
    Engine::LocalizationService::SetInitializeSynchronously(false);
    const Engine::Ptr<Engine::LocalizationInitializationOperation> operation =
        Engine::LocalizationService::InitializationOperation();
    while (!operation->isDone())
    {
        co_await Engine::Tasks::NextFrame();
        if (progress)
            progress(operation->percentComplete());
    }
    if (operation->status() == Engine::AsyncOperationStatus::Failed)
    {
        ENGINE_LOG_ERROR("Localization initialization failed! See exception below.");
        ENGINE_LOG_ERROR(Engine::DescribeException(operation->operationException()));
    }
}

} // namespace Vesk::Localization
