/*
 * Opens, animates and closes windows, keeping the live ones in _openWindows and the hidden views
 * in _pool for reuse. OpenWindowOnRoot takes a view, prepares its controller and ends in
 * CompleteOpening; the close calls go through BeginClosing to CompleteClosing, which puts the view
 * in the pool. While an animation is still running, FinishAnimation awaits it and then calls the
 * completing step. Hooks and listeners may close a window in the middle of these steps, so the
 * record's state is read again after they ran. Awake makes the layers and the click blocker, which
 * the other methods reach through weak pointers.
 */
#include "view/windows/WindowManager.h"

#include <algorithm>

#include "core/extensions/RectTransformExtensions.h"
#include "core/logging/Debug.h"
#include "core/logging/LogHeader.h"
#include "platform/assets/AssetLoadContext.h"
#include "platform/diagnostics/CallbackGuard.h"
#include "platform/diagnostics/Exceptions.h"
#include "platform/render/Camera.h"
#include "platform/scene/Lifetime.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "view/views/EventBehaviour.h"
#include "view/views/ParentViewBehaviour.h"
#include "view/windows/BaseWindowController.h"
#include "view/windows/CachedRenderTextures.h"
#include "view/windows/animation/AWindowAnimationController.h"

namespace Vesk::View
{

using Vesk::View::Window::Animation::AWindowAnimationController;

namespace
{

const std::string& Header() { return Vesk::Core::LogHeader::For<WindowManager>(); }

// Null means there is nothing to animate: the view is gone or has no animation controller. Callers
// then complete the step at once.
Engine::Ptr<AWindowAnimationController> AnimationOf(const Engine::Ptr<Engine::GameObject>& instance)
{
    if (!Engine::IsAlive(instance))
        return nullptr;
    Engine::Ptr<AWindowAnimationController> animation = instance->GetComponent<AWindowAnimationController>();
    return Engine::IsAlive(animation) ? animation : nullptr;
}

std::string NameOf(const Engine::Ptr<WindowDetail>& window)
{
    return window->Definition() ? window->Definition()->ID() : std::string("NULL");
}

} // namespace

// Turns an exception into a return value, so the caller can first put the window in order and then
// decide about rethrowing. The error is logged here in either case.
template <class F> std::exception_ptr WindowManager::RunInWindow(const Engine::Ptr<WindowDetail>& window, F&& step)
{
    try
    {
        std::forward<F>(step)();
        return nullptr;
    }
    catch (...)
    {
        std::exception_ptr error = std::current_exception();
        LogWindowError(window, error);
        return error;
    }
}

Engine::Ptr<WindowDetail> WindowManager::OpenWindowOnRoot(Engine::Ptr<WindowDefinition> windowDefinition,
                                                          Engine::Any context, WindowDetail::ClosedCallback onClosed,
                                                          WindowDetail::OpenedCallback onOpened)
{
    if (!windowDefinition)
    {
        VDEBUG_LOG_ERROR(Header() + "OpenWindow - parameter windowDefinition is null!");
        return nullptr;
    }
    if (!windowDefinition->Prefab())
    {
        VDEBUG_LOG_ERROR(Header() + "OpenWindow - windowDefinition '" + windowDefinition->UniqueID() +
                         "' has no prefab!");
        return nullptr;
    }
    // Taken before the record exists, so a failure here leaves nothing in _openWindows to undo and
    // calls neither callback.
    Engine::Ptr<Engine::GameObject> instance = TakeInstance(windowDefinition);
    if (!instance)
        return nullptr; // the engine logged why the template could not be made

    Engine::Ptr<WindowManager> self = SharedAs<WindowManager>();
    Engine::Ptr<BaseWindowController> controller = instance->GetComponent<BaseWindowController>();
    auto window = Engine::MakeObject<WindowDetail>(windowDefinition, std::move(context), std::move(onClosed),
                                                   std::move(onOpened));
    // The record joins the stack before any controller hook runs, so a hook already finds its
    // window in OpenedWindows. UpdateFocus comes last because it needs both the stack entry and
    // the final sibling position to place the click blocker.
    window->MarkOpening(instance, controller);
    _openWindows.push_back(window);
    instance->transform()->SetAsLastSibling();
    instance->SetActive(true);
    UpdateFocus();

    if (controller)
    {
        controller->_detail = window;
        controller->_manager = self;
        // While this flag is set, BeginClosing only notes the request and its return data. Without
        // it, a controller closing itself from PrepareToOpenWindow would have its view pooled
        // while that method is still running.
        window->_preparing = true;
        std::exception_ptr error = RunInWindow(window, [&] { controller->PrepareToOpenWindow(window->Context()); });
        // Must be cleared before the BeginClosing below, which would otherwise just note the
        // request again and return.
        window->_preparing = false;
        // The caller gets null on this path, but the normal closing steps still run, so onClosed
        // receives its data: an empty result after an exception, or the data given with the close
        // request. The onOpened callback is dropped.
        if (error || window->_closeRequested)
        {
            // It never showed: it ends at once, and whoever waits for its closing is told.
            BeginClosing(window, error ? WindowReturnData{} : window->_requestedReturnData, true);
            if (error && m_RethrowExceptions)
                std::rethrow_exception(error);
            return nullptr;
        }
        RethrowIfConfigured(RunInWindow(window, [&] { controller->OnWindowOpening(); }));
    }
    Raise(WindowEventType::Opening, window);
    if (windowDefinition->BlurredBackground())
        CachedRenderTextures::RenderBlurredBackground();
    if (controller && window->CurrentState() == WindowDetail::State::Opening)
        RethrowIfConfigured(RunInWindow(window, [&] { controller->SetRootVisibility(true); }));
    if (window->CurrentState() != WindowDetail::State::Opening)
        return window; // closed by its own hooks

    if (Engine::Ptr<AWindowAnimationController> animation = AnimationOf(instance))
    {
        Engine::Task<bool> opening;
        RethrowIfConfigured(RunInWindow(window, [&] { opening = animation->AnimateOpen(); }));
        // The task stays invalid when AnimateOpen threw, and may be complete already when there
        // was nothing to play. Both cases fall through to CompleteOpening, so onOpened can run
        // before this method returns; callers must not rely on having the record by then.
        if (opening.IsValid() && !opening.IsCompleted())
        {
            FinishAnimation(window, std::move(opening), true, {}).Forget();
            return window;
        }
    }
    CompleteOpening(window);
    return window;
}

void WindowManager::CloseWindow(Engine::Ptr<WindowDetail> window, WindowReturnData returnData)
{
    BeginClosing(window, std::move(returnData), false);
}

void WindowManager::CloseWindowImmediately(Engine::Ptr<WindowDetail> window, WindowReturnData returnData)
{
    BeginClosing(window, std::move(returnData), true);
}

void WindowManager::CloseAllWindows()
{
    // Works on a copy, because a window without a running close animation is erased from
    // _openWindows inside CloseWindow, which would invalidate the iterators.
    const std::vector<Engine::Ptr<WindowDetail>> windows = _openWindows;
    for (auto it = windows.rbegin(); it != windows.rend(); ++it)
    {
        const Engine::Ptr<WindowDetail>& window = *it;
        if (window->CurrentState() == WindowDetail::State::Opening)
            VDEBUG_LOG(Header() + "CloseAllWindows - window " + NameOf(window) + " is still opening, left open");
        else if (window->CurrentState() == WindowDetail::State::Closing)
            VDEBUG_LOG(Header() + "CloseAllWindows - window " + NameOf(window) + " is already closing");
        else
            CloseWindow(window);
    }
}

void WindowManager::CloseAllWindowsImmediately()
{
    // Copied for the same reason as in CloseAllWindows. Unlike there, windows that are still
    // opening are closed too, and those already closing are pushed to the end of their animation.
    const std::vector<Engine::Ptr<WindowDetail>> windows = _openWindows;
    for (auto it = windows.rbegin(); it != windows.rend(); ++it)
        CloseWindowImmediately(*it);
}

// A window counts until CompleteClosing takes it off the stack, so the answer is still true during
// its closing animation. Definitions are compared by pointer, not by ID.
bool WindowManager::IsWindowOpened(const Engine::Ptr<WindowDefinition>& windowDefinition) const
{
    return windowDefinition &&
           std::any_of(_openWindows.begin(), _openWindows.end(), [&](const Engine::Ptr<WindowDetail>& window) {
               return window->Definition() == windowDefinition;
           });
}

Engine::Ptr<Engine::Transform> WindowManager::WindowRoot() const
{
    // Falls back to the manager's own transform when the windows layer does not exist, so a view
    // still gets a parent.
    if (Engine::Ptr<Engine::RectTransform> windows = _windows.lock())
        return windows;
    return transform();
}

void WindowManager::AddViewToTopUI(const Engine::Ptr<Engine::Transform>& rootTransform,
                                   const Engine::Ptr<EventBehaviour>& rootBehaviour, bool asFirstChild)
{
    AddViewToLayer(TopUI(), rootTransform, rootBehaviour, asFirstChild);
}

void WindowManager::AddViewToBottomUI(const Engine::Ptr<Engine::Transform>& rootTransform,
                                      const Engine::Ptr<EventBehaviour>& rootBehaviour, bool asFirstChild)
{
    AddViewToLayer(BottomUI(), rootTransform, rootBehaviour, asFirstChild);
}

void WindowManager::AddViewToLayer(const Engine::Ptr<Engine::RectTransform>& layer,
                                   const Engine::Ptr<Engine::Transform>& rootTransform,
                                   const Engine::Ptr<EventBehaviour>& rootBehaviour, bool asFirstChild)
{
    if (!Engine::IsAlive(rootTransform) || !Engine::IsAlive(layer))
        return;
    rootTransform->SetParent(layer, false);
    if (asFirstChild)
        rootTransform->SetAsFirstSibling();
    else
        rootTransform->SetAsLastSibling();
    // The cast gives null for a behaviour that is not a view; such a root is still placed on the
    // layer but not linked. The same asFirstChild goes to both calls, so the view order follows
    // the sibling order.
    auto view = std::dynamic_pointer_cast<ABaseViewBehaviour>(rootBehaviour);
    Engine::Ptr<ParentViewBehaviour> layerView = layer->GetComponent<ParentViewBehaviour>();
    if (Engine::IsAlive(view) && Engine::IsAlive(layerView))
        view->LinkToParent(layerView, asFirstChild);
}

Engine::Ptr<Engine::Canvas> WindowManager::TopCanvas() const
{
    Engine::Ptr<Engine::RectTransform> top = TopUI();
    // Without a top layer the search starts at the manager's own object.
    Engine::Ptr<Engine::GameObject> from = top ? top->gameObject() : gameObject();
    return from ? from->GetComponentInParent<Engine::Canvas>(true) : nullptr;
}

// Null tells TransformScreenPositionToWindowSpace to treat screen pixels as world units, so an
// overlay canvas must answer null even if it has a camera assigned.
Engine::Ptr<Engine::Camera> WindowManager::MainCamera() const
{
    Engine::Ptr<Engine::Canvas> canvas = TopCanvas();
    if (!Engine::IsAlive(canvas) || canvas->renderMode() == Engine::RenderMode::ScreenSpaceOverlay)
        return nullptr;
    Engine::Ptr<Engine::Camera> camera = canvas->worldCamera();
    return Engine::IsAlive(camera) ? camera : nullptr;
}

Engine::Vector3 WindowManager::TransformScreenPositionToTopUI(Engine::Vector3 screenPosition, bool clampToZPlane) const
{
    return TransformScreenPositionToWindowSpace(screenPosition, clampToZPlane);
}

Engine::Vector3 WindowManager::TransformScreenPositionToTopUI(bool clampToZPlane, Engine::Vector3 screenPosition) const
{
    return TransformScreenPositionToWindowSpace(screenPosition, clampToZPlane);
}

Engine::Vector3 WindowManager::TransformScreenPositionToWindowSpace(Engine::Vector3 screenPosition,
                                                                    bool clampToZPlane) const
{
    // The layers share one canvas, so the top UI's plane is the windows' plane too.
    Engine::Ptr<Engine::Canvas> canvas = TopCanvas();
    Engine::Ptr<Engine::Camera> camera = MainCamera();
    // Example for an overlay canvas at z 0: the screen position (100, 200, 5) becomes (100, 200,
    // 0) with clampToZPlane and is returned unchanged without it.
    if (!camera)
    {
        // Over the screen, world units are screen pixels.
        if (clampToZPlane)
            screenPosition.z = Engine::IsAlive(canvas) ? canvas->transform()->position().z : 0.0f;
        return screenPosition;
    }
    // The z of a screen point is its distance from the camera, so the canvas position is projected
    // to find the depth of its plane. The canvas needs no check here: MainCamera answers a camera
    // only when the canvas is alive.
    if (clampToZPlane)
        screenPosition.z = camera->WorldToScreenPoint(canvas->transform()->position()).z;
    return camera->ScreenToWorldPoint(screenPosition);
}

void WindowManager::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    context.Read(fields, "_RethrowExceptions", m_RethrowExceptions);
}

