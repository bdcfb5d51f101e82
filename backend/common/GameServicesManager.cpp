/*
 * Brings the backend client up during loading and tells the rest of the game how that went.
 * LoadRoutine runs LoadingTask, which first stays in CheckInternetConnectivity until a network is
 * reachable, then initialises the SDK, and after a failure waits in DisplayError before the load
 * may end. The outcome is kept in _initializeState, written by LoadingTask alone, and reaches
 * waiting callers when ResolvePromise dispatches it. Once loaded, the manager registers a view
 * under IGameServicesManager that refers back to it weakly.
 */
#include "backend/common/GameServicesManager.h"

#include <functional>
#include <string>
#include <utility>

#include "backend/api/INetworkConnectivityManager.h"
#include "core/globalmanager/AGame.h"
#include "core/logging/Debug.h"
#include "platform/assets/AssetLoadContext.h"
#include "platform/backend/GameServicesSdk.h"
#include "platform/backend/RequestFailedException.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/Time.h"
#include "platform/tasks/FrameWaits.h"
#include "view/windows/WindowDefinition.h"
#include "view/windows/WindowManager.h"

namespace Vesk::GameServices
{

using Vesk::Core::GlobalManager::AGame;

namespace
{

// The manager's outcome as the lower modules read it.
class GameServicesManagerView final : public Engine::Object, public IGameServicesManager
{
public:
    explicit GameServicesManagerView(Engine::Weak<GameServicesManager> manager) : _manager(std::move(manager)) {}

    State InitializeState() const override
    {
        // The view does not keep the manager alive, so once the manager is gone this answers
        // Uninitialized, even after a successful start.
        const auto manager = _manager.lock();
        return manager ? manager->InitializeState() : State::Uninitialized;
    }
    Engine::Promise<State>& InitializeResultPromise() override
    {
        // The returned reference points into the manager, so callers should attach their callback
        // at once and not keep the reference beyond the manager's life.
        if (const auto manager = _manager.lock())
            return manager->InitializeResultPromise();
        return _orphan;
    }

private:
    Engine::Weak<GameServicesManager> _manager;
    // Answered once the manager is gone: never resolved.
    Engine::Promise<State> _orphan;
};

} // namespace

void GameServicesManager::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    context.Read(fields, "_DisableTelemetry", m_DisableTelemetry);
    context.ReadReference(fields, "_ErrorWindowDefinition", m_ErrorWindowDefinition);
}

Engine::Promise<GameServicesManager::State>& GameServicesManager::InitializeResultPromise()
{
    // ResolvePromise skips a promise that was not made yet, so an outcome reached before the first
    // call here is delivered by the check below.
    if (!_initializeResultPromise)
        _initializeResultPromise = std::make_unique<Engine::Promise<State>>();
    // While the error window of a failed start is still open, the state is already
    // FailedToInitialize, so a call made then resolves the promise without waiting for the window
    // to close.
    if (_initializeState != State::Uninitialized)
        ResolvePromise();
    return *_initializeResultPromise;
}

void GameServicesManager::ResolvePromise()
{
    // A promise resolves once; later resolutions change nothing.
    if (_initializeResultPromise)
        _initializeResultPromise->Dispatch(_initializeState);
}

void GameServicesManager::PopulateDependencies(DependencySet& dependencies)
{
    ALoadableServiceManager::PopulateDependencies(dependencies);
    // LoadRoutine looks up this service, and DisplayError looks up the window manager named next.
    dependencies.insert(typeid(Vesk::Networking::INetworkConnectivityManager));
    dependencies.insert(typeid(Vesk::View::WindowManager));
}

void GameServicesManager::OnLoaded()
{
    ALoadableServiceManager::OnLoaded();
    // Kept across calls, so that OnDestroy withdraws the same object that was registered.
    if (!_view)
        _view = std::make_shared<GameServicesManagerView>(SharedAs<GameServicesManager>());
    AGame::RegisterService<IGameServicesManager>(_view);
}

void GameServicesManager::OnDestroy()
{
    // There is no view if the manager is destroyed before OnLoaded ran.
    if (_view)
        AGame::UnregisterService<IGameServicesManager>(_view);
    ALoadableServiceManager::OnDestroy();
}

Engine::Task<> GameServicesManager::LoadRoutine(Vesk::Loader::LoadProgressCallback progress)
{
    static_cast<void>(progress);
    // A reference held in the coroutine's frame keeps the manager alive across the co_await, even
    // if its owner lets go meanwhile. The other coroutines here do the same.
    Engine::Ptr<Engine::Object> self = shared_from_this();
    const auto connectivity = AGame::Service<Vesk::Networking::INetworkConnectivityManager>();
    // Only logged: the wait for a network is in LoadingTask, which asks Application and not this
    // service.
    if (!connectivity || !connectivity->IsConnected())
        VDEBUG_LOG_ERROR("[GameServicesManager] No internet connection.");
    co_await LoadingTask();
}

