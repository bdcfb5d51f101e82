/*
 * Keeps the throwing of both refusals out of line, so the header templates only call them.
 */
#include "core/weak/AWeakDelegate.h"

namespace Vesk::Core::Delegates::WeakDelegateDetail
{

void ThrowClosure() { throw Engine::InvalidOperationException(ClosureMessage); }

void ThrowNullMethod() { throw Engine::ArgumentNullException("Value cannot be null.", "method"); }

} // namespace Vesk::Core::Delegates::WeakDelegateDetail
