/*
 * Holds callbacks until the window manager reports a close that leaves no window open, then waits
 * one more frame before running them. RegisterCallback subscribes, OnWindowEvent drops the
 * subscription and starts a coroutine on the game's root object, and AfterOneFrame either runs the
 * callbacks or subscribes again if a window has opened meanwhile. Cancel can come at either stage,
 * so it undoes both the subscription and the coroutine.
 */
#include "meta/tutorials/WaitForAllWindowsClosed.h"

#include "core/globalmanager/AGame.h"
#include "core/logging/Debug.h"
#include "core/logging/LogHeader.h"
#include "platform/assets/AssetLoadContext.h"
#include "platform/scene/MonoBehaviour.h"
#include "view/windows/WindowDetail.h"
#include "view/windows/WindowManager.h"

namespace Cogfront::Entities::Tutorial::Scripts
{

using Vesk::Core::LogHeader;
using Vesk::Core::GlobalManager::AGame;

void WaitForAllWindowsClosed::RegisterCallback(Callback callback)
{
    Engine::Ptr<Vesk::View::WindowManager> windows;
    if (!AGame::TryGetService(windows))
    {
        // Without a window manager no window can be open: waiting would never end.
        VDEBUG_LOG_ERROR(LogHeader::For<WaitForAllWindowsClosed>() + "WindowManager not found");
        if (callback)
            callback();
        return;
    }
    // Without the skip option, an empty screen does not complete the wait: a window must first
    // open and then close.
    if (m_SkipIfNoWindowsOpened && !AnyWindowOpen(windows))
    {
        if (callback)
            callback();
        return;
    }
    // Several callbacks can wait together under one subscription, since Subscribe does nothing
    // when already registered.
    _callbacks.push_back(std::move(callback));
    Subscribe(windows);
}

void WaitForAllWindowsClosed::Cancel()
{
    _callbacks.clear();
    Unsubscribe();
    StopFrameRoutine();
}

void WaitForAllWindowsClosed::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    ATutorialWaitUntil::ReadFields(fields, context);
    context.Read(fields, "_SkipIfNoWindowsOpened", m_SkipIfNoWindowsOpened);
}

WaitForAllWindowsClosed::WindowListener WaitForAllWindowsClosed::Listener()
{
    // Adding and removing both build their delegate here, so the two are bound to the same object
    // and method.
    return WindowListener::BindWeak(SharedAs<WaitForAllWindowsClosed>(), &WaitForAllWindowsClosed::OnWindowEvent);
}

void WaitForAllWindowsClosed::Subscribe(const Engine::Ptr<Vesk::View::WindowManager>& windows)
{
    if (_isRegistered)
        return;
    _isRegistered = true;
    _listenedManager = windows;
    windows->WindowEventSignal().AddListener(Listener());
}

void WaitForAllWindowsClosed::Unsubscribe()
{
    if (!_isRegistered)
        return;
    _isRegistered = false;
    // If the manager is already gone there is nothing to leave, and only the registration state is
    // reset.
    if (const Engine::Ptr<Vesk::View::WindowManager> windows = _listenedManager.lock())
        windows->WindowEventSignal().RemoveListener(Listener());
    _listenedManager.reset();
}

void WaitForAllWindowsClosed::OnWindowEvent(Vesk::View::WindowEventType type,
                                            Engine::Ptr<Vesk::View::WindowDetail> detail)
{
    static_cast<void>(detail);
    if (type != Vesk::View::WindowEventType::Closing && type != Vesk::View::WindowEventType::Closed &&
        type != Vesk::View::WindowEventType::AllClosed)
        return;
    const Engine::Ptr<Vesk::View::WindowManager> windows = _listenedManager.lock();
    // Closing one of two windows ends here with the subscription intact, and the close of the
    // second gets past.
    if (AnyWindowOpen(windows))
        return;
    // Dropped before the frame's wait so that further close events in that frame do not start
    // another routine. AfterOneFrame checks the windows again.
    Unsubscribe();
    const Engine::Ptr<AGame> root = AGame::Instance();
    if (!Engine::IsAlive(root))
    {
        // With no root object to run a coroutine, the check happens at once, without the extra
        // frame.
        AfterOneFrame();
        return;
    }
    StopFrameRoutine();
    _routineHost = root;
    Engine::Ptr<Engine::Coroutine> started = root->StartCoroutine(WaitOneFrame(SharedAs<WaitForAllWindowsClosed>()));
    // Kept only while running: a routine that had already finished would have passed through
    // AfterOneFrame, which clears these fields.
    if (started != nullptr && started->IsRunning())
        _frameRoutine = std::move(started);
}

void WaitForAllWindowsClosed::AfterOneFrame()
{
    _frameRoutine.reset();
    _routineHost.reset();
    Engine::Ptr<Vesk::View::WindowManager> windows;
    // The service is looked up again because Unsubscribe has already reset the manager listened
    // to.
    AGame::TryGetService(windows);
    if (AnyWindowOpen(windows))
    {
        Subscribe(windows);
        return;
    }
    // A callback registered during the waited frame has subscribed anew. That subscription ends
    // here, and its callback runs with the others.
    Unsubscribe();
    // Taken out first: a callback that registers again is kept for the next close.
    std::vector<Callback> callbacks = std::move(_callbacks);
    _callbacks.clear();
    for (Callback& callback : callbacks)
        if (callback)
            callback();
}

void WaitForAllWindowsClosed::StopFrameRoutine()
{
    if (const Engine::Ptr<Engine::MonoBehaviour> host = _routineHost.lock();
        _frameRoutine != nullptr && Engine::IsAlive(host))
        host->StopCoroutine(_frameRoutine);
    _frameRoutine.reset();
    _routineHost.reset();
}

bool WaitForAllWindowsClosed::AnyWindowOpen(const Engine::Ptr<Vesk::View::WindowManager>& windows)
{
    return windows != nullptr && !windows->OpenWindows().empty();
}

// Takes a weak reference so that the suspended coroutine does not keep the wait alive. If the wait
// is gone after the yield, nothing runs.
Engine::IEnumerator WaitForAllWindowsClosed::WaitOneFrame(Engine::Weak<WaitForAllWindowsClosed> wait)
{
    co_yield nullptr;
    if (const Engine::Ptr<WaitForAllWindowsClosed> held = wait.lock())
        held->AfterOneFrame();
}

} // namespace Cogfront::Entities::Tutorial::Scripts