Engine::Task<> WindowManager::LoadRoutine(Vesk::Loader::LoadProgressCallback progress)
{
    if (progress)
        progress(1.0f);
    co_return;
}

void WindowManager::Awake()
{
    // The base runs first. The layers are then requested from back to front, since later siblings
    // are drawn over earlier ones.
    ALoadableServiceManager<WindowManager>::Awake();
    _bottomUI = FindOrMakeLayer(BOTTOM_UI_NAME);
    Engine::Ptr<Engine::RectTransform> windows = FindOrMakeLayer(WINDOWS_NAME);
    _windows = windows;
    _topUI = FindOrMakeLayer(TOP_UI_NAME);

    // The blocker must be a child of the windows layer, because UpdateFocus places it by sibling
    // index among the window views and ignores views under another parent.
    Engine::Ptr<Engine::Transform> found = windows->Find(CLICK_BLOCKER_NAME);
    Engine::Ptr<Engine::GameObject> blocker =
        found ? found->gameObject() : Engine::GameObject::Create(CLICK_BLOCKER_NAME, windows);
    Engine::Ptr<Engine::RectTransform> blockerRect = blocker->AddComponent<Engine::RectTransform>();
    Vesk::Core::ExtensionMethods::RectTransformExtensions::SetToFillParent(blockerRect);
    // A blocker that already has a graphic keeps it with its own settings.
    if (!blocker->GetComponent<Engine::Graphic>())
    {
        // Invisible, but it catches the clicks meant for what lies below the top window.
        Engine::Ptr<Engine::Image> image = blocker->AddComponent<Engine::Image>();
        image->SetColor(Engine::Color(0.0f, 0.0f, 0.0f, 0.0f));
        image->SetRaycastTarget(true);
    }
    // Stays off while no window is open; UpdateFocus switches it on.
    blocker->SetActive(false);
    _clickBlocker = blocker;
}

