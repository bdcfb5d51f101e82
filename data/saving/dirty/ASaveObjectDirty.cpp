/*
 * Stores a save object's new urgency before telling the listeners, so a listener that reads the
 * object sees the new flag and gets the old one as argument.
 */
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

void ASaveObjectDirty::Raise(DirtyFlag flag, DirtyFlag previous)
{
    SetDirtyFlagValue(flag);
    _onDirtyChangeEvent.Dispatch(this, previous);
}

void ASaveObjectDirty::CountMarkOfOtherThread()
{
    // The first thread to mark claims the marker, which stays its own; a thread that loses the
    // exchange adds to the shared counter, so simultaneous first marks are both counted.
    const void* expected = nullptr;
    if (_marker.compare_exchange_strong(expected, Engine::ListenerSetDetail::ThisThread(), std::memory_order_relaxed))
        _markerMarks.store(_markerMarks.load(std::memory_order_relaxed) + 1, std::memory_order_release);
    else
        _otherMarks.fetch_add(1, std::memory_order_acq_rel);
}

void ASaveObjectDirty::ClearDirty()
{
    const DirtyFlag previous = DirtyFlagValue();
    // A clean object tells nobody, so clearing twice sends one change.
    if (previous == DirtyFlag::NoChange)
        return;
    SetDirtyFlagValue(DirtyFlag::NoChange);
    _onDirtyChangeEvent.Dispatch(this, previous);
}

bool ASaveObjectDirty::IsDirty() const { return DirtyFlagValue() != DirtyFlag::NoChange; }

} // namespace Vesk::Saving::Dirty
