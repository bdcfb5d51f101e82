/*
 * Implements the link steps that change the screen or open a window, keeping each step's task
 * pending until the view reports the change. Execute passes an owning pointer to the step and the
 * link data to a free coroutine, which asks the step's virtual methods for the target and its
 * parameters or context. A signal listener then resolves a completion source that the coroutine
 * awaits, so an action's next step starts after the change. The screen step awaits its manager,
 * while the window step fails at once without one.
 */
#include "integrations/deeplinking/DeepLinkViewSubActions.h"

#include <memory>

#include "core/globalmanager/AGame.h"
#include "platform/assets/AssetLoadContext.h"
#include "platform/diagnostics/Exceptions.h"
#include "platform/tasks/TaskCompletionSource.h"
#include "view/screens/ScreenDefinition.h"
#include "view/screens/ScreenManager.h"
#include "view/windows/WindowDefinition.h"
#include "view/windows/WindowDetail.h"
#include "view/windows/WindowManager.h"

namespace Vesk::DeepLinking::View
{

using Core::GlobalManager::AGame;

namespace
{

Engine::Task<> RunScreenStep(Engine::Ptr<AScreenDeepLinkSubAction> step, DeepLinkData data)
{
    Engine::Task<Engine::Ptr<Vesk::View::ScreenManager>> wait = AGame::WaitForService<Vesk::View::ScreenManager>();
    const Engine::Ptr<Vesk::View::ScreenManager> screens = co_await wait;
    Engine::TaskCompletionSource<void> changed;
    Engine::Task<> changedTask = changed.Task();
    // One report ends the step: the listener removes itself through the shared slot it sits in.
    auto listener = std::make_shared<Engine::Signal<Engine::Ptr<Vesk::View::IScreenDefinition>>::Callback>();
    // The lambda holds only weak pointers. A strong one to the slot would make the callback own
    // itself and never be freed; a strong one to the manager would let the manager's own signal
    // keep it alive.
    std::weak_ptr<Vesk::View::ScreenManager> weakScreens = screens;
    *listener = Engine::Signal<Engine::Ptr<Vesk::View::IScreenDefinition>>::Callback(
        [changed, weakScreens,
         weakListener = std::weak_ptr(listener)](Engine::Ptr<Vesk::View::IScreenDefinition>) mutable {
            if (const auto owner = weakListener.lock(); owner != nullptr)
                if (const auto manager = weakScreens.lock())
                    manager->OnScreenChangedSignal().RemoveListener(*owner);
            changed.TrySetResult();
        });
    // Subscribing comes before ChangeScreen, so a report raised inside that call is caught;
    // otherwise the wait at the end could miss it and stay pending.
    screens->OnScreenChangedSignal().AddListener(*listener);
    std::vector<Engine::Any> parameters;
    step->PopulateParams(data, parameters);
    // The parameters travel as one Any holding the whole vector, so two added parameters still go
    // out as a single value.
    if (!screens->ChangeScreen(step->GetScreen(data), {Engine::Any(parameters)}))
    {
        // The listener has to come off before the throw. The exception frees the shared slot,
        // after which the listener could no longer lock it to remove itself and would stay
        // subscribed.
        screens->OnScreenChangedSignal().RemoveListener(*listener);
        throw Engine::InvalidOperationException("[DeepLink] The screen change was refused");
    }
    co_await changedTask;
}

Engine::Task<> RunWindowStep(Engine::Ptr<AWindowDeepLinkSubAction> step, DeepLinkData data)
{
    const auto windows = AGame::Service<Vesk::View::WindowManager>();
    if (windows == nullptr)
        throw Engine::InvalidOperationException("[DeepLink] No window manager to open the window");
    const Engine::Ptr<Vesk::View::WindowDetail> window =
        windows->OpenWindowOnRoot(step->GetWindow(data), step->ResolveWindowContext(data));
    if (window == nullptr)
        throw Engine::InvalidOperationException("[DeepLink] The window could not be opened");
    // A window that is no longer opening when the call returns ends the step here, since waiting
    // for a signal it may already have raised could last forever.
    if (window->CurrentState() != Vesk::View::WindowDetail::State::Opening)
        co_return;
    Engine::TaskCompletionSource<void> opened;
    Engine::Task<> openedTask = opened.Task();
    // The listener captures a copy of the completion source and not the window, whose own signal
    // holds it.
    window->OnOpened().AddListener(Engine::Signal<Engine::Ptr<Vesk::View::WindowDetail>>::Callback(
        [opened](Engine::Ptr<Vesk::View::WindowDetail>) mutable { opened.TrySetResult(); }));
    co_await openedTask;
}

} // namespace

Engine::Task<> AScreenDeepLinkSubAction::Execute(DeepLinkData data)
{
    return RunScreenStep(SharedAs<AScreenDeepLinkSubAction>(), std::move(data));
}

// With nothing added, RunScreenStep still passes on an empty vector.
void AScreenDeepLinkSubAction::PopulateParams(const DeepLinkData&, std::vector<Engine::Any>&) {}

void ScreenDeepLinkSubAction::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    context.ReadReference(fields, "_Screen", m_Screen);
}

Engine::Task<> AWindowDeepLinkSubAction::Execute(DeepLinkData data)
{
    return RunWindowStep(SharedAs<AWindowDeepLinkSubAction>(), std::move(data));
}

// RunWindowStep hands this empty value to OpenWindowOnRoot, so a step that does not override it
// passes nothing from the link to its window.
Engine::Any AWindowDeepLinkSubAction::ResolveWindowContext(const DeepLinkData&) { return {}; }

void WindowDeepLinkSubAction::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    context.ReadReference(fields, "_Window", m_Window);
}

} // namespace Vesk::DeepLinking::View