void WindowManager::OnDestroy()
{
    // The views go with the manager; whoever waits for a window is told it closed.
    std::vector<Engine::Ptr<WindowDetail>> windows = std::move(_openWindows);
    // The stack and the pool are emptied before the callbacks run, so a listener that asks the
    // manager sees no open windows. Records are ended directly through MarkClosed: controller
    // hooks are not called and WindowEventSignal is not dispatched.
    _openWindows.clear();
    _pool.clear();
    for (auto it = windows.rbegin(); it != windows.rend(); ++it)
        (*it)->MarkClosed(WindowReturnData{});
    ALoadableServiceManager<WindowManager>::OnDestroy();
}

Engine::Ptr<Engine::RectTransform> WindowManager::FindOrMakeLayer(const std::string& name)
{
    Engine::Ptr<Engine::Transform> found = transform()->Find(name);
    Engine::Ptr<Engine::GameObject> layer = found ? found->gameObject() : Engine::GameObject::Create(name, transform());
    Engine::Ptr<Engine::RectTransform> rect = layer->AddComponent<Engine::RectTransform>();
    // Only a newly made layer is stretched over its parent; one that was found keeps its authored
    // layout.
    if (!found)
        Vesk::Core::ExtensionMethods::RectTransformExtensions::SetToFillParent(rect);
    if (!layer->GetComponent<ParentViewBehaviour>())
        layer->AddComponent<ParentViewBehaviour>();
    return rect;
}