Engine::Task<> GameServicesManager::CheckInternetConnectivity()
{
    Engine::Ptr<Engine::Object> self = shared_from_this();
    // There is no limit of attempts: an offline load stays in this loop until the network is back.
    while (Engine::Application::internetReachability() == Engine::NetworkReachability::NotReachable)
    {
        const double started = Engine::Time::unscaledTimeAsDouble();
        co_await DisplayError(
            std::make_shared<Common::GSError>("No Internet Connection! Turn mobile data on or Wi-Fi and check again."),
            3.0f);
        // Without a window DisplayError ends at once: the checks keep their pace of real time all the same.
        const double elapsed = Engine::Time::unscaledTimeAsDouble() - started;
        // If DisplayError returns at once, elapsed is near 0 and the wait is about 3 s; if the
        // player closed the window after 5 s, the next check follows immediately.
        if (elapsed < OFFLINE_CHECK_SECONDS)
            co_await Engine::Tasks::Delay(OFFLINE_CHECK_SECONDS - elapsed, true);
    }
}

Engine::Task<> GameServicesManager::LoadingTask()
{
    Engine::Ptr<Engine::Object> self = shared_from_this();
    co_await CheckInternetConnectivity();
    // Carried out of the handler because C++ allows no co_await inside a catch block, and the
    // failure path has to await DisplayError.
    std::exception_ptr failure;
    try
    {
        Engine::GameServices::InitializationOptions options;
        if (m_DisableTelemetry)
            options.SetOption(Engine::GameServices::InitializationOptions::TelemetryDisabledKey, "true");
        options.SetEnvironmentName(PRODUCTION_ENVIRONMENT_NAME);
        co_await Engine::GameServices::GameServicesSdk::Current().InitializeAsync(std::move(options));
        // Set before ResolvePromise, which dispatches whatever the state is at that moment.
        _initializeState = State::Initialized;
        ResolvePromise();
    }
    catch (...)
    {
        failure = std::current_exception();
    }
    if (failure)
    {
        VDEBUG_LOG_ERROR("[GameServicesManager] failed. Read exception below.\n" + Common::GSExceptionMessage(failure));
        _initializeState = State::FailedToInitialize;
        std::shared_ptr<Common::GSError> error;
        try
        {
            // Rethrown only to sort by type: a request failure keeps its exception in the error
            // object, anything else is reduced to its message text.
            std::rethrow_exception(failure);
        }
        catch (const Engine::GameServices::RequestFailedException&)
        {
            error = std::make_shared<Common::GSRequestFailedError>(failure);
        }
        catch (...)
        {
            error = std::make_shared<Common::GSError>(Common::GSExceptionMessage(failure));
        }
        // With a duration of 0, closing the window is enough to go on.
        co_await DisplayError(std::move(error), 0.0f);
    }
    // After a failure this is where waiting callers are told, once the window is closed. After a
    // success it repeats the dispatch above without effect.
    ResolvePromise();
}

Engine::Task<> GameServicesManager::DisplayError(std::shared_ptr<Common::GSError> error, float waitDuration)
{
    Engine::Ptr<Engine::Object> self = shared_from_this();
    VDEBUG_LOG_ERROR("[GS] GS error: " + (error ? error->ErrorMessage() : std::string()));
    const auto windows = AGame::Service<Vesk::View::WindowManager>();
    // Checked after the logging, so the error is in the log even when no window can be shown.
    if (!m_ErrorWindowDefinition || !windows)
        co_return;
    // Shared with the window's callback, which can then set the flag safely whether or not this
    // coroutine is still running.
    auto closed = std::make_shared<bool>(false);
    const auto window =
        windows->OpenWindowOnRoot(m_ErrorWindowDefinition, Engine::Any(std::make_shared<GSErrorWindowContext>(error)),
                                  [closed](const Vesk::View::WindowReturnData&) { *closed = true; });
    if (!window)
        co_return;
    // Both conditions must hold: with a duration of 3, a window closed after 1 s completes at 3 s,
    // and one closed after 5 s completes at 5 s.
    const double opened = Engine::Time::timeAsDouble();
    // Named, not a temporary of the co_await: GCC 12 destroys such a temporary's captures twice.
    std::function<bool()> closedAndWaited = [closed, opened, waitDuration] {
        return *closed && Engine::Time::timeAsDouble() - opened >= waitDuration;
    };
    co_await Engine::Tasks::WaitUntil(std::move(closedAndWaited));
}

} // namespace Vesk::GameServices
