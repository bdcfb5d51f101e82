#pragma once

#include <cstdint>
#include <memory>

#include "data/saving/dirty/DirtyRoutes.h"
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
    ~APersistentSaveNode() override;

    void AddDirtyFlagChangeListener(const DirtyFlagListener& listener) override;
    void RemoveDirtyFlagChangeListener(const DirtyFlagListener& listener) override;
    /// Calls every listener, in order, with the flag; nothing without listeners. When the request would only pass
    /// from node to node up to a root and from there to a variable whose flag is already at least `flag` (every one
    /// of them doing just that), it stops at once: nothing there would change or call anything.
    void SetDirty(Dirty::DirtyFlag flag) final
    {
        if (_route.Version == Dirty::DirtyRoutes::Version() && _route.Flag != nullptr && *_route.Flag >= flag)
            return;
        SetDirtyOnRoute(flag);
    }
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
    // Where this node's requests end, as found at a count of route changes: the flag of the variable they would
    // reach, or null when they would do more than raise one flag (or reach none).
    struct Route
    {
        uint64_t Version = 0;
        const Dirty::DirtyFlag* Flag = nullptr;
    };

    void SetDirtyOnRoute(Dirty::DirtyFlag flag);
    // The flag this node's requests end at (Route::Flag), read without calling any listener.
    const Dirty::DirtyFlag* FindRouteFlag();

    using ListenerSet = Engine::ListenerSet<void(Dirty::DirtyFlag)>;

    // Whether the set holds any listener (it is made when a node first has two).
    bool HasMoreListeners() const { return _onDirtyChangeEvent && !_onDirtyChangeEvent->Empty(); }

    // Most nodes have one listener, their parent's: it is kept here, so attaching a node allocates nothing. A node
    // with more keeps them all in the set, in order (the first one moves there when the second comes). The set is
    // made then and kept until the node goes (a walk may be under way over it), so a tree of single listeners
    // stays small.
    DirtyFlagListener _onlyListener;
    std::unique_ptr<ListenerSet> _onDirtyChangeEvent;
    Route _route;
};

} // namespace Vesk::Saving::SaveTree
