#pragma once

#include <memory>

#include "backend/api/IGameServicesManager.h"
#include "backend/common/GSResponse.h"
#include "core/loader/ALoadableServiceManager.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/signals/Promise.h"
#include "platform/tasks/Task.h"

namespace Vesk::View
{
class WindowDefinition;
} // namespace Vesk::View

namespace Vesk::GameServices
{

/// The context the backend error window is opened with.
class GSErrorWindowContext
{
public:
    explicit GSErrorWindowContext(std::shared_ptr<Common::GSError> error) : _error(std::move(error)) {}
    const std::shared_ptr<Common::GSError>& Error() const { return _error; }

private:
    std::shared_ptr<Common::GSError> _error;
};

/// Initialises the backend client once per start-up, after the network, and hands the outcome to every caller
/// through InitializeResultPromise; shows backend errors in the error window. Registers under its own type and,
/// through a view of its outcome, under IGameServicesManager once loaded.
class GameServicesManager : public Vesk::Loader::ALoadableServiceManager<GameServicesManager>,
                            public Engine::IAssetFieldReader
{
public:
    using State = IGameServicesManager::State;
    static constexpr const char* PRODUCTION_ENVIRONMENT_NAME = "production";
    /// Real seconds between two offline checks at the least, also when no error window can be shown.
    static constexpr double OFFLINE_CHECK_SECONDS = 3.0;

    bool m_DisableTelemetry = false;
    /// The window DisplayError opens; may be left unset.
    Engine::Ptr<Vesk::View::WindowDefinition> m_ErrorWindowDefinition;

    State InitializeState() const { return _initializeState; }
    /// Made on first use; read once the outcome is known, it is resolved with it at once.
    Engine::Promise<State>& InitializeResultPromise();

    /// Logs the error and shows it in the error window; completes once the window is closed and `waitDuration`
    /// seconds of game time have passed since it opened (at once without a window).
    Engine::Task<> DisplayError(std::shared_ptr<Common::GSError> error, float waitDuration);

    /// Reads "_DisableTelemetry", "_ErrorWindowDefinition".
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

protected:
    Engine::Task<> LoadRoutine(Vesk::Loader::LoadProgressCallback progress) override;
    /// The base's dependencies, the connectivity service and the window manager.
    void PopulateDependencies(DependencySet& dependencies) override;
    void OnLoaded() override;
    void OnDestroy() override;

private:
    Engine::Task<> LoadingTask();
    Engine::Task<> CheckInternetConnectivity();
    void ResolvePromise();

    State _initializeState = State::Uninitialized;
    std::unique_ptr<Engine::Promise<State>> _initializeResultPromise;
    Engine::Ptr<IGameServicesManager> _view;
};

} // namespace Vesk::GameServices
