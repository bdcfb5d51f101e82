#include "data/saving/dirty/ASaveObjectDirty.h"

namespace Vesk::Saving::Dirty
{

void ASaveObjectDirty::AddDirtyFlagChangeListener(const DirtyChangeListener& listener)
{
    _onDirtyChangeEvent.AddListener(listener);
}

void ASaveObjectDirty::RemoveDirtyFlagChangeListener(const DirtyChangeListener& listener)
{
    _onDirtyChangeEvent.RemoveListener(listener);
}

void ASaveObjectDirty::SetDirty(DirtyFlag flag)
{
    if (flag > DirtyFlag::NoChange)
        _dirtyMarks.fetch_add(1, std::memory_order_acq_rel);
    const DirtyFlag previous = DirtyFlagValue();
    if (flag <= previous)
        return;
    SetDirtyFlagValue(flag);
    _onDirtyChangeEvent.Dispatch(this, previous);
}

void ASaveObjectDirty::ClearDirty()
{
    const DirtyFlag previous = DirtyFlagValue();
    if (previous == DirtyFlag::NoChange)
        return;
    SetDirtyFlagValue(DirtyFlag::NoChange);
    _onDirtyChangeEvent.Dispatch(this, previous);
}

bool ASaveObjectDirty::IsDirty() const { return DirtyFlagValue() != DirtyFlag::NoChange; }

} // namespace Vesk::Saving::Dirty
