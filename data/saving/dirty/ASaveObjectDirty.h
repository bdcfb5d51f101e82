#pragma once

#include <atomic>
#include <cstdint>

#include "data/saving/ASaveObject.h"
#include "data/saving/dirty/ISaveObjectDirty.h"
#include "platform/signals/ListenerSet.h"
#include "platform/signals/Signal.h"

namespace Vesk::Saving::Dirty
{

/// A save object that keeps its save urgency; its storage turns each rise into a pending save time.
class ASaveObjectDirty : public ASaveObject, public ISaveObjectDirty
{
public:
    /// Adds a listener of urgency changes.
    void AddDirtyFlagChangeListener(const DirtyChangeListener& listener) override;
    /// Removes a listener of urgency changes.
    void RemoveDirtyFlagChangeListener(const DirtyChangeListener& listener) override;

    /// Raises the urgency when flag is above it and tells the listeners with the previous flag. Final and inline:
    /// a caller that knows the class marks without a call, and a mark that raises nothing stays short.
    void SetDirty(DirtyFlag flag) final
    {
        if (flag > DirtyFlag::NoChange)
            CountMark();
        const DirtyFlag previous = DirtyFlagValue();
        if (flag > previous)
            Raise(flag, previous);
    }
    /// Back to NoChange (telling the listeners) unless already there.
    void ClearDirty() override;
    /// True unless the urgency is NoChange.
    bool IsDirty() const override;
    /// The urgency now.
    DirtyFlag DirtyFlagValue() const override = 0;

    /// How often the object has been marked (every SetDirty above NoChange, also one that does not raise the
    /// urgency): a background save tells by it whether a change came after its snapshot.
    uint64_t DirtyMarks() const
    {
        return _markerMarks.load(std::memory_order_acquire) + _otherMarks.load(std::memory_order_acquire);
    }

protected:
    /// Stores the urgency.
    virtual void SetDirtyFlagValue(DirtyFlag flag) = 0;

    // Counts a mark: the thread that marked first (the main thread) counts alone in its own counter, without a
    // locked instruction; the others share the second.
    [[gnu::always_inline]] void CountMark()
    {
        if (_marker.load(std::memory_order_relaxed) == Engine::ListenerSetDetail::ThisThread()) [[likely]]
            _markerMarks.store(_markerMarks.load(std::memory_order_relaxed) + 1, std::memory_order_release);
        else
            CountMarkOfOtherThread();
    }
    // Stores the raised urgency and tells the listeners.
    void Raise(DirtyFlag flag, DirtyFlag previous);

private:
    void CountMarkOfOtherThread();

    Engine::Signal<ISaveObjectDirty*, DirtyFlag> _onDirtyChangeEvent;
    std::atomic<const void*> _marker{nullptr};
    // Written by the marker's thread only.
    std::atomic<uint64_t> _markerMarks{0};
    std::atomic<uint64_t> _otherMarks{0};
};

} // namespace Vesk::Saving::Dirty
