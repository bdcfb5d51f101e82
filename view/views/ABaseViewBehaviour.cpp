/*
 * Keeps a view's visibility in step with its own flags and with its parent in the view tree. State
 * changes lead to RefreshVisibility, which compares ShouldBeVisible with the stored _isVisible and
 * runs the hooks only on a difference. A parent passes its change on to its children through
 * NotifyChildren. LinkToParent and UnlinkFromParent keep both sides of a link in agreement:
 * _parentView here and the child list there.
 */
#include "view/views/ABaseViewBehaviour.h"

#include "platform/assets/AssetLoadContext.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "view/views/ParentViewBehaviour.h"
#include "view/views/ViewIdentifier.h"

namespace Vesk::View
{

ABaseViewBehaviour::~ABaseViewBehaviour() = default;

void ABaseViewBehaviour::SetForceHidden(bool forceHidden)
{
    if (_forceHidden == forceHidden)
        return;
    _forceHidden = forceHidden;
    RefreshVisibility();
}

void ABaseViewBehaviour::LinkToParent(const Engine::Ptr<ParentViewBehaviour>& parent, bool asFirstChild)
{
    // A view linked to itself would ask itself for its visibility without end.
    if (!parent || parent.get() == this)
        return;
    Engine::Ptr<ParentViewBehaviour> current = _parentView.lock();
    if (current == parent)
    {
        parent->AddChildView(SharedAs<ABaseViewBehaviour>(), asFirstChild); // only moves it
        return;
    }
    if (current)
    {
        current->RemoveChildView(this);
        _parentView.reset();
        OnUnlinked();
    }
    _parentView = parent;
    parent->AddChildView(SharedAs<ABaseViewBehaviour>(), asFirstChild);
    OnLinked(parent);
    // Refreshed after the new link is set, so a view moved between two visible parents sees no
    // change and gets no show or hide.
    RefreshVisibility();
}

void ABaseViewBehaviour::UnlinkFromParent()
{
    Engine::Ptr<ParentViewBehaviour> current = _parentView.lock();
    if (!current)
        return;
    current->RemoveChildView(this);
    _parentView.reset();
    OnUnlinked();
    RefreshVisibility();
}

// Drops just this side of the link: the parent's list is left alone and visibility is not
// refreshed here.
void ABaseViewBehaviour::DetachFromDyingParent()
{
    if (!_parentView.lock())
        return;
    _parentView.reset();
    OnUnlinked();
}

void ABaseViewBehaviour::SetRootVisibility(bool shown)
{
    if (_rootShown == shown)
        return;
    _rootShown = shown;
    RefreshVisibility();
}

void ABaseViewBehaviour::SetIdentifier(Engine::Ptr<ViewIdentifier> identifier)
{
    m_ViewIdentifier = std::move(identifier);
    ReportVisibility();
}

Engine::Ptr<EventBehaviour> ABaseViewBehaviour::ParentEventBehaviour() const
{
    if (Engine::Ptr<ParentViewBehaviour> parent = _parentView.lock())
        return parent;
    return NearestEventBehaviourAbove();
}

void ABaseViewBehaviour::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    context.ReadReference(fields, "_ViewIdentifier", m_ViewIdentifier);
}

void ABaseViewBehaviour::OnShowView(const Engine::Ptr<ParentViewBehaviour>& parent)
{
    static_cast<void>(parent);
    RefreshVisibility();
}

void ABaseViewBehaviour::OnHideView(const Engine::Ptr<ParentViewBehaviour>& parent)
{
    static_cast<void>(parent);
    RefreshVisibility();
}

void ABaseViewBehaviour::OnLinked(const Engine::Ptr<ParentViewBehaviour>& parent) { static_cast<void>(parent); }

void ABaseViewBehaviour::Awake()
{
    if (Engine::Ptr<ParentViewBehaviour> parent = FindNearestParentView())
        LinkToParent(parent);
}

void ABaseViewBehaviour::OnEnable()
{
    _enabledState = true;
    RefreshVisibility();
}

void ABaseViewBehaviour::OnDisable()
{
    _enabledState = false;
    RefreshVisibility();
}

void ABaseViewBehaviour::OnDestroy()
{
    // Set first so that ShouldBeVisible returns false; the refresh then hides the view while it is
    // still linked to its parent.
    _destroyed = true;
    RefreshVisibility();
    if (Engine::Ptr<ParentViewBehaviour> current = _parentView.lock())
    {
        current->RemoveChildView(this);
        _parentView.reset();
        OnUnlinked();
    }
}

bool ABaseViewBehaviour::ShouldBeVisible() const
{
    if (_destroyed || !_enabledState || _forceHidden)
        return false;
    // A linked view follows its parent; _rootShown counts only for a view without one.
    if (Engine::Ptr<ParentViewBehaviour> parent = _parentView.lock())
        return parent->IsVisible();
    return _rootShown;
}

void ABaseViewBehaviour::RefreshVisibility()
{
    const bool visible = ShouldBeVisible();
    if (visible == _isVisible)
        return;
    // Stored before the hooks run, so a nested refresh compares with the new state. If OnShow
    // force-hides the view, the nested call sets this to false, runs OnHide and reports false; the
    // outer call sees the difference and returns without reporting true.
    _isVisible = visible;
    // A hook may change the state again; what it did is reported by its own refresh, so this one stops.
    Engine::Ptr<ABaseViewBehaviour> self = SharedAs<ABaseViewBehaviour>();
    auto* parentView = dynamic_cast<ParentViewBehaviour*>(this);
    if (visible)
    {
        OnShow();
        if (_isVisible != visible)
            return;
        ReportVisibility();
        if (parentView)
            parentView->NotifyChildren(true);
    }
    else
    {
        // Children stop listening before their parent does.
        if (parentView)
            parentView->NotifyChildren(false);
        if (_isVisible != visible)
            return;
        OnHide();
        if (_isVisible != visible)
            return;
        ReportVisibility();
    }
}

void ABaseViewBehaviour::ReportVisibility()
{
    if (m_ViewIdentifier)
        m_ViewIdentifier->SetVisible(_isVisible);
}

Engine::Ptr<ParentViewBehaviour> ABaseViewBehaviour::FindNearestParentView() const
{
    Engine::GameObject* own = gameObjectRaw();
    if (!own || _ownedRoot)
        return nullptr;
    // A parent view on the same object comes before those further up, and a view that is itself a
    // parent view must skip itself.
    for (const Engine::Ptr<ParentViewBehaviour>& candidate : own->GetComponents<ParentViewBehaviour>())
        if (candidate.get() != this)
            return candidate;
    Engine::Ptr<Engine::Transform> parent = own->transformRaw()->parent();
    return parent ? parent->gameObject()->GetComponentInParent<ParentViewBehaviour>(true) : nullptr;
}

} // namespace Vesk::View
