#pragma once

#include "platform/object/Object.h"
#include "platform/signals/Signal.h"

namespace Vesk::Core::GlobalManager
{

/// Extensions of the signal library's signals that need the root object.
class SignalExtensions
{
public:
    /// Dispatches the signal once at the coming end of frame, however often this is called before it.
    /// The caller keeps the signal alive until then.
    static void DispatchOnEOF(Engine::Signal<>& signal);
    /// The same for a shared signal, which is kept alive until it has fired.
    static void DispatchOnEOF(const Engine::Ptr<Engine::Signal<>>& signal);
};

} // namespace Vesk::Core::GlobalManager
