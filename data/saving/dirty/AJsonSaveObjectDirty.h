#pragma once

#include "data/saving/dirty/ASaveObjectDirty.h"

namespace Vesk::Saving::Dirty
{

/// A dirty-tracked save object whose urgency is a plain value (NoChange at creation). Only the members a subclass
/// describes are written, so the urgency never is.
class AJsonSaveObjectDirty : public ASaveObjectDirty
{
public:
    /// The urgency now.
    DirtyFlag DirtyFlagValue() const override { return _dirtyFlagValue; }

protected:
    /// Stores the urgency.
    void SetDirtyFlagValue(DirtyFlag flag) override { _dirtyFlagValue = flag; }

private:
    DirtyFlag _dirtyFlagValue = DirtyFlag::NoChange;
};

} // namespace Vesk::Saving::Dirty
