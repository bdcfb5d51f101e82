#pragma once

#include "platform/object/Any.h"
#include "platform/object/Object.h"
#include "platform/signals/Promise.h"

namespace Vesk::Core::GlobalManager
{

/// PromiseCaster<> is the type-erased pending promise of one service type, so the registry keeps the
/// pending promises of all types in one map; PromiseCaster<T> is the one for T.
template <class T = void> class PromiseCaster;

/// The type-erased pending promise of one service type.
template <> class PromiseCaster<void> : public Engine::Object
{
public:
    /// Resolves the promise when `service` is of the caster's type; answers whether it was.
    virtual bool Dispatch(const Engine::Any& service) = 0;
};

/// The pending promise (of type TPromise) of a service of type T; the strong and the weak casters share it.
template <class T, class TPromise> class TypedPromiseCaster : public PromiseCaster<>
{
public:
    /// The promise type waiters receive.
    using PromiseType = TPromise;

    /// Creates a pending TargetPromise.
    TypedPromiseCaster() : TargetPromise(Engine::MakeObject<PromiseType>()) {}

    /// Resolves TargetPromise with the service when it is a T; answers whether it was.
    bool Dispatch(const Engine::Any& service) override
    {
        Engine::Ptr<T> typed = service.As<Engine::Ptr<T>>();
        if (!typed)
            return false;
        TargetPromise->Dispatch(typed);
        return true;
    }

    /// The promise shared by every waiter of T until the next registration of T.
    const Engine::Ptr<PromiseType> TargetPromise;
};

/// The pending promise of a service of type T.
template <class T> class PromiseCaster : public TypedPromiseCaster<T, Engine::Promise<Engine::Ptr<T>>>
{
};

} // namespace Vesk::Core::GlobalManager
