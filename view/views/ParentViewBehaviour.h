#pragma once

#include <vector>

#include "view/views/ABaseViewBehaviour.h"

namespace Vesk::View
{

/// A view behaviour that is itself the parent of child view behaviours: when created it links the view behaviours
/// below it whose nearest parent it is, and it shows and hides them with itself. When it goes away on its own, its
/// children that stay move to the next parent view up (or become roots), showing as they would there.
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
    /// On the way to destruction, first hands its staying children over (before it hides).
    void OnDisable() override;
    /// Hands its staying children over, hides itself and the children going with it, then lets those go.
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
    // Moves the children that are not going away themselves under the nearest parent view up that stays.
    void HandOverStayingChildren();

    std::vector<Engine::Weak<ABaseViewBehaviour>> _childViews;
};

} // namespace Vesk::View
