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
    DirtyFlag DirtyFlagValue() const final { return _dirtyFlagValue; }
    /// SetDirty inline where the class is known: the urgency is read without a call, so a mark that raises nothing
    /// is its count and one comparison.
    [[gnu::always_inline]] void MarkDirty(DirtyFlag flag)
    {
        if (flag > DirtyFlag::NoChange)
            CountMark();
        const DirtyFlag previous = _dirtyFlagValue;
        if (flag > previous) [[unlikely]]
            Raise(flag, previous);
    }

protected:
    /// Stores the urgency.
    void SetDirtyFlagValue(DirtyFlag flag) final { _dirtyFlagValue = flag; }

private:
    DirtyFlag _dirtyFlagValue = DirtyFlag::NoChange;
};

} // namespace Vesk::Saving::Dirty
