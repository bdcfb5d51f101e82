#pragma once

#include "core/globalmanager/PromiseCaster.h"
#include "core/weak/WeakPromise.h"

namespace Vesk::Core::GlobalManager
{

/// The pending weak promise of a service of type T, kept type-erased beside those of other types.
template <class T> class WeakPromiseCaster : public TypedPromiseCaster<T, Pomises::WeakPromise<Engine::Ptr<T>>>
{
};

} // namespace Vesk::Core::GlobalManager