Engine::Ptr<Engine::GameObject> WindowManager::TakeInstance(const Engine::Ptr<WindowDefinition>& windowDefinition)
{
    // Drops entries whose view was destroyed or whose definition no longer exists, so the search
    // below can only return a living view.
    std::erase_if(_pool, [](const PooledWindow& entry) {
        return !Engine::IsAlive(entry.Instance) || entry.Definition.expired();
    });
    for (auto it = _pool.begin(); it != _pool.end(); ++it)
        if (it->Definition.lock() == windowDefinition)
        {
            // Moved out before the erase, which destroys the entry. The view never left its
            // parent, so the caller only has to bring it to the front and activate it.
            Engine::Ptr<Engine::GameObject> instance = std::move(it->Instance);
            _pool.erase(it);
            return instance;
        }
    return Engine::Instantiate(windowDefinition->Prefab(), WindowRoot());
}

void WindowManager::ReturnInstance(const Engine::Ptr<WindowDefinition>& windowDefinition,
                                   const Engine::Ptr<Engine::GameObject>& instance)
{
    if (!Engine::IsAlive(instance) || !windowDefinition)
        return;
    instance->SetActive(false);
    // The entry holds the view strongly but the definition weakly, so pooling a view does not keep
    // its definition loaded.
    _pool.push_back(PooledWindow{windowDefinition, instance});
}

