/*
 * Moves one opening's record through its states and tells the opener and the listeners about each
 * change. In each step the state is written first, so a callback that looks at the record already
 * sees the new one. Callbacks passed to the constructor run before the matching signal is
 * dispatched.
 */
#include "view/windows/WindowDetail.h"

#include "platform/diagnostics/CallbackGuard.h"
#include "view/windows/BaseWindowController.h"

namespace Vesk::View
{

WindowDetail::WindowDetail(Engine::Ptr<Vesk::View::WindowDefinition> definition, Engine::Any context,
                           ClosedCallback onClosed, OpenedCallback onOpened)
    : _definition(std::move(definition)), _context(std::move(context)), _onClosedCallback(std::move(onClosed)),
      _onOpenedCallback(std::move(onOpened))
{
}

void WindowDetail::MarkOpening(Engine::Ptr<Engine::GameObject> instance,
                               const Engine::Ptr<BaseWindowController>& controller)
{
    _instance = std::move(instance);
    _controller = controller;
    _state = State::Opening;
}

void WindowDetail::MarkOpened()
{
    // A window that began closing during its opening animation must not go back to Open.
    if (_state != State::Opening)
        return;
    _state = State::Open;
    Engine::Ptr<WindowDetail> self = SharedAs<WindowDetail>();
    // Listeners are the opener's code: what they throw is logged and the window's life goes on.
    OpenedCallback callback = std::move(_onOpenedCallback);
    // Cleared before the call, so whatever the callback captured is released when this method
    // ends.
    _onOpenedCallback = nullptr;
    if (callback)
        Engine::Detail::Guarded([&] { callback(self); });
    Engine::Detail::Guarded([&] { _onOpened.Dispatch(self); });
}

void WindowDetail::MarkClosing(const WindowReturnData& returnData)
{
    _state = State::Closing;
    // A window closed before it opened drops this callback unused.
    _onOpenedCallback = nullptr;
    Engine::Ptr<WindowDetail> self = SharedAs<WindowDetail>();
    Engine::Detail::Guarded([&] { _onClosing.Dispatch(self, returnData); });
}

void WindowDetail::MarkClosed(const WindowReturnData& returnData)
{
    if (_state == State::Closed)
        return;
    _state = State::Closed;
    _instance = nullptr;
    _controller.reset();
    Engine::Ptr<WindowDetail> self = SharedAs<WindowDetail>();
    // The callback may hold what opened the window: run it once and drop it.
    ClosedCallback callback = std::move(_onClosedCallback);
    _onClosedCallback = nullptr;
    if (callback)
        Engine::Detail::Guarded([&] { callback(returnData); });
    Engine::Detail::Guarded([&] { _onClosed.Dispatch(returnData); });
    // Completed last: code waiting on WaitForClosing resumes after the callback and the OnClosed
    // listeners have run.
    _closing.TrySetResult(returnData);
}

} // namespace Vesk::View
