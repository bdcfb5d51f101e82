#pragma once

#include "data/saving/savetree/IPersistentSaveNode.h"
#include "data/saving/savetree/SaveNodeRegistration.h"
#include "data/serialization/JsonDescriptionFwd.h"
#include "platform/object/Object.h"
#include "platform/signals/ListenerSet.h"

namespace Vesk::Saving::SaveTree
{

/// A node of a save tree (one season, one unit, one world): it keeps no flag of its own and passes every dirty
/// request to its listeners, its parent or the root. Written to JSON only through the members a subclass describes
/// (`json.Base<APersistentSaveNode>()` adds none). A walk calls the listeners as they were when it began; a request
/// whose flag is already pending upward costs no allocation and no lock. Main thread only.
class APersistentSaveNode : public Engine::Object,
                            public virtual IPersistentSaveNode,
                            public SaveNodeRegistration::SaveNodeOwner<APersistentSaveNode>
{
public:
    void AddDirtyFlagChangeListener(const DirtyFlagListener& listener) override;
    void RemoveDirtyFlagChangeListener(const DirtyFlagListener& listener) override;
    /// Calls every listener, in order, with the flag; nothing without listeners.
    void SetDirty(Dirty::DirtyFlag flag) override;
    /// Empty here.
    void OnRegistered() override {}
    /// Empty here.
    void OnUnregistered() override {}
    /// Drops every listener; a subclass with children unregisters them first.
    void Dispose() override;

    /// How many listener entries the node holds.
    int DirtyFlagChangeListenerCount() const;

    static void DescribeJson(Serialization::JsonDescription<APersistentSaveNode>& json);

protected:
    APersistentSaveNode() = default;

private:
    // Most nodes have one listener, their parent's: it is kept here, so attaching a node allocates nothing. A node
    // with more keeps them all in the set, in order (the first one moves there when the second comes).
    DirtyFlagListener _onlyListener;
    Engine::ListenerSet<void(Dirty::DirtyFlag)> _onDirtyChangeEvent;
};

} // namespace Vesk::Saving::SaveTree
