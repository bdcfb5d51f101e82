#pragma once

#include "platform/signals/Signal.h"
#include "utils/conditions/ICondition.h"

namespace Vesk::Unlockables
{

/// A condition that announces when its result may have changed. Its owner registers the listeners while it uses
/// the requirement, subscribes to `StateChangedSignal`, evaluates, re-evaluates on each signal, and at the end
/// unsubscribes and unregisters.
class IRequirement : public Vesk::Conditions::ICondition
{
public:
    /// Raised, without arguments, when the result may have changed.
    virtual Engine::Signal<>& StateChangedSignal() = 0;
    /// Starts watching the sources of the result.
    virtual void RegisterListeners() = 0;
    /// Stops watching them.
    virtual void UnregisterListeners() = 0;
};

} // namespace Vesk::Unlockables
