/*
 * Forwards listener changes to two sets, persistent and once, and walks them in that order on
 * dispatch. The once set is cleared only after its walk completes.
 */
#include "platform/signals/BaseSignal.h"

namespace Engine
{

void BaseSignal::AddListener(const BaseSignalListener& callback) { BaseListener.AddUnique(callback); }

void BaseSignal::AddOnce(const BaseSignalListener& callback) { OnceBaseListener.AddUnique(callback); }

void BaseSignal::RemoveListener(const BaseSignalListener& callback) { BaseListener.Remove(callback); }

void BaseSignal::RemoveOnce(const BaseSignalListener& callback) { OnceBaseListener.Remove(callback); }

void BaseSignal::Dispatch(const std::vector<Any>& args)
{
    IBaseSignal& self = *this;
    // A false answer from Invoke ends the whole dispatch: the once listeners are neither called
    // nor cleared.
    if (!BaseListener.Empty() && !BaseListener.Invoke(self, args))
        return;
    if (!OnceBaseListener.Empty())
    {
        if (!OnceBaseListener.Invoke(self, args))
            return;
        // Emptied after the calls: a once base listener added by one of them is dropped unseen.
        OnceBaseListener.Clear();
    }
}

std::vector<std::type_index> BaseSignal::GetTypes() const { return {}; }

void BaseSignal::RemoveAllListeners()
{
    BaseListener.Clear();
    OnceBaseListener.Clear();
}

const std::vector<Any>& BaseSignal::NoArgs()
{
    // One shared vector, so dispatching without arguments builds no new one.
    static const std::vector<Any> empty;
    return empty;
}

} // namespace Engine
