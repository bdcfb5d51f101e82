#pragma once

#include "core/globalmanager/PromiseCaster.h"
#include "core/weak/WeakPromise.h"
#include "platform/object/Any.h"
#include "platform/object/Object.h"

namespace Vesk::Core::GlobalManager
{

/// The pending weak promise of a service of type T, kept type-erased beside those of other types.
template <class T> class WeakPromiseCaster : public PromiseCaster<>
{
public:
    /// The promise type waiters receive.
    using PromiseType = Pomises::WeakPromise<Engine::Ptr<T>>;

    /// Creates a pending TargetPromise.
    WeakPromiseCaster() : TargetPromise(Engine::MakeObject<PromiseType>()) {}

    /// Resolves TargetPromise with the service when it is a T; answers whether it was.
    bool Dispatch(const Engine::Any& service) override
    {
        Engine::Ptr<T> typed = service.As<Engine::Ptr<T>>();
        if (!typed)
            return false;
        TargetPromise->Dispatch(typed);
        return true;
    }

    /// The weak promise shared by every waiter of T until the next registration of T.
    const Engine::Ptr<PromiseType> TargetPromise;
};

} // namespace Vesk::Core::GlobalManager
