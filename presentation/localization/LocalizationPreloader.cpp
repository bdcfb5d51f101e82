#include "presentation/localization/LocalizationPreloader.h"

#include "core/logging/Debug.h"
#include "platform/assets/AssetLoadContext.h"
#include "platform/diagnostics/Exceptions.h"
#include "platform/tasks/FrameWaits.h"
#include "presentation/AuthoredEnum.h"

namespace Vesk::Localization
{

void LocalizationPreloader::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    constexpr auto last = Engine::PreloadBehavior::PreloadAllLocales;
    Presentation::AuthoredEnum::ReadUpTo(fields, "_WebGLPreloadBehavior", last, m_WebGLPreloadBehavior, context);
    Presentation::AuthoredEnum::ReadUpTo(fields, "_MobilePreloadBehavior", last, m_MobilePreloadBehavior, context);
}

Engine::Task<> LocalizationPreloader::Load(Loader::LoadProgressCallback progress)
{
    Engine::LocalizationService::SetPreloadBehavior(m_MobilePreloadBehavior);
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
        VDEBUG_LOG_ERROR("Localization initialization failed! See exception below.");
        VDEBUG_LOG_ERROR(Engine::DescribeException(operation->operationException()));
    }
}

} // namespace Vesk::Localization
