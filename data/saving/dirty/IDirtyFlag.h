#pragma once

#include "data/saving/dirty/DirtyFlag.h"

namespace Vesk::Saving::Dirty
{

/// Something that keeps a save urgency.
class IDirtyFlag
{
public:
    virtual ~IDirtyFlag() = default;

    /// Raises the urgency to flag (a lower or equal flag changes nothing).
    virtual void SetDirty(DirtyFlag flag) = 0;
    /// Back to NoChange.
    virtual void ClearDirty() = 0;
    /// True unless the urgency is NoChange.
    virtual bool IsDirty() const = 0;
    /// The urgency now.
    virtual DirtyFlag DirtyFlagValue() const = 0;
};

} // namespace Vesk::Saving::Dirty
