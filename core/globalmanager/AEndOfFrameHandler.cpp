/*
 * Keeps the listeners and the switch of an end-of-frame handler; a change is stored before it is
 * announced, so a listener that reads the switch sees the new value.
 */
#include "core/globalmanager/AEndOfFrameHandler.h"

namespace Vesk::Core::GlobalManager
{

void AEndOfFrameHandler::AddOnEndOfFrameCallbackChange(const CallbackChange& listener)
{
    _onEndOfFrameCallbackChange.Listener.Add(listener);
}

void AEndOfFrameHandler::RemoveOnEndOfFrameCallbackChange(const CallbackChange& listener)
{
    _onEndOfFrameCallbackChange.Listener.Remove(listener);
}

void AEndOfFrameHandler::SetEndOfFrameCallbackEnabled(bool enabled)
{
    if (_endOfFrameCallbackEnabled == enabled)
        return;
    _endOfFrameCallbackEnabled = enabled;
    _onEndOfFrameCallbackChange.Dispatch(weak_from_this().lock(), enabled);
}

} // namespace Vesk::Core::GlobalManager
