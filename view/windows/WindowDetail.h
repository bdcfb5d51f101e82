#pragma once

#include <functional>
#include <optional>

#include "platform/object/Any.h"
#include "platform/object/Object.h"
#include "platform/scene/GameObject.h"
#include "platform/signals/Signal.h"
#include "platform/tasks/Task.h"
#include "platform/tasks/TaskCompletionSource.h"
#include "view/windows/WindowDefinition.h"

namespace Vesk::View
{

class WindowManager;

/// The record of one opened window: its definition, view, context and the events of its life.
class WindowDetail : public Engine::Object
{
public:
    /// Called with the window's return data once it has closed.
    using ClosedCallback = std::function<void(const Engine::Any&)>;
    /// Called with the detail once the window has opened.
    using OpenedCallback = std::function<void(const Engine::Ptr<WindowDetail>&)>;

    /// A record of `definition` opened with `context`.
    WindowDetail(Engine::Ptr<WindowDefinition> definition, Engine::Any context, ClosedCallback onClosed);

    /// The window's definition.
    const Engine::Ptr<WindowDefinition>& Definition() const { return _definition; }
    /// The window's view object (null once closed).
    const Engine::Ptr<Engine::GameObject>& Instance() const { return _instance; }
    /// The context the window was opened with.
    const Engine::Any& Context() const { return _context; }
    /// True from opening until closing.
    bool IsOpen() const { return _isOpen; }
    /// Dispatched with the detail once the window has opened.
    Engine::Signal<Engine::Ptr<WindowDetail>>& OnOpened() { return _onOpened; }
    /// Dispatched with the return data once the window has closed.
    Engine::Signal<Engine::Any>& OnClosed() { return _onClosed; }
    /// Completes with the return data once the window has closed.
    Engine::Task<Engine::Any> WaitForClosing() const { return _closing.Task(); }

private:
    friend class WindowManager;

    // The manager's steps of the window's life.
    void MarkOpened(Engine::Ptr<Engine::GameObject> instance);
    void MarkClosed(const Engine::Any& returnData);

    Engine::Ptr<WindowDefinition> _definition;
    Engine::Ptr<Engine::GameObject> _instance;
    Engine::Any _context;
    ClosedCallback _onClosedCallback;
    bool _isOpen = false;
    Engine::Signal<Engine::Ptr<WindowDetail>> _onOpened;
    Engine::Signal<Engine::Any> _onClosed;
    Engine::TaskCompletionSource<Engine::Any> _closing;
};

} // namespace Vesk::View
