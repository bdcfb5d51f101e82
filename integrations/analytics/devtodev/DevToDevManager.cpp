/*
 * Runs the DevToDev start as one step of the game's loading. LoadRoutine checks the authored
 * config, builds the SDK configuration, starts the SDK and waits frame by frame until the
 * completion callback sets a flag or the deadline passes. A missing config, a blank id or a silent
 * SDK is logged and the routine still ends normally, so loading goes on. The user id is asked for
 * only after that wait.
 */
#include "integrations/analytics/devtodev/DevToDevManager.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <memory>

#include "core/globalmanager/AGame.h"
#include "core/logging/Debug.h"
#include "core/version/GameVersion.h"
#include "meta/api/IQuarnUserIDProvider.h"
#include "platform/analytics/DevToDevSdk.h"
#include "platform/assets/AssetLoadContext.h"
#include "platform/runtime/Time.h"
#include "platform/tasks/FrameWaits.h"

namespace Vesk::Analytics
{

namespace
{

bool IsBlankDevToDevId(const std::string& id)
{
    // all_of is true for an empty range, so "" counts as blank just like "   ". The unsigned char
    // parameter matters because std::isspace is undefined for negative char values.
    return std::all_of(id.begin(), id.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

} // namespace

void DevToDevConfig::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    context.Read(fields, "_AndroidAppID", m_AndroidAppID);
    context.Read(fields, "_IOSAppID", m_IOSAppID);
    context.Read(fields, "_WebGLAppID", m_WebGLAppID);
}

void DevToDevManager::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    context.ReadReference(fields, "_Config", m_Config);
}

Engine::Task<> DevToDevManager::LoadRoutine(Loader::LoadProgressCallback progress)
{
    static_cast<void>(progress);
    using Core::GlobalManager::AGame;
    if (!m_Config)
    {
        Debug::LogError("DevToDevConfig is not set!", this);
        co_return;
    }
    const std::string appId = m_Config->AppID();
    if (IsBlankDevToDevId(appId))
    {
        Debug::LogError("DevToDev App id is invalid!", this);
        co_return;
    }

    Engine::DevToDevAnalyticsConfiguration configuration;
    configuration.LogLevel = Engine::DevToDevLogLevel::No;
    configuration.CurrentLevel = 1;
    const Engine::Ptr<AGame> game = AGame::HasInstance() ? AGame::Instance() : nullptr;
    // Without a game or a game version, ApplicationVersion keeps its default.
    if (game && game->GameVersion())
        configuration.ApplicationVersion = game->GameVersion()->GetString(3);
    configuration.TrackingAvailability = true;

    // The SDK may report on another thread: only a flag crosses, and the main thread reads it once a frame.
    auto started = std::make_shared<std::atomic<bool>>(false);
    Engine::IDevToDevSdk& sdk = Engine::DevToDevSdk::Current();
    // Set before Initialize, which may report before it returns. The lambda shares ownership of
    // the flag, so a report after the timeout still writes to a live object.
    sdk.SetInitializationCompleteCallback([started] { started->store(true); });
    sdk.Initialize(appId, configuration);
    if (!started->load())
    {
        const double deadline = Engine::Time::unscaledTimeAsDouble() + _StartTimeoutSeconds;
        while (!started->load() && Engine::Time::unscaledTimeAsDouble() < deadline)
            co_await Engine::Tasks::NextFrame();
        if (!started->load())
            Debug::LogErrorFormat(this, "DevToDev did not report its start within {0} s; loading goes on",
                                  _StartTimeoutSeconds);
    }

    // The provider may be registered long after this routine ends. The weak pointer doesn't keep
    // the manager alive, and once the manager is gone no id is sent.
    std::weak_ptr<Engine::Object> weak = shared_from_this();
    AGame::WhenService<Cogfront::IQuarnUserIDProvider>()->Then(AGame::ServiceCallback<Cogfront::IQuarnUserIDProvider>(
        [weak](Engine::Ptr<Cogfront::IQuarnUserIDProvider> provider) {
            if (!weak.expired() && provider)
                Engine::DevToDevSdk::Current().SetUserId(provider->GetQuarnUserID());
        }));
}

} // namespace Vesk::Analytics
