#pragma once

#include <mutex>

#include "core/definitions/EnhancedScriptableObject.h"
#include "data/globaldata/GlobalData.h"

namespace Vesk::Data
{

/// Base of a configuration asset of which global data holds exactly one: `T` (the class itself) is reached through
/// the static Instance.
template <class T> class AGlobalDataObject : public Core::Data::EnhancedScriptableObject
{
public:
    /// The object global data registers under T. Kept once found; an empty answer, or a kept object that has since
    /// been unloaded, is asked for again next time.
    static Engine::Ptr<T> Instance()
    {
        {
            std::lock_guard lock(InstanceMutex());
            if (Engine::Ptr<T> cached = _instance.lock(); Engine::IsAlive(cached))
                return cached;
        }
        // Asked outside the lock: a synchronous load runs other code, which may ask again.
        Engine::Ptr<T> found = GlobalData::Get<T>();
        if (Engine::IsAlive(found))
        {
            std::lock_guard lock(InstanceMutex());
            _instance = found;
        }
        return found;
    }
    /// True when Instance is a live object.
    static bool HasInstance() { return Engine::IsAlive(Instance()); }

private:
    static std::mutex& InstanceMutex()
    {
        static std::mutex mutex;
        return mutex;
    }
    // Weak, so that the cache does not keep an unloaded asset alive.
    static inline Engine::Weak<T> _instance;
};

} // namespace Vesk::Data
