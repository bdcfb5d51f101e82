#include "data/saving/savetree/APersistentSaveNode.h"

#include "data/saving/savetree/APersistentSaveRoot.h"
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

// A chain longer than this is not followed: its requests take the walk.
constexpr int MAX_ROUTE_NODES = 256;

} // namespace

APersistentSaveNode::~APersistentSaveNode() { Dirty::DirtyRoutes::Changed(); }

void APersistentSaveNode::AddDirtyFlagChangeListener(const DirtyFlagListener& listener)
{
    if (!listener)
        return;
    if (_onlyListener)
    {
        if (!_onDirtyChangeEvent)
            _onDirtyChangeEvent = std::make_unique<ListenerSet>();
        _onDirtyChangeEvent->Add(_onlyListener);
        _onlyListener = DirtyFlagListener();
        _onDirtyChangeEvent->Add(listener);
    }
    else if (!HasMoreListeners())
        _onlyListener = listener;
    else
        _onDirtyChangeEvent->Add(listener);
    Dirty::DirtyRoutes::Changed();
}

void APersistentSaveNode::RemoveDirtyFlagChangeListener(const DirtyFlagListener& listener)
{
    // Only a listener that goes changes a route (registering a fresh node removes first and finds none).
    if (_onlyListener)
    {
        if (!(_onlyListener == listener))
            return;
        _onlyListener = DirtyFlagListener();
    }
    else if (!HasMoreListeners() || !_onDirtyChangeEvent->Remove(listener))
        return;
    Dirty::DirtyRoutes::Changed();
}

void APersistentSaveNode::Dispose()
{
    _onlyListener = DirtyFlagListener();
    if (_onDirtyChangeEvent)
        _onDirtyChangeEvent->Clear();
    Dirty::DirtyRoutes::Changed();
}

int APersistentSaveNode::DirtyFlagChangeListenerCount() const
{
    return (_onlyListener ? 1 : 0) + (_onDirtyChangeEvent ? static_cast<int>(_onDirtyChangeEvent->Load().Count()) : 0);
}

void APersistentSaveNode::SetDirtyOnRoute(Dirty::DirtyFlag flag)
{
    const uint64_t version = Dirty::DirtyRoutes::Version();
    if (_route.Version != version)
        _route = Route{version, FindRouteFlag()};
    if (_route.Flag != nullptr && *_route.Flag >= flag)
        return;
    if (!_onlyListener)
    {
        if (_onDirtyChangeEvent)
            _onDirtyChangeEvent->Invoke(flag);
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

const Dirty::DirtyFlag* APersistentSaveNode::FindRouteFlag()
{
    // Each step must be exactly what the walk would call: one listener, the registration listener of a live parent
    // node (whose SetDirty is this one) or of a root; the root's own steps are its to tell.
    APersistentSaveNode* node = this;
    for (int step = 0; step < MAX_ROUTE_NODES; ++step)
    {
        int count = 0;
        IPersistentSaveNode::DirtyFlagListener listener;
        if (node->_onlyListener)
        {
            count = 1;
            listener = node->_onlyListener;
        }
        else if (node->_onDirtyChangeEvent)
            node->_onDirtyChangeEvent->ForEach([&](const IPersistentSaveNode::DirtyFlagListener& item) {
                if (++count == 1)
                    listener = item;
            });
        if (count != 1)
            return nullptr;
        const Engine::Ptr<Engine::Object> target = listener.TargetObject();
        if (!Engine::IsAlive(target.get()))
            return nullptr;
        if (auto* parent = dynamic_cast<APersistentSaveNode*>(target.get()))
        {
            if (!(listener == SaveNodeRegistration::ListenerOf<APersistentSaveNode>(parent)))
                return nullptr;
            node = parent;
            continue;
        }
        auto* root = dynamic_cast<APersistentSaveRoot*>(target.get());
        if (root == nullptr || !(listener == SaveNodeRegistration::ListenerOf<APersistentSaveRoot>(root)))
            return nullptr;
        return root->RaiseOnlyDirtyFlag();
    }
    return nullptr;
}

void APersistentSaveNode::DescribeJson(Serialization::JsonDescription<APersistentSaveNode>& /*json*/) {}

} // namespace Vesk::Saving::SaveTree
