#pragma once

// How a save-tree root or node attaches its child nodes: the owner's own SetDirty (the most derived one) becomes
// one listener of each child, held weakly when the owner is held by a Ptr, so a child that outlives its parent never
// calls into it.

#include "data/saving/savetree/IPersistentSaveNode.h"
#include "platform/object/Object.h"

namespace Vesk::Saving::SaveTree::SaveNodeRegistration
{

/// The owner's SetDirty as a listener.
template <class Owner> IPersistentSaveNode::DirtyFlagListener ListenerOf(Owner* owner)
{
    auto listener = IPersistentSaveNode::DirtyFlagListener::Bind(owner, &Owner::SetDirty);
    return listener.TargetObject() ? listener.ToWeak() : listener;
}

/// Removes the listener from the node, adds it again (so the node holds it once), then `OnRegistered`. No node:
/// nothing.
void RegisterNode(IPersistentSaveNode* node, const IPersistentSaveNode::DirtyFlagListener& listener);
/// Removes the listener from the node, then `OnUnregistered`. No node: nothing.
void UnregisterNode(IPersistentSaveNode* node, const IPersistentSaveNode::DirtyFlagListener& listener);

/// The node an element of a node collection points at (a Ptr or a plain pointer).
template <class Element> IPersistentSaveNode* NodeOf(const Element& element)
{
    if constexpr (requires { element.get(); })
        return element.get();
    else
        return element;
}

/// The node-registration operations of a root or node class `Owner` (derive from `SaveNodeOwner<Owner>`).
template <class Owner> class SaveNodeOwner
{
protected:
    /// Attaches a node: the owner's SetDirty becomes one listener of it, then its `OnRegistered`.
    void RegisterNode(IPersistentSaveNode* node)
    {
        SaveNodeRegistration::RegisterNode(node, ListenerOf<Owner>(static_cast<Owner*>(this)));
    }
    /// Detaches a node.
    void UnregisterNode(IPersistentSaveNode* node)
    {
        SaveNodeRegistration::UnregisterNode(node, ListenerOf<Owner>(static_cast<Owner*>(this)));
    }
    /// RegisterNode for every element, in order (the owner's listener made once for all of them).
    template <class Nodes> void RegisterNodes(const Nodes& nodes)
    {
        const IPersistentSaveNode::DirtyFlagListener listener = ListenerOf<Owner>(static_cast<Owner*>(this));
        for (const auto& node : nodes)
            SaveNodeRegistration::RegisterNode(NodeOf(node), listener);
    }
    /// UnregisterNode for every element, in order.
    template <class Nodes> void UnregisterNodes(const Nodes& nodes)
    {
        const IPersistentSaveNode::DirtyFlagListener listener = ListenerOf<Owner>(static_cast<Owner*>(this));
        for (const auto& node : nodes)
            SaveNodeRegistration::UnregisterNode(NodeOf(node), listener);
    }
};

} // namespace Vesk::Saving::SaveTree::SaveNodeRegistration
