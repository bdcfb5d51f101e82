#pragma once

#include "data/saving/ISavableObject.h"
#include "data/saving/dirty/IDirtyFlag.h"
#include "platform/signals/Delegate.h"

namespace Vesk::Saving::Dirty
{

/// A save object that keeps its own save urgency and tells of its changes.
class ISaveObjectDirty : public virtual ISavableObject, public virtual IDirtyFlag
{
public:
    /// A listener of urgency changes: the object and its previous flag.
    using DirtyChangeListener = Engine::Delegate<void(ISaveObjectDirty*, DirtyFlag)>;

    /// Adds a listener of urgency changes.
    virtual void AddDirtyFlagChangeListener(const DirtyChangeListener& listener) = 0;
    /// Removes a listener of urgency changes.
    virtual void RemoveDirtyFlagChangeListener(const DirtyChangeListener& listener) = 0;
};

} // namespace Vesk::Saving::Dirty
