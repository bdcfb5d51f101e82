#pragma once

#include <vector>

#include "view/views/ABaseViewBehaviour.h"

namespace Vesk::View
{

/// A view behaviour that is itself the parent of child view behaviours: when created it links the view behaviours
/// below it whose nearest parent it is, and it shows and hides them with itself.
class ParentViewBehaviour : public ABaseViewBehaviour
{
public:
    /// A parent view shown while enabled when it has no parent.
    ParentViewBehaviour() = default;

    /// The linked child views that are still alive, in order.
    std::vector<Engine::Ptr<ABaseViewBehaviour>> ChildViews() const;

protected:
    /// A parent view shown unless its owner hides it (see ABaseViewBehaviour).
    explicit ParentViewBehaviour(bool shownByOwner) : ABaseViewBehaviour(shownByOwner) {}

    /// Links itself to its parent view, then links its child views.
    void Awake() override;
    /// Hides itself and its children, then lets the children go.
    void OnDestroy() override;

    /// Links every view behaviour below whose nearest parent view this is.
    void LinkChildViews();
    /// The nearest parent view from the parent object up.
    Engine::Ptr<ParentViewBehaviour> FindNearestParentView() const override;

private:
    friend class ABaseViewBehaviour;

    // Called by the child on linking and unlinking.
    void AddChildView(const Engine::Ptr<ABaseViewBehaviour>& child, bool asFirstChild);
    void RemoveChildView(const ABaseViewBehaviour* child);
    // Tells the children that this view was shown or hidden.
    void NotifyChildren(bool shown);

    std::vector<Engine::Weak<ABaseViewBehaviour>> _childViews;
};

} // namespace Vesk::View
