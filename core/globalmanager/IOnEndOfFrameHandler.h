#pragma once

#include "platform/object/Object.h"
#include "platform/signals/Delegate.h"

namespace Vesk::Core::GlobalManager
{

/// A service called after the frame has been drawn, while its end-of-frame call is switched on.
/// The switch is announced through OnEndOfFrameCallbackChange, so the root visits only active handlers.
class IOnEndOfFrameHandler
{
public:
    /// Listener of the switch: the sender (the handler as an engine object) and its new state.
    using CallbackChange = Engine::Delegate<void(Engine::Ptr<Engine::Object>, bool)>;

    virtual ~IOnEndOfFrameHandler() = default;
    /// Adds a listener of OnEndOfFrameCallbackChange (duplicates allowed, like an event).
    virtual void AddOnEndOfFrameCallbackChange(const CallbackChange& listener) = 0;
    /// Removes a listener of OnEndOfFrameCallbackChange.
    virtual void RemoveOnEndOfFrameCallbackChange(const CallbackChange& listener) = 0;
    /// Whether the end-of-frame call is switched on.
    virtual bool EndOfFrameCallbackEnabled() const = 0;
    /// Called after the frame has been drawn.
    virtual void OnEndOfFrame() = 0;
};

} // namespace Vesk::Core::GlobalManager
