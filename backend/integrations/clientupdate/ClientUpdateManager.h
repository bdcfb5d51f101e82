#pragma once

#include <functional>
#include <utility>

#include "core/loader/ALoadableServiceManager.h"
#include "core/version/GameVersion.h"
#include "core/version/Version.h"
#include "core/version/VersionFormat.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/signals/Signal.h"

namespace Vesk::ExternalLinks
{
class AExternalLink;
} // namespace Vesk::ExternalLinks

namespace Vesk::View
{
class WindowDefinition;
} // namespace Vesk::View

namespace Vesk::ClientUpdate
{

class ClientUpdateRule;

/// The context of the update window: the running, required and recommended versions and what its update button
/// does.
class ClientUpdateContext
{
public:
    ClientUpdateContext(Core::Versions::Version currentVersion, Core::Versions::Version requiredVersion,
                        Core::Versions::Version recommendedVersion, std::function<void()> updateCallback)
        : _CurrentVersion(currentVersion), _RequiredVersion(requiredVersion), _RecommendedVersion(recommendedVersion),
          _updateCallback(std::move(updateCallback))
    {
    }

    const Core::Versions::Version& CurrentVersion() const { return _CurrentVersion; }
    const Core::Versions::Version& RequiredVersion() const { return _RequiredVersion; }
    const Core::Versions::Version& RecommendedVersion() const { return _RecommendedVersion; }
    const std::function<void()>& UpdateCallback() const { return _updateCallback; }

private:
    Core::Versions::Version _CurrentVersion;
    Core::Versions::Version _RequiredVersion;
    Core::Versions::Version _RecommendedVersion;
    std::function<void()> _updateCallback;
};

/// Where an in-place update download stands.
enum class UpdateState
{
    None = 0,
    Downloading = 1,
    AwaitingInstall = 2,
};

/// The client update check while the game loads: below the required version the update window opens and loading
/// stays behind it; below the recommended one the window opens once and loading goes on when it closes. Also the
/// model of an in-place update download, which nothing drives here (the state stays None).
class ClientUpdateManager : public Loader::ALoadableServiceManager<ClientUpdateManager>,
                            public Engine::IAssetFieldReader
{
public:
    static constexpr const char* DISABLE_VERSION_CHECK_PREFS_KEY = "ClientUpdate.DisableVersionCheck";

    Engine::Ptr<Core::Versions::GameVersion> m_GameVersion;
    Engine::Ptr<ClientUpdateRule> m_ClientUpdateRules;
    Engine::Ptr<ExternalLinks::AExternalLink> m_StoreLink;
    Engine::Ptr<View::WindowDefinition> m_PopupWindow;
    Core::Versions::VersionFormat m_LogVersionFormat;

    /// The preference "ClientUpdate.DisableVersionCheck" (default 1: on); the check reads neither switch.
    static bool DisableVersionCheck();
    static void SetDisableVersionCheck(bool disable);
    static bool IgnoreVersionCheck() { return false; }

    /// Whether the check has let loading go on.
    bool LoadingCompleted() const { return _loadingCompleted; }
    ClientUpdate::UpdateState UpdateState() const { return _updateState; }
    float UpdateProgress() const { return _updateProgress; }
    /// Downloading or awaiting installation.
    bool IsUpdateInProgress() const;
    /// Raised once the state has become Downloading, and AwaitingInstall.
    Engine::Signal<>& UpdateStartedSignal() { return _updateStartedSignal; }
    Engine::Signal<>& UpdateDownloadedSignal() { return _updateDownloadedSignal; }

    /// Reads "_GameVersion", "_ClientUpdateRules", "_StoreLink", "_PopupWindow" and "_LogVersionFormat".
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

protected:
    Engine::Task<> LoadRoutine(Loader::LoadProgressCallback progress) override;
    /// The base's and the window manager.
    void PopulateDependencies(DependencySet& dependencies) override;
    /// For an in-place update flow: moves the state (and raises the matching signal).
    void SetUpdateState(ClientUpdate::UpdateState state, float progress);

private:
    bool _loadingCompleted = false;
    ClientUpdate::UpdateState _updateState = ClientUpdate::UpdateState::None;
    float _updateProgress = 0.0f;
    Engine::Signal<> _updateStartedSignal;
    Engine::Signal<> _updateDownloadedSignal;
};

} // namespace Vesk::ClientUpdate
