#pragma once

#include <string>
#include <vector>

#include "platform/object/Object.h"
#include "platform/scene/HideFlags.h"

namespace Engine
{

class GameObject;
class Transform;

/// Something attached to a GameObject. The object owns its components; a component refers back to
/// its object without owning it. Its name is its object's name.
class Component : public Object
{
public:
    Component();
    ~Component() override;

    /// The object this component is attached to (null once that object is gone from memory).
    Ptr<GameObject> gameObject() const;
    /// The object's transform.
    Ptr<Transform> transform() const;
    /// The object without reference counting, for hot paths; null once the object is gone.
    GameObject* gameObjectRaw() const { return _owner; }

    /// The object's name.
    const std::string& Name() const;
    /// Renames the object (and so every component on it).
    void SetName(std::string name);
    /// The object's tag.
    const std::string& tag() const;
    /// True when the object's tag equals `tagName`.
    bool CompareTag(const std::string& tagName) const;
    /// Hide flags of this component.
    HideFlags hideFlags() const { return _hideFlags; }
    /// Sets the hide flags of this component.
    void SetHideFlags(HideFlags flags) { _hideFlags = flags; }

    /// First component of type T on the same object (by class or interface), or null.
    template <class T> Ptr<T> GetComponent() const;
    /// GetComponent as a try-pattern: true with the component, false with null.
    template <class T> bool TryGetComponent(Ptr<T>& result) const;
    /// All components of type T on the same object, in order of addition.
    template <class T> std::vector<Ptr<T>> GetComponents() const;
    /// Nearest T on the object or its ancestors.
    template <class T> Ptr<T> GetComponentInParent(bool includeInactive = false) const;
    /// First T on the object or its descendants, pre-order.
    template <class T> Ptr<T> GetComponentInChildren(bool includeInactive = false) const;
    /// Every T on the object and its descendants, pre-order.
    template <class T> std::vector<Ptr<T>> GetComponentsInChildren(bool includeInactive = false) const;
    /// Every T on the object and its ancestors, nearest first.
    template <class T> std::vector<Ptr<T>> GetComponentsInParent(bool includeInactive = false) const;

    /// True once Awake has run for this component.
    bool IsAwake() const { return _awoken; }
    /// True from the start of the destruction of the component or its object on (OnDisable and OnDestroy included).
    bool IsBeingDestroyed() const;

protected:
    /// Engine hook: the object became active for the first time with this component on it.
    virtual void EngineAwake() {}
    /// Engine hook: the component became active and enabled.
    virtual void EngineEnable() {}
    /// Engine hook: the component stopped being active and enabled.
    virtual void EngineDisable() {}
    /// Engine hook: the component's object was deactivated or is being destroyed.
    virtual void EngineOwnerDeactivated() {}
    /// Engine hook: the component is being destroyed (only after it was awake).
    virtual void EngineDestroy() {}
    /// Engine hook: the object's parent, or the parent of an ancestor, changed.
    virtual void EngineTransformParentChanged() {}
    /// Engine hook: a child of the object was added, removed, destroyed or moved among its siblings.
    virtual void EngineTransformChildrenChanged() {}
    /// Engine hook: the size of the object's RectTransform changed.
    virtual void EngineRectTransformDimensionsChange() {}
    /// Whether the component takes part in enable / disable (Behaviours: their enabled flag).
    virtual bool WantsEnable() const { return false; }

    /// Runs enable or disable when the enabled flag of a Behaviour changed.
    void RefreshEnabledState();

private:
    friend class GameObject;
    friend class Transform;
    friend struct SceneAccess;

    void Activate();
    void Deactivate();

    GameObject* _owner = nullptr;
    HideFlags _hideFlags = HideFlags::None;
    bool _awoken = false;
    bool _enableCalled = false;
    bool _destroying = false;
};

} // namespace Engine
