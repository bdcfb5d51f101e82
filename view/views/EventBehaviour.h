#pragma once

#include <string>

#include "platform/object/Any.h"
#include "platform/scene/MonoBehaviour.h"

namespace Vesk::View
{

/// The node type of the view tree: it sends named view events up the tree and may handle those that pass.
class EventBehaviour : public Engine::MonoBehaviour
{
public:
    /// Sends `eventID` with `param` up the view tree: the sender handles it first unless `skipSelfHandle`, then each
    /// parent in turn, until a handler sets stopPropagation.
    void SendGameEvent(const std::string& eventID, Engine::Any param = {}, bool skipSelfHandle = false);

    /// The next node up the view tree, or null at the top.
    virtual Engine::Ptr<EventBehaviour> ParentEventBehaviour() const;

protected:
    /// Handles a view event on its way up; set `stopPropagation` to end its travel. Empty here.
    virtual void HandleGameEvent(const std::string& eventID, bool& stopPropagation, const Engine::Any& param);

    /// The nearest event behaviour on the parent objects (inactive ones too), or null.
    Engine::Ptr<EventBehaviour> NearestEventBehaviourAbove() const;
};

} // namespace Vesk::View
