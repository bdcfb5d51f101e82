#pragma once

#include <exception>
#include <string>
#include <vector>

#include "core/loader/ALoadableServiceManager.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/math/Vector3.h"
#include "platform/object/Any.h"
#include "platform/scene/RectTransform.h"
#include "platform/signals/Signal.h"
#include "platform/tasks/Task.h"
#include "view/windows/WindowDefinition.h"
#include "view/windows/WindowDetail.h"
#include "view/windows/WindowEventType.h"

namespace Engine
{
class Camera;
class Canvas;
} // namespace Engine

namespace Vesk::View
{

class EventBehaviour;
class ParentViewBehaviour;

/// The window manager: a stack of windows in three layers under its object, bottom UI, windows and top UI. Windows
/// are copies of their definition's template, pooled per definition and reused; the top window has the focus (a
/// click-blocking overlay lies just below it), animated with the window's animation controller, and closed with a
/// result handed to whoever opened them. Errors raised inside a window are logged and rethrown only when configured.
class WindowManager : public Vesk::Loader::ALoadableServiceManager<WindowManager>, public Engine::IAssetFieldReader
{
public:
    /// Names of the layer objects under the manager, found or made when it is created.
    static constexpr const char* BOTTOM_UI_NAME = "BottomUI";
    static constexpr const char* WINDOWS_NAME = "Windows";
    static constexpr const char* TOP_UI_NAME = "TopUI";
    static constexpr const char* CLICK_BLOCKER_NAME = "ClickBlocker";

    /// Opens `windowDefinition` at the root of the window stack with `context`: its controller is prepared with the
    /// context, shown and animated open. Answers the record of this opening, or null (logged) without definition,
    /// when its view cannot be made, or when preparing it failed or closed it.
    Engine::Ptr<WindowDetail> OpenWindowOnRoot(Engine::Ptr<WindowDefinition> windowDefinition, Engine::Any context = {},
                                               WindowDetail::ClosedCallback onClosed = nullptr,
                                               WindowDetail::OpenedCallback onOpened = nullptr);
    /// Closes an open window with its closing animation and `returnData`; nothing for a window already closing or
    /// closed. A window still opening stops opening and closes.
    void CloseWindow(Engine::Ptr<WindowDetail> window, WindowReturnData returnData = {});
    /// Closes an open window at once, without animation (a closing window jumps to its end).
    void CloseWindowImmediately(Engine::Ptr<WindowDetail> window, WindowReturnData returnData = {});
    /// Closes every open window with its animation, from the top down; windows still opening or already closing are
    /// left as they are (logged).
    void CloseAllWindows();
    /// Closes every open window at once, from the top down.
    void CloseAllWindowsImmediately();

    /// The open windows (opening, open or closing), bottom first.
    const std::vector<Engine::Ptr<WindowDetail>>& OpenedWindows() const { return _openWindows; }
    /// Same as OpenedWindows.
    const std::vector<Engine::Ptr<WindowDetail>>& OpenWindows() const { return _openWindows; }
    /// Whether a window of `windowDefinition` (the same object) is open.
    bool IsWindowOpened(const Engine::Ptr<WindowDefinition>& windowDefinition) const;
    /// Dispatched for each event of each window's life.
    Engine::Signal<WindowEventType, Engine::Ptr<WindowDetail>>& WindowEventSignal() { return _windowEventSignal; }

    /// The transform windows are opened under (the windows layer).
    Engine::Ptr<Engine::Transform> WindowRoot() const;
    /// The top UI layer, above all windows.
    Engine::Ptr<Engine::RectTransform> TopUI() const { return _topUI.lock(); }
    /// The bottom UI layer, below all windows.
    Engine::Ptr<Engine::RectTransform> BottomUI() const { return _bottomUI.lock(); }
    /// Puts a view root on the top UI layer, keeping its local layout, first or last among its siblings, and links
    /// its behaviour (when it is a view behaviour) under the layer's view. Nothing for a missing transform.
    void AddViewToTopUI(const Engine::Ptr<Engine::Transform>& rootTransform,
                        const Engine::Ptr<EventBehaviour>& rootBehaviour, bool asFirstChild);
    /// The same on the bottom UI layer.
    void AddViewToBottomUI(const Engine::Ptr<Engine::Transform>& rootTransform,
                           const Engine::Ptr<EventBehaviour>& rootBehaviour, bool asFirstChild);

