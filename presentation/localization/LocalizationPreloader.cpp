/*
 * Runs the localization service's start-up as a coroutine. Load hands the service the behaviour
 * read by ReadFields, requests the initialization operation, polls it once a frame and looks at
 * its status at the end.
 */
#include "presentation/localization/LocalizationPreloader.h"

#include "core/logging/Debug.h"
#include "platform/assets/AssetLoadContext.h"
#include "platform/diagnostics/Exceptions.h"
#include "platform/tasks/FrameWaits.h"

namespace Vesk::Localization
{

void LocalizationPreloader::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    context.Read(fields, "_WebGLPreloadBehavior", m_WebGLPreloadBehavior,
                 Engine::AssetLoadContext::OutOfRange::FailsAsset);
    context.Read(fields, "_MobilePreloadBehavior", m_MobilePreloadBehavior,
                 Engine::AssetLoadContext::OutOfRange::FailsAsset);
}

Engine::Task<> LocalizationPreloader::Load(Loader::LoadProgressCallback progress)
{
    // Both settings are made before the operation is requested, so they are in place for the
    // start-up it stands for.
    Engine::LocalizationService::SetPreloadBehavior(m_MobilePreloadBehavior);
    Engine::LocalizationService::SetInitializeSynchronously(false);
    const Engine::Ptr<Engine::LocalizationInitializationOperation> operation =
        Engine::LocalizationService::InitializationOperation();
    // An operation that is already done skips the loop, so the callback may never be called.
    while (!operation->isDone())
    {
        co_await Engine::Tasks::NextFrame();
        if (progress)
            progress(operation->percentComplete());
    }
    // The status is judged only once the operation is done.
    if (operation->status() == Engine::AsyncOperationStatus::Failed)
    {
        VDEBUG_LOG_ERROR("Localization initialization failed! See exception below.");
        VDEBUG_LOG_ERROR(Engine::DescribeException(operation->operationException()));
    }
}

} // namespace Vesk::Localization
