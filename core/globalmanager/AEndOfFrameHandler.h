#pragma once

#include "core/globalmanager/IOnEndOfFrameHandler.h"
#include "platform/object/Object.h"
#include "platform/signals/Signal.h"

namespace Vesk::Core::GlobalManager
{

/// Base of end-of-frame handlers that keep their own switch and announce its changes.
/// Must be owned by a Ptr (MakeObject): the announcement names this object as its sender.
class AEndOfFrameHandler : public Engine::Object, public IOnEndOfFrameHandler
{
public:
    /// Adds a listener of the switch (duplicates allowed).
    void AddOnEndOfFrameCallbackChange(const CallbackChange& listener) override;
    /// Removes a listener of the switch.
    void RemoveOnEndOfFrameCallbackChange(const CallbackChange& listener) override;
    /// Whether the end-of-frame call is switched on (true after construction).
    bool EndOfFrameCallbackEnabled() const override { return _endOfFrameCallbackEnabled; }

protected:
    /// Stores a different value and announces it with this object; the same value does nothing.
    void SetEndOfFrameCallbackEnabled(bool enabled);

private:
    Engine::Signal<Engine::Ptr<Engine::Object>, bool> _onEndOfFrameCallbackChange;
    bool _endOfFrameCallbackEnabled = true;
};

} // namespace Vesk::Core::GlobalManager
