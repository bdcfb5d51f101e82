#pragma once

#include "data/saving/dirty/DirtyFlag.h"
#include "platform/signals/Delegate.h"

namespace Vesk::Saving::SaveTree
{

/// A node of a save tree: it carries dirty requests up to its parent (or the root) that registered it.
class IPersistentSaveNode
{
public:
    /// A listener of the node's dirty requests: the parent's or the root's SetDirty.
    using DirtyFlagListener = Engine::Delegate<void(Dirty::DirtyFlag)>;

    virtual ~IPersistentSaveNode() = default;

    /// Adds one listener entry.
    virtual void AddDirtyFlagChangeListener(const DirtyFlagListener& listener) = 0;
    /// Removes one listener entry.
    virtual void RemoveDirtyFlagChangeListener(const DirtyFlagListener& listener) = 0;
    /// Passes the request to every listener, in order.
    virtual void SetDirty(Dirty::DirtyFlag flag) = 0;
    /// A parent or the root attached the node; a node with children registers them here.
    virtual void OnRegistered() = 0;
    /// A parent or the root detached the node.
    virtual void OnUnregistered() = 0;
    /// Drops every listener.
    virtual void Dispose() = 0;
};

} // namespace Vesk::Saving::SaveTree
