#pragma once

#include <functional>

#include "platform/object/Any.h"
#include "platform/object/Object.h"
#include "platform/scene/GameObject.h"
#include "platform/signals/Signal.h"
#include "platform/tasks/Task.h"
#include "platform/tasks/TaskCompletionSource.h"
#include "view/windows/WindowDefinition.h"
#include "view/windows/WindowReturnData.h"

namespace Vesk::View
{

class BaseWindowController;
class WindowManager;

/// The record of one opening of a window: its definition, view, context and the events of that opening. A pooled
/// view is opened again under a new record, so each record's events fire once.
class WindowDetail : public Engine::Object
{
public:
    /// Called with the window's return data once it has closed.
    using ClosedCallback = std::function<void(const WindowReturnData&)>;
    /// Called with the detail once the window has opened.
    using OpenedCallback = std::function<void(const Engine::Ptr<WindowDetail>&)>;

    /// Where the window is in its life.
    enum class State
    {
        Opening,
        Open,
        Closing,
        Closed,
    };

    /// A record of `definition` opened with `context`.
    WindowDetail(Engine::Ptr<Vesk::View::WindowDefinition> definition, Engine::Any context, ClosedCallback onClosed,
                 OpenedCallback onOpened = nullptr);

    /// The window's definition.
    const Engine::Ptr<Vesk::View::WindowDefinition>& WindowDefinition() const { return _definition; }
    /// The window's definition (same as WindowDefinition).
    const Engine::Ptr<Vesk::View::WindowDefinition>& Definition() const { return _definition; }
    /// The window's view object (null once closed).
    const Engine::Ptr<Engine::GameObject>& Instance() const { return _instance; }
    /// The window's controller on its view, or null (a view without controller, or once closed).
    Engine::Ptr<BaseWindowController> Controller() const { return _controller.lock(); }
    /// The context the window was opened with.
    const Engine::Any& Context() const { return _context; }
    /// Where the window is in its life.
    State CurrentState() const { return _state; }
    /// True from the start of opening until it has closed.
    bool IsOpen() const { return _state != State::Closed; }

    /// Dispatched with the detail once the window has opened.
    Engine::Signal<Engine::Ptr<WindowDetail>>& OnOpened() { return _onOpened; }
    /// Dispatched with the detail and its return data when the window starts to close.
    Engine::Signal<Engine::Ptr<WindowDetail>, WindowReturnData>& OnClosing() { return _onClosing; }
    /// Dispatched with the return data once the window has closed.
    Engine::Signal<WindowReturnData>& OnClosed() { return _onClosed; }
    /// Completes with the return data once the window has closed.
    Engine::Task<WindowReturnData> WaitForClosing() const { return _closing.Task(); }

private:
    friend class WindowManager;

    // The manager's steps of the window's life.
    void MarkOpening(Engine::Ptr<Engine::GameObject> instance, const Engine::Ptr<BaseWindowController>& controller);
    void MarkOpened();
    void MarkClosing(const WindowReturnData& returnData);
    void MarkClosed(const WindowReturnData& returnData);

    Engine::Ptr<Vesk::View::WindowDefinition> _definition;
    Engine::Ptr<Engine::GameObject> _instance;
    Engine::Weak<BaseWindowController> _controller;
    Engine::Any _context;
    ClosedCallback _onClosedCallback;
    OpenedCallback _onOpenedCallback;
    State _state = State::Opening;
    // A close asked for while the controller prepares is carried out once it has returned.
    bool _preparing = false;
    bool _closeRequested = false;
    WindowReturnData _requestedReturnData;
    Engine::Signal<Engine::Ptr<WindowDetail>> _onOpened;
    Engine::Signal<Engine::Ptr<WindowDetail>, WindowReturnData> _onClosing;
    Engine::Signal<WindowReturnData> _onClosed;
    Engine::TaskCompletionSource<WindowReturnData> _closing;
};

} // namespace Vesk::View
