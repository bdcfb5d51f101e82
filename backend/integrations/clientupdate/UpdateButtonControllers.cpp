/*
 * Drives buttons that mirror the manager's in-place download, and a condition that reports it. A
 * button starts idle, receives the manager once the service is available, and joins at whatever
 * state the manager is in. The started signal begins a per-frame progress loop and subscribes to
 * the downloaded signal, which makes the button interactable. The manager is held weakly and its
 * state is read back at each step.
 */
#include "backend/integrations/clientupdate/UpdateButtonControllers.h"

#include <algorithm>
#include <cmath>

#include "core/globalmanager/AGame.h"
#include "core/logging/Debug.h"
#include "platform/diagnostics/Exceptions.h"
#include "platform/tasks/FrameWaits.h"

namespace Vesk::ClientUpdate
{

using Vesk::Core::GlobalManager::AGame;

namespace
{

// These texts are the state names given to m_DownloadInProgressToggle, so they must match the
// states set up on it. The final return covers a value outside the enum.
const char* UpdateStateName(UpdateState state)
{
    switch (state)
    {
    case UpdateState::None:
        return "None";
    case UpdateState::Downloading:
        return "Downloading";
    case UpdateState::AwaitingInstall:
        return "AwaitingInstall";
    }
    return "None";
}

} // namespace

void AUpdateButtonController::Awake()
{
    View::AViewBehaviour::Awake();
    // The service may be registered later than this button wakes, so the manager arrives through a
    // callback. It is bound weakly so that a pending request does not keep the button alive.
    AGame::OnServiceWeak<ClientUpdateManager>(AGame::ServiceCallback<ClientUpdateManager>::BindWeak(
        SharedAs<AUpdateButtonController>(), &AUpdateButtonController::SetUpManager));
    if (Engine::IsAlive(m_Button))
    {
        // The button stays disabled until HandleUpdateDownloaded finds an update awaiting
        // installation.
        m_Button->SetInteractable(false);
        m_Button->onClick().AddListener(
            Engine::Button::ButtonClickedEvent::Callback::Bind(this, &AUpdateButtonController::OnButtonClicked));
    }
    ApplyUpdateState(UpdateState::None);
}

void AUpdateButtonController::OnDestroy()
{
    View::AViewBehaviour::OnDestroy();
    if (const auto manager = _clientUpdateManager.lock(); manager && AGame::IsServiceRegistered<ClientUpdateManager>())
    {
        manager->UpdateStartedSignal().RemoveListener(
            Engine::Signal<>::Callback::Bind(this, &AUpdateButtonController::HandleUpdateStarted));
        manager->UpdateDownloadedSignal().RemoveListener(
            Engine::Signal<>::Callback::Bind(this, &AUpdateButtonController::HandleUpdateDownloaded));
    }
    if (Engine::IsAlive(m_Button))
        m_Button->onClick().RemoveListener(
            Engine::Button::ButtonClickedEvent::Callback::Bind(this, &AUpdateButtonController::OnButtonClicked));
}

void AUpdateButtonController::SetUpManager(Engine::Ptr<ClientUpdateManager> manager)
{
    _clientUpdateManager = manager;
    if (!manager)
        return;
    // A button can appear in the middle of a download, after the started signal has been raised.
    // Waiting for the signal is right only in None; in the other states the matching handler is
    // called directly.
    switch (manager->UpdateState())
    {
    case UpdateState::None:
        manager->UpdateStartedSignal().AddListener(
            Engine::Signal<>::Callback::Bind(this, &AUpdateButtonController::HandleUpdateStarted));
        return;
    case UpdateState::Downloading:
        HandleUpdateStarted();
        return;
    case UpdateState::AwaitingInstall:
        HandleUpdateDownloaded();
        return;
    }
    // Each known state returns above, so only a value outside the enum gets here.
    throw Engine::ArgumentOutOfRangeException("Specified argument was out of the range of valid values.",
                                              "UpdateState");
}

void AUpdateButtonController::HandleUpdateStarted()
{
    ApplyUpdateState(UpdateState::Downloading);
    // The downloaded signal is subscribed to here, not in SetUpManager, so a button that joins
    // during a download gets it too.
    if (const auto manager = _clientUpdateManager.lock())
        manager->UpdateDownloadedSignal().AddListener(
            Engine::Signal<>::Callback::Bind(this, &AUpdateButtonController::HandleUpdateDownloaded));
    // The task is not awaited: the routine runs on its own and ends itself when the download or
    // the button does.
    static_cast<void>(ProgressRoutine());
}

Engine::Task<> AUpdateButtonController::ProgressRoutine()
{
    // Keeps the memory valid between frames. It does not stop the button from being destroyed,
    // which is why the loop also tests IsAlive.
    Engine::Ptr<Engine::Object> self = shared_from_this();
    while (true)
    {
        const auto manager = _clientUpdateManager.lock();
        // Tested before progress is drawn, so once the state has moved to AwaitingInstall the loop
        // leaves without overwriting the full fill set by HandleUpdateDownloaded.
        if (!manager || manager->UpdateState() != UpdateState::Downloading || !Engine::IsAlive(self))
            co_return;
        UpdateDownloadProgress(manager->UpdateProgress());
        Engine::Task<> frame = Engine::Tasks::NextFrame();
        co_await frame;
    }
}

void AUpdateButtonController::HandleUpdateDownloaded()
{
    const auto manager = _clientUpdateManager.lock();
    // Trusts the manager's state over the signal: if the manager is gone or has moved on, the
    // button goes back to its idle look.
    if (manager && manager->UpdateState() == UpdateState::AwaitingInstall)
    {
        if (Engine::IsAlive(m_Button))
            m_Button->SetInteractable(true);
        ApplyUpdateState(UpdateState::AwaitingInstall);
        // The loop may have last drawn a smaller value, such as 0.97, so the fill is completed
        // here.
        UpdateDownloadProgress(1.0f);
        return;
    }
    ApplyUpdateState(UpdateState::None);
}

void AUpdateButtonController::OnButtonClicked()
{
    if (_clientUpdateManager.expired())
    {
        Engine::Ptr<ClientUpdateManager> manager;
        if (AGame::TryGetService(manager))
            _clientUpdateManager = manager;
    }
}

void AUpdateButtonController::ApplyUpdateState(UpdateState state)
{
    if (Engine::IsAlive(m_DownloadInProgressToggle))
        m_DownloadInProgressToggle->ApplyState(std::string(UpdateStateName(state)));
}

void RadialUpdateButtonController::UpdateDownloadProgress(float progress)
{
    if (!Engine::IsAlive(m_FillImage))
        return;
    // NaN is handled first because clamp's comparisons are false for it and would let it through.
    // Otherwise 1.2 becomes 1 and -0.1 becomes 0.
    m_FillImage->SetFillAmount(std::isnan(progress) ? 0.0f : std::clamp(progress, 0.0f, 1.0f));
}

// Looks the service up on each call, so the answer follows a later registration without any
// subscription.
bool UpdateInProgressCondition::GetValue()
{
    Engine::Ptr<ClientUpdateManager> manager;
    if (!AGame::TryGetService(manager))
    {
        VDEBUG_LOG_WARNING("[UpdateInProgressCondition] The client update service is not registered yet: no update "
                           "is in progress.");
        return false;
    }
    return manager->IsUpdateInProgress();
}

} // namespace Vesk::ClientUpdate