    /// The camera of the window layer: the world camera of the canvas the layers are on, or null (overlay).
    Engine::Ptr<Engine::Camera> MainCamera() const;
    /// The canvas of the top UI layer (the nearest one at or above it), or null.
    Engine::Ptr<Engine::Canvas> TopCanvas() const;
    /// The world point of the top UI layer under `screenPosition`; with `clampToZPlane` its depth is first set to
    /// the top canvas's plane.
    Engine::Vector3 TransformScreenPositionToTopUI(Engine::Vector3 screenPosition, bool clampToZPlane) const;
    /// Same, arguments the other way round.
    Engine::Vector3 TransformScreenPositionToTopUI(bool clampToZPlane, Engine::Vector3 screenPosition) const;
    /// The world point of the window layer under `screenPosition`; with `clampToZPlane` its depth is first set to
    /// the top canvas's plane.
    Engine::Vector3 TransformScreenPositionToWindowSpace(Engine::Vector3 screenPosition, bool clampToZPlane) const;

    /// Whether an error raised inside a window is rethrown after it was logged (authored as "_RethrowExceptions").
    bool RethrowExceptions() const { return m_RethrowExceptions; }
    /// Sets whether errors inside windows are rethrown.
    void SetRethrowExceptions(bool rethrow) { m_RethrowExceptions = rethrow; }

    /// Reads "_RethrowExceptions".
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

protected:
    /// Nothing to prepare: completes at once with progress 1.
    Engine::Task<> LoadRoutine(Vesk::Loader::LoadProgressCallback progress) override;

    /// Finds or makes the layers and the click blocker.
    void Awake() override;
    /// Ends every open window's record (their waiters complete with no result), then unregisters.
    void OnDestroy() override;

    /// Authored as "_RethrowExceptions".
    bool m_RethrowExceptions = false;

private:
    struct PooledWindow
    {
        Engine::Weak<WindowDefinition> Definition;
        Engine::Ptr<Engine::GameObject> Instance;
    };

    Engine::Ptr<Engine::GameObject> TakeInstance(const Engine::Ptr<WindowDefinition>& windowDefinition);
    void ReturnInstance(const Engine::Ptr<WindowDefinition>& windowDefinition,
                        const Engine::Ptr<Engine::GameObject>& instance);
    // Awaits an open or close animation, then completes that step (unless the manager is gone meanwhile).
    Engine::Task<> FinishAnimation(Engine::Ptr<WindowDetail> window, Engine::Task<bool> animation, bool opening,
                                   WindowReturnData returnData);
    void CompleteOpening(const Engine::Ptr<WindowDetail>& window);
    void BeginClosing(const Engine::Ptr<WindowDetail>& window, WindowReturnData returnData, bool immediately);
    void CompleteClosing(const Engine::Ptr<WindowDetail>& window, const WindowReturnData& returnData);
    void RemoveFromStack(const Engine::Ptr<WindowDetail>& window);
    void UpdateFocus();
    void AddViewToLayer(const Engine::Ptr<Engine::RectTransform>& layer,
                        const Engine::Ptr<Engine::Transform>& rootTransform,
                        const Engine::Ptr<EventBehaviour>& rootBehaviour, bool asFirstChild);
    Engine::Ptr<Engine::RectTransform> FindOrMakeLayer(const std::string& name);
    // Runs a step of a window's code: what it throws is logged with the window's name and answered (null when
    // nothing was thrown); the caller rethrows it, when so configured, once the window is in order.
    template <class F> std::exception_ptr RunInWindow(const Engine::Ptr<WindowDetail>& window, F&& step);
    void LogWindowError(const Engine::Ptr<WindowDetail>& window, const std::exception_ptr& error) const;
    void RethrowIfConfigured(const std::exception_ptr& error) const;
    void Raise(WindowEventType type, const Engine::Ptr<WindowDetail>& window);

    std::vector<Engine::Ptr<WindowDetail>> _openWindows;
    std::vector<PooledWindow> _pool;
    Engine::Weak<Engine::RectTransform> _bottomUI;
    Engine::Weak<Engine::RectTransform> _windows;
    Engine::Weak<Engine::RectTransform> _topUI;
    Engine::Weak<Engine::GameObject> _clickBlocker;
    Engine::Signal<WindowEventType, Engine::Ptr<WindowDetail>> _windowEventSignal;
};

} // namespace Vesk::View
