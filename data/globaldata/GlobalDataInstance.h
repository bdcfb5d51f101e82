#pragma once

#include <mutex>

#include "data/globaldata/GlobalData.h"

namespace Vesk::Data
{

/// The static instance of a global data object: the object global data registers under exactly T, as
/// `AGlobalDataObject<T>` and the definition providers hand it out. Kept once found; an empty answer, or a kept object
/// that has since been unloaded, is asked for again next time. Safe to call from any thread.
template <class T> class GlobalDataInstance
{
public:
    /// The object, or null while global data yields none.
    static Engine::Ptr<T> Get()
    {
        {
            std::lock_guard lock(Mutex());
            if (Engine::Ptr<T> cached = _instance.lock(); Engine::IsAlive(cached))
                return cached;
        }
        // Asked outside the lock: a synchronous load runs other code, which may ask again.
        Engine::Ptr<T> found = GlobalData::Get<T>();
        if (Engine::IsAlive(found))
        {
            std::lock_guard lock(Mutex());
            _instance = found;
        }
        return found;
    }
    /// True when Get answers a live object.
    static bool HasInstance() { return Engine::IsAlive(Get()); }

private:
    static std::mutex& Mutex()
    {
        static std::mutex mutex;
        return mutex;
    }
    // Weak, so that the cache does not keep an unloaded asset alive.
    static inline Engine::Weak<T> _instance;
};

} // namespace Vesk::Data
