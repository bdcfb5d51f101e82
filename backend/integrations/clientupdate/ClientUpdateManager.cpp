/*
 * Checks the running version against the authored rule while the game loads, and holds the model
 * of an in-place download. LoadRoutine copies the versions, packs them with a store callback into
 * a ClientUpdateContext and hands that to the popup window. Below the required version it never
 * completes; below the recommended one it waits for the window to close. The download side is
 * separate: SetUpdateState stores state and progress and raises the signals that update buttons
 * listen to.
 */
#include "backend/integrations/clientupdate/ClientUpdateManager.h"

#include <memory>
#include <string>

#include "backend/integrations/clientupdate/ClientUpdateRule.h"
#include "core/globalmanager/AGame.h"
#include "core/logging/Debug.h"
#include "integrations/links/AExternalLink.h"
#include "platform/assets/AssetLoadContext.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/tasks/FrameWaits.h"
#include "view/windows/WindowDefinition.h"
#include "view/windows/WindowDetail.h"
#include "view/windows/WindowManager.h"

namespace Vesk::ClientUpdate
{

using Vesk::Core::GlobalManager::AGame;
using Vesk::Core::Versions::Version;

bool ClientUpdateManager::DisableVersionCheck()
{
    // A missing key reads as 1, so the switch is on until something stores 0; a stored value other
    // than 0 also counts as on.
    return Engine::PreferenceStore::Global()->GetInt(DISABLE_VERSION_CHECK_PREFS_KEY, 1) != 0;
}

void ClientUpdateManager::SetDisableVersionCheck(bool disable)
{
    Engine::PreferenceStore::Global()->SetInt(DISABLE_VERSION_CHECK_PREFS_KEY, disable ? 1 : 0);
}

bool ClientUpdateManager::IsUpdateInProgress() const
{
    return _updateState == ClientUpdate::UpdateState::Downloading ||
           _updateState == ClientUpdate::UpdateState::AwaitingInstall;
}

void ClientUpdateManager::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    context.ReadReference(fields, "_GameVersion", m_GameVersion);
    context.ReadReference(fields, "_ClientUpdateRules", m_ClientUpdateRules);
    context.ReadReference(fields, "_StoreLink", m_StoreLink);
    context.ReadReference(fields, "_PopupWindow", m_PopupWindow);
    // The locals start from the current format, so a part that the reads leave untouched keeps its
    // value. The format is then rebuilt as a whole from the three parts.
    context.ReadObject(fields, "_LogVersionFormat", [this, &context](const Engine::Json& object) {
        int32_t depth = m_LogVersionFormat.Depth();
        std::string prefix = m_LogVersionFormat.Prefix();
        std::string zeros = m_LogVersionFormat.LeadingZeros();
        context.ReadNonNegative(object, "_Depth", depth);
        context.Read(object, "_Prefix", prefix);
        context.Read(object, "_LeadingZeros", zeros);
        m_LogVersionFormat = Core::Versions::VersionFormat(depth, prefix, zeros);
    });
}

void ClientUpdateManager::PopulateDependencies(DependencySet& dependencies)
{
    ALoadableServiceManager::PopulateDependencies(dependencies);
    // LoadRoutine fetches the window manager as a service to open the popup, so it is declared as
    // a dependency of this loadable.
    dependencies.insert(typeid(View::WindowManager));
}

void ClientUpdateManager::SetUpdateState(ClientUpdate::UpdateState state, float progress)
{
    // Progress is stored before the test for an unchanged state, so repeated calls can report it
    // without raising the signal again. Downloading at 0.2 and then Downloading at 0.6 dispatches
    // once and leaves 0.6.
    _updateProgress = progress;
    if (_updateState == state)
        return;
    // The new state must be in place before the dispatch, because listeners read it back:
    // AUpdateButtonController::HandleUpdateDownloaded falls back to its idle look unless it finds
    // AwaitingInstall. A move to None raises no signal.
    _updateState = state;
    if (state == ClientUpdate::UpdateState::Downloading)
        _updateStartedSignal.Dispatch();
    else if (state == ClientUpdate::UpdateState::AwaitingInstall)
        _updateDownloadedSignal.Dispatch();
}

Engine::Task<> ClientUpdateManager::LoadRoutine(Loader::LoadProgressCallback progress)
{
    static_cast<void>(progress);
    // Held in the coroutine frame so that this object outlives the waits below; the routine writes
    // a member after they end.
    Engine::Ptr<Engine::Object> self = shared_from_this();
    // Without both assets there is nothing to compare, so the check logs an error and lets loading
    // go on instead of blocking it.
    if (!Engine::IsAlive(m_GameVersion) || !Engine::IsAlive(m_ClientUpdateRules))
    {
        VDEBUG_LOG_ERROR("[Client Version Update] No game version or update rules: the version is not checked.");
        _loadingCompleted = true;
        co_return;
    }
    // The versions are copies taken once. A rule that changes while the routine waits does not
    // affect this run.
    const Version current = m_GameVersion->Version();
    const Version required = m_ClientUpdateRules->RequiredVersion();
    const Version recommended = m_ClientUpdateRules->RecommendedVersion();
    const std::string requiredText = required.GetString(m_LogVersionFormat);
    const std::string recommendedText = recommended.GetString(m_LogVersionFormat);

    const Engine::Ptr<View::WindowManager> windows = AGame::Service<View::WindowManager>();
    // The callback travels with the context into the window, so it holds the link weakly and looks
    // it up again at each click instead of keeping it alive.
    const Engine::Weak<ExternalLinks::AExternalLink> storeLink = m_StoreLink;
    const auto context = std::make_shared<ClientUpdateContext>(current, required, recommended, [storeLink] {
        if (const auto link = storeLink.lock(); Engine::IsAlive(link))
            link->Open();
        else
            VDEBUG_LOG_ERROR("[Client Version Update] No store link to open.");
    });
    // Captures the two locals by reference, which holds only while this routine's frame exists, so
    // the lambda must not be stored or passed on. It returns null when there is no window manager.
    const auto open = [this, &windows, &context]() -> Engine::Ptr<View::WindowDetail> {
        if (!windows)
        {
            VDEBUG_LOG_ERROR("[Client Version Update] No window manager: the update window cannot open.");
            return nullptr;
        }
        return windows->OpenWindowOnRoot(m_PopupWindow, Engine::Any(context));
    };

    if (current < required)
    {
        VDEBUG_LOG_WARNING("[Client Version Update] Required: " + requiredText);
        static_cast<void>(open());
        // The running version does not change: loading stays here, behind the window.
        std::function<bool()> updated = [current, required] { return !(current < required); };
        Engine::Task<> wait = Engine::Tasks::WaitUntil(updated);
        co_await wait;
    }
    // Reached only when the running version is at least the required one. A recommended version at
    // or below the required one therefore never opens a window.
    if (current < recommended)
    {
        VDEBUG_LOG_WARNING("[Client Version Update] Recommended: " + recommendedText);
        // When no window opened there is nothing to wait for, and loading goes on. The window's
        // return data is dropped, so ignoring and updating both let loading continue.
        if (const Engine::Ptr<View::WindowDetail> window = open())
        {
            Engine::Task<View::WindowReturnData> closing = window->WaitForClosing();
            co_await closing;
        }
    }
    _loadingCompleted = true;
}

} // namespace Vesk::ClientUpdate
