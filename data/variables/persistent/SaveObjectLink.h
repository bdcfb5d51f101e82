#pragma once

#include "data/saving/datacontainers/IPersistentDataContainer.h"
#include "data/saving/dirty/DirtyFlag.h"
#include "data/saving/dirty/DirtyRoutes.h"
#include "platform/object/Object.h"

namespace Vesk::DataStructures::Variables::PersistentVariables
{

/// The link of a save object (or save-tree root) to the variable that holds it: a weak link always, a strong one
/// while users hold a reference count, and the dirty requests forwarded through it.
class SaveObjectLink
{
public:
    using Container = Saving::DataContainers::IPersistentDataContainer;
    using DirtyFlag = Saving::Dirty::DirtyFlag;

    SaveObjectLink() = default;
    /// Starts with a strong link to `container`, kept until the first link update.
    explicit SaveObjectLink(const Engine::Ptr<Container>& container) : _strong(container), _weak(container) {}

    /// The strong link, else the weak link's live target, else none.
    Engine::Ptr<Container> Get() const { return _strong ? _strong : _weak.lock(); }
    /// Points the weak link at `container`; the strong link follows while the count is at least 1.
    void Set(const Engine::Ptr<Container>& container)
    {
        _weak = container;
        _strong = _referenceCount >= 1 ? container : nullptr;
        Saving::Dirty::DirtyRoutes::Changed();
    }
    /// Increments the count; the strong link is taken from the weak one when missing.
    int Push()
    {
        ++_referenceCount;
        if (!_strong)
            _strong = _weak.lock();
        return _referenceCount;
    }
    /// Decrements the count; answers false, leaving it at 0, when it was already 0. At 0 the strong link is dropped.
    bool Pop(int& count)
    {
        bool underflow = false;
        if (--_referenceCount < 0)
        {
            _referenceCount = 0;
            underflow = true;
        }
        if (_referenceCount == 0)
            _strong.reset();
        count = _referenceCount;
        return !underflow;
    }
    /// Drops the strong link; the count becomes 0.
    void ClearCount()
    {
        _strong.reset();
        _referenceCount = 0;
    }
    /// Drops both links and the count.
    void Reset()
    {
        ClearCount();
        _weak.reset();
        Saving::Dirty::DirtyRoutes::Changed();
    }

    /// Forwarded to the linked variable; nothing without one.
    void SetDirty(DirtyFlag flag) const
    {
        if (_strong)
            _strong->SetDirty(flag);
        else if (const Engine::Ptr<Container> target = _weak.lock())
            target->SetDirty(flag);
    }
    void ClearDirty() const
    {
        if (const Engine::Ptr<Container> target = Get())
            target->ClearDirty();
    }
    bool IsDirty() const
    {
        const Engine::Ptr<Container> target = Get();
        return target && target->IsDirty();
    }
    DirtyFlag DirtyFlagValue() const
    {
        const Engine::Ptr<Container> target = Get();
        return target ? target->DirtyFlagValue() : DirtyFlag::NoChange;
    }
    /// The linked variable's raise-only flag (IPersistentDataContainer::RaiseOnlyDirtyFlag), or null without one.
    const DirtyFlag* RaiseOnlyDirtyFlag() const
    {
        const Engine::Ptr<Container> target = Get();
        return target ? target->RaiseOnlyDirtyFlag() : nullptr;
    }

private:
    int _referenceCount = 0;
    Engine::Ptr<Container> _strong;
    Engine::Weak<Container> _weak;
};

} // namespace Vesk::DataStructures::Variables::PersistentVariables
