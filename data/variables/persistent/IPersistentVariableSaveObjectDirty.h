#pragma once

#include "data/saving/datacontainers/IPersistentDataContainer.h"
#include "data/saving/dirty/IDirtyFlag.h"
#include "platform/object/Object.h"

namespace Vesk::DataStructures::Variables::PersistentVariables
{

/// A save object held by a persistent variable that forwards its dirty requests to that variable: changed in place,
/// it cannot rely on `SetValue` to notice. It holds the variable weakly, and strongly only while users hold a
/// reference count.
class IPersistentVariableSaveObjectDirty : public virtual Saving::Dirty::IDirtyFlag
{
public:
    /// The linked variable (the strong link, else the weak one while its target lives), or none.
    virtual Engine::Ptr<Saving::DataContainers::IPersistentDataContainer> PersistentDataContainer() const = 0;
    /// Links the object to `container`: weakly always, strongly while the reference count is at least 1.
    virtual void
    SetPersistentDataContainer(const Engine::Ptr<Saving::DataContainers::IPersistentDataContainer>& container) = 0;
    /// One more user needs the variable kept; answers the new count.
    virtual int PushReferenceCount() = 0;
    /// One user less; at 0 the strong link is dropped. Answers the new count.
    virtual int PopReferenceCount() = 0;
    /// Drops the strong link; the count becomes 0.
    virtual void ClearReferenceCount() = 0;
    /// Writes the defaults of a new object.
    virtual void WriteDefaults() = 0;
    /// Drops both links and the count: from then on dirty requests do nothing.
    virtual void Dispose() = 0;
};

} // namespace Vesk::DataStructures::Variables::PersistentVariables
