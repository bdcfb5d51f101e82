#include "data/saving/savetree/APersistentSaveNode.h"

#include "data/serialization/JsonSerializer.h"

namespace Vesk::Saving::SaveTree
{
namespace
{

// Whether a listener owns what it calls (its target, or its function object): dropping it while it runs could free
// what is running.
bool OwnsWhatItCalls(const IPersistentSaveNode::DirtyFlagListener& listener)
{
    return listener.Kind() == Engine::DelegateKind::Functor ||
           (listener.Kind() == Engine::DelegateKind::Method && listener.TargetMode() == Engine::DelegateTarget::Strong);
}

} // namespace

void APersistentSaveNode::AddDirtyFlagChangeListener(const DirtyFlagListener& listener)
{
    if (!listener)
        return;
    if (_onlyListener)
    {
        _onDirtyChangeEvent.Add(_onlyListener);
        _onlyListener = DirtyFlagListener();
        _onDirtyChangeEvent.Add(listener);
    }
    else if (_onDirtyChangeEvent.Empty())
        _onlyListener = listener;
    else
        _onDirtyChangeEvent.Add(listener);
}

void APersistentSaveNode::RemoveDirtyFlagChangeListener(const DirtyFlagListener& listener)
{
    if (_onlyListener)
    {
        if (_onlyListener == listener)
            _onlyListener = DirtyFlagListener();
    }
    else if (!_onDirtyChangeEvent.Empty())
        _onDirtyChangeEvent.Remove(listener);
}

void APersistentSaveNode::SetDirty(Dirty::DirtyFlag flag)
{
    if (!_onlyListener)
    {
        _onDirtyChangeEvent.Invoke(flag);
        return;
    }
    if (OwnsWhatItCalls(_onlyListener))
    {
        // It may drop itself (or this node) while it runs: the call goes through a copy.
        const DirtyFlagListener listener = _onlyListener;
        listener(flag);
        return;
    }
    // Owning nothing, it may be replaced or dropped (with this node) while it runs: a delegate's call reads nothing
    // of the delegate once the target runs.
    _onlyListener(flag);
}

void APersistentSaveNode::Dispose()
{
    _onlyListener = DirtyFlagListener();
    _onDirtyChangeEvent.Clear();
}

int APersistentSaveNode::DirtyFlagChangeListenerCount() const
{
    return (_onlyListener ? 1 : 0) + static_cast<int>(_onDirtyChangeEvent.Load().Count());
}

void APersistentSaveNode::DescribeJson(Serialization::JsonDescription<APersistentSaveNode>& /*json*/) {}

} // namespace Vesk::Saving::SaveTree
