/*
 * Keeps an ordered list of weak child links and passes this view's showing and hiding on to them.
 * Awake picks up views below that have no parent view yet, such as those that woke before it. On
 * destruction the children that stay are moved to the next surviving parent view first, and the
 * rest are detached after the hide.
 */
#include "view/views/ParentViewBehaviour.h"

#include <algorithm>

#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace Vesk::View
{

std::vector<Engine::Ptr<ABaseViewBehaviour>> ParentViewBehaviour::ChildViews() const
{
    // Strong copies, so the loops over this result can run hooks that link, unlink or destroy
    // views while _childViews changes.
    std::vector<Engine::Ptr<ABaseViewBehaviour>> children;
    children.reserve(_childViews.size());
    for (const Engine::Weak<ABaseViewBehaviour>& entry : _childViews)
        if (Engine::Ptr<ABaseViewBehaviour> child = entry.lock())
            children.push_back(std::move(child));
    return children;
}

void ParentViewBehaviour::Awake()
{
    ABaseViewBehaviour::Awake();
    LinkChildViews();
}

void ParentViewBehaviour::OnDisable()
{
    // Handed over before this view hides, so a child that stays visible never hides and shows again.
    if (IsBeingDestroyed())
        HandOverStayingChildren();
    ABaseViewBehaviour::OnDisable();
}

void ParentViewBehaviour::OnDestroy()
{
    HandOverStayingChildren(); // those of a view that was disabled already
    ABaseViewBehaviour::OnDestroy();
    for (const Engine::Ptr<ABaseViewBehaviour>& child : ChildViews())
        child->DetachFromDyingParent();
    _childViews.clear();
}

void ParentViewBehaviour::HandOverStayingChildren()
{
    // With B as parent view and A above it, and B also being destroyed, `next` becomes A; if A is
    // going too, it ends null and the children become roots.
    Engine::Ptr<ParentViewBehaviour> next = ParentView();
    while (next != nullptr && (!next->IsAlive() || next->IsBeingDestroyed()))
        next = next->ParentView();
    std::vector<Engine::Ptr<ABaseViewBehaviour>> staying;
    for (const Engine::Ptr<ABaseViewBehaviour>& child : ChildViews())
        if (child->IsAlive() && !child->IsBeingDestroyed())
        {
            // The loop runs over the copy from ChildViews(), so erasing from the list here does
            // not disturb it.
            RemoveChildView(child.get());
            child->DetachFromDyingParent();
            staying.push_back(child);
        }
    // All are let go before any is linked again, so a child's hooks never find the others half moved.
    for (const Engine::Ptr<ABaseViewBehaviour>& child : staying)
    {
        if (next != nullptr)
            child->LinkToParent(next);
        else
            child->RefreshVisibility();
    }
}

void ParentViewBehaviour::LinkChildViews()
{
    Engine::GameObject* own = gameObjectRaw();
    if (!own)
        return;
    Engine::Ptr<ParentViewBehaviour> self = SharedAs<ParentViewBehaviour>();
    // Views that already have a parent view keep it. Those below a nested parent view fail the
    // last test, because their nearest parent is that one and not this.
    for (const Engine::Ptr<ABaseViewBehaviour>& view : own->GetComponentsInChildren<ABaseViewBehaviour>(true))
        if (view != self && view->ParentView() == nullptr && view->FindNearestParentView() == self)
            view->LinkToParent(self);
}

void ParentViewBehaviour::AddChildView(const Engine::Ptr<ABaseViewBehaviour>& child, bool asFirstChild)
{
    // Removing first keeps each child listed once, so adding it again only moves it to the front
    // or back.
    RemoveChildView(child.get());
    if (asFirstChild)
        _childViews.insert(_childViews.begin(), child);
    else
        _childViews.push_back(child);
}

void ParentViewBehaviour::RemoveChildView(const ABaseViewBehaviour* child)
{
    // Expired entries are dropped in the same pass, whichever child is asked for.
    std::erase_if(_childViews, [child](const Engine::Weak<ABaseViewBehaviour>& entry) {
        Engine::Ptr<ABaseViewBehaviour> linked = entry.lock();
        return !linked || linked.get() == child;
    });
}

void ParentViewBehaviour::NotifyChildren(bool shown)
{
    Engine::Ptr<ParentViewBehaviour> self = SharedAs<ParentViewBehaviour>();
    for (const Engine::Ptr<ABaseViewBehaviour>& child : ChildViews())
    {
        if (child->ParentView() != self)
            continue; // moved away by an earlier child's hook
        if (shown)
            child->OnShowView(self);
        else
            child->OnHideView(self);
    }
}

Engine::Ptr<ParentViewBehaviour> ParentViewBehaviour::FindNearestParentView() const
{
    if (IsOwnedRoot())
        return nullptr;
    Engine::GameObject* own = gameObjectRaw();
    Engine::Ptr<Engine::Transform> parent = own ? own->transformRaw()->parent() : nullptr;
    return parent ? parent->gameObject()->GetComponentInParent<ParentViewBehaviour>(true) : nullptr;
}

} // namespace Vesk::View
