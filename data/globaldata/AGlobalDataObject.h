#pragma once

#include "core/definitions/EnhancedScriptableObject.h"
#include "data/globaldata/GlobalDataInstance.h"

namespace Vesk::Data
{

/// Base of a configuration asset of which global data holds exactly one: `T` (the class itself) is reached through
/// the static Instance.
template <class T> class AGlobalDataObject : public Core::Data::EnhancedScriptableObject
{
public:
    /// The object global data registers under T. Kept once found; an empty answer, or a kept object that has since
    /// been unloaded, is asked for again next time.
    static Engine::Ptr<T> Instance() { return GlobalDataInstance<T>::Get(); }
    /// True when Instance is a live object.
    static bool HasInstance() { return GlobalDataInstance<T>::HasInstance(); }
};

} // namespace Vesk::Data
