/*
 * Turns a promise's settlement into a flag that keepWaiting polls.
 */
#include "core/weak/WaitForPromise.h"

namespace Vesk::Core::External::promise
{

WaitForPromise::WaitForPromise(Engine::IBasePromise& promise) : _completion(Engine::MakeObject<Completion>())
{
    // A settled promise may call back during this line, so _completion must already exist.
    promise.Finally(Engine::Delegate<void()>::BindWeak(_completion, &Completion::OnPromise));
}

void WaitForPromise::OnPromise() { _completion->OnPromise(); }

bool WaitForPromise::keepWaiting() { return !_completion->_completed; }

} // namespace Vesk::Core::External::promise
