#pragma once

#include <string>

#include "platform/object/Any.h"
#include "view/views/ParentViewBehaviour.h"

namespace Vesk::View
{

class WindowDetail;
class WindowManager;

/// The base of window controllers: the root view of a window, shown and hidden by the window manager, with the
/// hooks of the window's life. Overrides of the hooks call the base first.
class BaseWindowController : public ParentViewBehaviour
{
public:
    /// The view event that closes the window holding its sender; its parameter becomes the window's result.
    static constexpr const char* CLOSE_WINDOW_EVENT = "CLOSE_WINDOW_EVENT";

    /// A controller whose view is hidden until the window manager shows it.
    BaseWindowController() : ParentViewBehaviour(false) {}

    /// Asks the window manager to close the window with its closing animation and no result.
    void CloseWindow();
    /// Asks the window manager to close the window with its closing animation and `result`.
    void CloseWindow(Engine::Any result);
    /// Asks the window manager to close the window at once, without animation.
    void CloseWindowImmediately(Engine::Any result = {});

    /// The record of the current opening, or null while the window is not open.
    Engine::Ptr<WindowDetail> Detail() const { return _detail.lock(); }

protected:
    /// Runs before the window opens, with the context it was opened with; empty here. May throw: the window then
    /// does not open.
    virtual void PrepareToOpenWindow(const Engine::Any& context);
    /// The window starts opening; empty here.
    virtual void OnWindowOpening() {}
    /// The window starts closing; empty here.
    virtual void OnWindowClosing() {}
    /// The window has closed; empty here.
    virtual void OnWindowClosed() {}
    /// Forgets the context of the closed opening, so a pooled window keeps nothing of it; an override calls the base.
    virtual void ReleaseWindowContext() {}

    /// A window destroyed while open leaves the stack at once, so whoever waits for it is told; an override calls
    /// the base.
    void OnDestroy() override;

    /// Closes the window on CLOSE_WINDOW_EVENT (and stops it); other events go on up.
    void HandleGameEvent(const std::string& eventID, bool& stopPropagation, const Engine::Any& param) override;

private:
    friend class WindowManager;

    void RequestClose(Engine::Any result, bool immediately);

    Engine::Weak<WindowDetail> _detail;
    Engine::Weak<WindowManager> _manager;
};

} // namespace Vesk::View