void WindowManager::CompleteOpening(const Engine::Ptr<WindowDetail>& window)
{
    // A window asked to close meanwhile does not report that it opened.
    if (window->CurrentState() != WindowDetail::State::Opening)
        return;
    window->MarkOpened();
    Raise(WindowEventType::Open, window);
}

void WindowManager::BeginClosing(const Engine::Ptr<WindowDetail>& window, WindowReturnData returnData, bool immediately)
{
    if (!window)
        return;
    // The controller is still inside PrepareToOpenWindow; OpenWindowOnRoot carries out the close
    // once that has returned. If several requests arrive, the last return data wins.
    if (window->_preparing)
    {
        window->_closeRequested = true;
        window->_requestedReturnData = std::move(returnData);
        return;
    }
    const WindowDetail::State state = window->CurrentState();
    if (state == WindowDetail::State::Closed)
        return;
    Engine::Ptr<Engine::GameObject> instance = window->Instance();
    Engine::Ptr<AWindowAnimationController> animation = AnimationOf(instance);
    // A second close never changes the result: its return data is dropped and the data of the
    // first call is delivered.
    if (state == WindowDetail::State::Closing)
    {
        // The close under way jumps to its end, which completes it.
        if (immediately && animation)
            RethrowIfConfigured(RunInWindow(window, [&] { animation->FinishAnimation(); }));
        return;
    }

    Engine::Ptr<WindowManager> self = SharedAs<WindowManager>();
    Engine::Ptr<BaseWindowController> controller = window->Controller();
    // Set ahead of UpdateFocus, which passes over closing windows and so moves the blocker to the
    // next one down. It also stops OnWindowClosing from starting a second close of the same
    // window.
    window->_state = WindowDetail::State::Closing;
    UpdateFocus();
    if (controller)
        RethrowIfConfigured(RunInWindow(window, [&] { controller->OnWindowClosing(); }));
    window->MarkClosing(returnData);
    Raise(WindowEventType::Closing, window);
    if (window->CurrentState() != WindowDetail::State::Closing)
        return; // a listener ended it at once

    if (animation)
    {
        if (immediately)
        {
            RethrowIfConfigured(RunInWindow(window, [&] {
                // An animation still in progress, such as the opening one, is ended before the
                // closed pose is set. If that resumes the opening's FinishAnimation,
                // CompleteOpening does nothing, because the state is already Closing.
                if (animation->IsAnimating())
                    animation->FinishAnimation();
                animation->SetToClosedState();
            }));
        }
        else
        {
            Engine::Task<bool> closing;
            RethrowIfConfigured(RunInWindow(window, [&] { closing = animation->AnimateClose(); }));
            // With no valid task, or one already complete, the window closes within this call.
            // Otherwise FinishAnimation takes over the return data and completes the close later.
            if (closing.IsValid() && !closing.IsCompleted())
            {
                FinishAnimation(window, std::move(closing), false, std::move(returnData)).Forget();
                return;
            }
        }
    }
    CompleteClosing(window, returnData);
}

// The parameters are taken by value because this coroutine outlives the call that started it;
// references would dangle after the first suspension.
Engine::Task<> WindowManager::FinishAnimation(Engine::Ptr<WindowDetail> window, Engine::Task<bool> animation,
                                              bool opening, WindowReturnData returnData)
{
    Engine::Ptr<WindowManager> self = SharedAs<WindowManager>();
    std::exception_ptr error;
    try
    {
        co_await animation;
    }
    catch (...)
    {
        // Kept rather than thrown on, so that a failed animation still completes its step and the
        // window does not stay in Opening or Closing.
        error = std::current_exception();
    }
    // The pointer keeps the manager's memory valid across the wait, but the object may have been
    // destroyed meanwhile; OnDestroy has then already ended the record.
    if (!Engine::IsAlive(self))
        co_return;
    if (error)
        LogWindowError(window, error);
    if (opening)
        CompleteOpening(window);
    else
        CompleteClosing(window, returnData);
    RethrowIfConfigured(error);
}

