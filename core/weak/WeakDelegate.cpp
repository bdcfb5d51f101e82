/*
 * Holds the out-of-line throw that WeakDelegate's Invoke uses when its target is dead.
 */
#include "core/weak/WeakDelegate.h"

namespace Vesk::Core::Delegates::WeakDelegateDetail
{

void ThrowDisposedTarget()
{
    throw Engine::ObjectDisposedException("Cannot access a disposed object.\nObject name: 'Weak Target'.");
}

} // namespace Vesk::Core::Delegates::WeakDelegateDetail
