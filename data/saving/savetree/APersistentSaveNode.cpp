#include "data/saving/savetree/APersistentSaveNode.h"

#include "data/saving/savetree/APersistentSaveRoot.h"
#include "data/serialization/JsonSerializer.h"

namespace Vesk::Saving::SaveTree
{
namespace
{

// A chain longer than this is not followed: its requests take the walk.
constexpr int MAX_ROUTE_NODES = 256;

} // namespace

APersistentSaveNode::~APersistentSaveNode() { Dirty::DirtyRoutes::Changed(); }

void APersistentSaveNode::AddDirtyFlagChangeListener(const DirtyFlagListener& listener)
{
    _onDirtyChangeEvent.Add(listener);
    Dirty::DirtyRoutes::Changed();
}

void APersistentSaveNode::RemoveDirtyFlagChangeListener(const DirtyFlagListener& listener)
{
    _onDirtyChangeEvent.Remove(listener);
    Dirty::DirtyRoutes::Changed();
}

void APersistentSaveNode::Dispose()
{
    _onDirtyChangeEvent.Clear();
    Dirty::DirtyRoutes::Changed();
}

void APersistentSaveNode::SetDirtyOnRoute(Dirty::DirtyFlag flag)
{
    const uint64_t version = Dirty::DirtyRoutes::Version();
    if (_route.Version != version)
        _route = Route{version, FindRouteFlag()};
    if (_route.Flag != nullptr && *_route.Flag >= flag)
        return;
    _onDirtyChangeEvent.Invoke(flag);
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
        node->_onDirtyChangeEvent.ForEach([&](const IPersistentSaveNode::DirtyFlagListener& item) {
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
