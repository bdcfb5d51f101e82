#include "view/windows/WindowDetail.h"

namespace Vesk::View
{

WindowDetail::WindowDetail(Engine::Ptr<WindowDefinition> definition, Engine::Any context, ClosedCallback onClosed)
    : _definition(std::move(definition)), _context(std::move(context)), _onClosedCallback(std::move(onClosed))
{
}

void WindowDetail::MarkOpened(Engine::Ptr<Engine::GameObject> instance)
{
    _instance = std::move(instance);
    _isOpen = true;
    _onOpened.Dispatch(SharedAs<WindowDetail>());
}

void WindowDetail::MarkClosed(const Engine::Any& returnData)
{
    if (!_isOpen)
        return;
    _isOpen = false;
    _instance = nullptr;
    _onClosed.Dispatch(returnData);
    // The callback may hold what opened the window: run it once and drop it.
    ClosedCallback callback = std::move(_onClosedCallback);
    _onClosedCallback = nullptr;
    if (callback)
        callback(returnData);
    _closing.TrySetResult(returnData);
}

} // namespace Vesk::View