// The order matters: the view is hidden, the window leaves the stack, the controller hook runs,
// and only then are the opener and the listeners told. They therefore no longer find the window
// among the open ones.
void WindowManager::CompleteClosing(const Engine::Ptr<WindowDetail>& window, const WindowReturnData& returnData)
{
    if (window->CurrentState() == WindowDetail::State::Closed)
        return;
    Engine::Ptr<WindowManager> self = SharedAs<WindowManager>();
    // Both are fetched now because MarkClosed clears them in the record, and they are needed
    // afterwards for the pool.
    Engine::Ptr<BaseWindowController> controller = window->Controller();
    Engine::Ptr<Engine::GameObject> instance = window->Instance();
    if (Engine::IsAlive(controller))
        RethrowIfConfigured(RunInWindow(window, [&] { controller->SetRootVisibility(false); }));
    RemoveFromStack(window);
    if (Engine::IsAlive(controller))
        RethrowIfConfigured(RunInWindow(window, [&] { controller->OnWindowClosed(); }));
    window->MarkClosed(returnData);
    Raise(WindowEventType::Closed, window);
    // Checked after the callbacks and listeners ran: if one of them opened another window, the
    // stack is not empty and AllClosed is not raised.
    if (_openWindows.empty())
        Raise(WindowEventType::AllClosed, window);

    // Back to the pool, keeping nothing of this opening.
    if (Engine::IsAlive(controller) && controller->_detail.lock() == window)
    {
        controller->_detail.reset();
        RethrowIfConfigured(RunInWindow(window, [&] { controller->ReleaseWindowContext(); }));
    }
    // Pooled only after the callbacks and the context release, so reopening the same definition
    // from a closed callback gets another view instead of this half-cleaned one.
    ReturnInstance(window->Definition(), instance);
    // Run again because sibling order and stack may have changed since BeginClosing.
    UpdateFocus();
}

void WindowManager::RemoveFromStack(const Engine::Ptr<WindowDetail>& window) { std::erase(_openWindows, window); }

void WindowManager::UpdateFocus()
{
    Engine::Ptr<Engine::GameObject> blocker = _clickBlocker.lock();
    if (!Engine::IsAlive(blocker))
        return;
    Engine::Ptr<Engine::GameObject> top;
    // Searches from the top of the stack for the first window that is not closing, has a living
    // view and shares the blocker's parent. Windows still opening count, so clicks below them are
    // blocked from the start.
    for (auto it = _openWindows.rbegin(); it != _openWindows.rend() && !top; ++it)
        if ((*it)->CurrentState() != WindowDetail::State::Closing && Engine::IsAlive((*it)->Instance()) &&
            (*it)->Instance()->transform()->parent() == blocker->transform()->parent())
            top = (*it)->Instance();
    if (!top)
    {
        blocker->SetActive(false);
        return;
    }
    blocker->SetActive(true);
    // Just below the focused window.
    const int topIndex = top->transform()->GetSiblingIndex();
    // Moving the blocker up from below shifts the views in between down by one. With the blocker
    // at 0 and the window at 3, index 2 puts it directly beneath the window, which stays at 3.
    // With the blocker at 3 and the window at 1, index 1 pushes the window up to 2.
    const int blockerIndex = blocker->transform()->GetSiblingIndex();
    blocker->transform()->SetSiblingIndex(blockerIndex < topIndex ? topIndex - 1 : topIndex);
}

void WindowManager::LogWindowError(const Engine::Ptr<WindowDetail>& window, const std::exception_ptr& error) const
{
    VDEBUG_LOG_ERROR(Header() + "ERROR caught in window " + NameOf(window) + ": " + Engine::DescribeException(error));
}

// A null error, meaning the step succeeded, does nothing, so results of RunInWindow can be passed
// in directly.
void WindowManager::RethrowIfConfigured(const std::exception_ptr& error) const
{
    if (error && m_RethrowExceptions)
        std::rethrow_exception(error);
}

void WindowManager::Raise(WindowEventType type, const Engine::Ptr<WindowDetail>& window)
{
    // Listener exceptions are stopped here and do not depend on m_RethrowExceptions, so one cannot
    // interrupt an opening or closing in progress.
    Engine::Detail::Guarded([&] { _windowEventSignal.Dispatch(type, window); });
}

} // namespace Vesk::View
