#pragma once

#include "platform/object/Object.h"
#include "platform/scene/Coroutine.h"
#include "platform/signals/IBasePromise.h"

namespace Vesk::Core::External::promise
{

/// A wait for routines that run across frames: keeps the routine waiting until the promise settles,
/// either way (`co_yield std::make_shared<WaitForPromise>(*promise);`). Done at once on a settled promise.
class WaitForPromise : public Engine::CustomYieldInstruction
{
public:
    /// Listens for the promise to settle (as one of its finally listeners).
    explicit WaitForPromise(Engine::IBasePromise& promise);

    /// Marks the wait complete.
    void OnPromise();

    /// True while the promise has not settled.
    bool keepWaiting() override;

private:
    // The finally listener's target, owned here so a weak promise can hold it weakly: it lives exactly
    // as long as this wait, and a dropped wait is never called back.
    class Completion : public Engine::Object
    {
    public:
        void OnPromise() { _completed = true; }
        bool _completed = false;
    };

    Engine::Ptr<Completion> _completion;
};

} // namespace Vesk::Core::External::promise
