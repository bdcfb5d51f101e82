#pragma once

#include "data/globaldata/GlobalData.h"

namespace Vesk::Data
{

/// A per-owner cache of one global data object of type T. Only a live object is kept: while global data yields
/// none, every call asks again.
template <class T> class GlobalDataCache
{
public:
    /// The cached object; when none is cached, global data is asked. Null while it yields none.
    Engine::Ptr<T> Get()
    {
        Engine::Ptr<T> result;
        TryGet(result);
        return result;
    }

    /// True with the cached object; when none is cached (or the cached one was unloaded), global data is asked and
    /// a found object kept.
    bool TryGet(Engine::Ptr<T>& result)
    {
        if (_isCached && Engine::IsAlive(_cachedData))
        {
            result = _cachedData;
            return true;
        }
        _isCached = GlobalData::TryGet<T>(_cachedData);
        result = _cachedData;
        return _isCached;
    }

private:
    Engine::Ptr<T> _cachedData;
    bool _isCached = false;
};

} // namespace Vesk::Data
