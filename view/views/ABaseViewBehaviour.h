#pragma once

#include "platform/assets/ScriptableObject.h"
#include "view/views/EventBehaviour.h"

namespace Vesk::View
{

class ParentViewBehaviour;
class ViewIdentifier;

/// The show and hide state of one view. A view is visible while it is enabled, not force-hidden and its parent view
/// is visible; a view without parent follows its owner instead (`SetRootVisibility`, shown unless the owner hides it).
/// When it is created it links to the nearest parent view behaviour above it and from then on shows and hides with
/// it. Subclasses that override a hook (the engine's Awake, OnEnable, OnDisable, OnDestroy included) call the base.
class ABaseViewBehaviour : public EventBehaviour, public Engine::IAssetFieldReader
{
public:
    ~ABaseViewBehaviour() override;

    /// Whether the view is shown.
    bool IsVisible() const { return _isVisible; }
    /// Whether the view is kept hidden.
    bool IsForceHidden() const { return _forceHidden; }
    /// Keeps the view hidden while set, whatever its parent does.
    void SetForceHidden(bool forceHidden);

    /// The parent view it is linked to, or null.
    Engine::Ptr<ParentViewBehaviour> ParentView() const { return _parentView.lock(); }
    /// Links the view under `parent` (after leaving its current parent); nothing when it is already there.
    void LinkToParent(const Engine::Ptr<ParentViewBehaviour>& parent, bool asFirstChild = false);
    /// Leaves the parent view, if any; the view then follows its owner.
    void UnlinkFromParent();

    /// Shows or hides a view without parent (its owner's call: window and screen managers, layers).
    void SetRootVisibility(bool shown);

    /// The identifier the view reports its state into (authored as "_ViewIdentifier"), or null.
    const Engine::Ptr<ViewIdentifier>& Identifier() const { return m_ViewIdentifier; }
    /// Sets the identifier; it learns the current state at once.
    void SetIdentifier(Engine::Ptr<ViewIdentifier> identifier);

    /// The parent view when linked, else the nearest event behaviour above.
    Engine::Ptr<EventBehaviour> ParentEventBehaviour() const override;

    /// Reads "_ViewIdentifier"; an override calls the base.
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

protected:
    /// A view shown unless its owner hides it; `shownByOwner` false for the root of a window or screen, which its
    /// manager shows and which links to no parent view.
    explicit ABaseViewBehaviour(bool shownByOwner = true) : _rootShown(shownByOwner), _ownedRoot(!shownByOwner) {}

    /// The view became shown.
    virtual void OnShow() {}
    /// The view became hidden.
    virtual void OnHide() {}
    /// The parent view became visible; the base shows this view when nothing else keeps it hidden.
    virtual void OnShowView(const Engine::Ptr<ParentViewBehaviour>& parent);
    /// The parent view hid; the base hides this view.
    virtual void OnHideView(const Engine::Ptr<ParentViewBehaviour>& parent);
    /// The view was linked under `parent`.
    virtual void OnLinked(const Engine::Ptr<ParentViewBehaviour>& parent);
    /// The view left its parent view.
    virtual void OnUnlinked() {}

    /// Links to the nearest parent view behaviour.
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    /// Hides the view and leaves its parent.
    void OnDestroy() override;

    /// Shows or hides the view when its state calls for it.
    void RefreshVisibility();
    /// Whether the view should be shown now.
    bool ShouldBeVisible() const;
    /// The parent view behaviour this view links to when created: on its own object for a plain view, from the
    /// parent object up for a parent view (so that two parents never link to each other); none for an owned root.
    virtual Engine::Ptr<ParentViewBehaviour> FindNearestParentView() const;
    /// Whether this is the root of a window or screen (shown by its manager, linked to no parent view).
    bool IsOwnedRoot() const { return _ownedRoot; }
    /// Leaves the parent without a visibility change (the parent is going away).
    void DetachFromDyingParent();

    /// Authored as "_ViewIdentifier".
    Engine::Ptr<ViewIdentifier> m_ViewIdentifier;

private:
    friend class ParentViewBehaviour;

    void ReportVisibility();

    Engine::Weak<ParentViewBehaviour> _parentView;
    bool _isVisible = false;
    bool _forceHidden = false;
    bool _rootShown = true;
    const bool _ownedRoot = false;
    bool _enabledState = false;
    bool _destroyed = false;
};

} // namespace Vesk::View
