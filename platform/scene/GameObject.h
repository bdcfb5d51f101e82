#pragma once

#include <string>
#include <typeindex>
#include <vector>

#include "platform/object/Object.h"
#include "platform/scene/Component.h"
#include "platform/scene/HideFlags.h"

namespace Engine
{

class Transform;
class Scene;

/// An object in a scene: a name, an active flag, a layer, a tag, hide flags, one Transform and
/// components in order of addition. It owns its components and, through its transform, its children.
class GameObject final : public Object
{
    struct ConstructionKey
    {
        explicit ConstructionKey() = default;
    };

public:
    /// Use Create; the key keeps objects from being made outside a scene.
    GameObject(ConstructionKey, std::string name);
    ~GameObject() override;

    /// A new active root object in the active scene (or the scene being built), with a Transform.
    static Ptr<GameObject> Create(std::string name = "New Game Object");
    /// A new object under `parent` (a root object when parent is null), local position zero.
    static Ptr<GameObject> Create(std::string name, const Ptr<Transform>& parent);

    /// The object's name.
    const std::string& Name() const { return Object::Name(); }
    /// Renames the object and its components.
    void SetName(std::string name);

    /// The object's transform (a RectTransform once one was added).
    Ptr<Transform> transform() const;
    /// The transform without reference counting.
    Transform* transformRaw() const { return _transform; }

    /// The object's own active flag.
    bool activeSelf() const { return _activeSelf; }
    /// True when this object and all its ancestors are active.
    bool activeInHierarchy() const { return _activeInHierarchy; }
    /// Sets the own active flag; activation runs Awake / OnEnable, deactivation OnDisable and ends routines.
    void SetActive(bool value);
    /// True from the start of the object's destruction on (while its behaviours are told they go, too).
    bool IsBeingDestroyed() const { return _destroying; }

    /// Layer number 0..31.
    int layer() const { return _layer; }
    /// Sets the layer; ArgumentException outside 0..31.
    void SetLayer(int layer);
    /// The tag ("Untagged" by default).
    const std::string& tag() const { return _tag; }
    /// Sets the tag.
    void SetTag(std::string tag) { _tag = std::move(tag); }
    /// True when the tag equals `tagName`.
    bool CompareTag(const std::string& tagName) const { return _tag == tagName; }
    /// Hide flags of the object.
    HideFlags hideFlags() const { return _hideFlags; }
    /// Sets the hide flags of the object.
    void SetHideFlags(HideFlags flags) { _hideFlags = flags; }

    /// The scene the object lives in (invalid when it lives in none).
    Scene scene() const;
    /// Handle of that scene (0 for none).
    int sceneHandle() const { return _sceneHandle; }

    /// Adds a T (default-constructed) and runs its Awake (and OnEnable) inside the call when the object
    /// is active; on an inactive object they run at its first activation. Adding a RectTransform
    /// replaces the Transform.
    template <class T> Ptr<T> AddComponent();
    /// Adds a component by registered type (TypeRegistry factory); null with an error logged when the
    /// type is unknown or not a component.
    Ptr<Component> AddComponent(std::type_index type);
    /// Adds a component made elsewhere (factories); ArgumentException when it is attached already.
    Ptr<Component> AddComponent(Ptr<Component> component);

    /// First component of type T (class or interface), in order of addition; null when none.
    template <class T> Ptr<T> GetComponent() const;
    /// GetComponent as a try-pattern.
    template <class T> bool TryGetComponent(Ptr<T>& result) const;
    /// All components of type T in order of addition.
    template <class T> std::vector<Ptr<T>> GetComponents() const;
    /// Appends all components of type T to `results` (not cleared).
    template <class T> void GetComponents(std::vector<Ptr<T>>& results) const;
    /// First component whose run-time type is `type` or derives from it (registered types only for bases).
    Ptr<Component> GetComponent(std::type_index type) const;
    /// Nearest T on this object or its ancestors; inactive objects only with includeInactive.
    template <class T> Ptr<T> GetComponentInParent(bool includeInactive = false) const;
    /// Every T on this object and its ancestors, nearest first.
    template <class T> std::vector<Ptr<T>> GetComponentsInParent(bool includeInactive = false) const;
    /// First T on this object or below it, pre-order (object, then each child's subtree in order).
    template <class T> Ptr<T> GetComponentInChildren(bool includeInactive = false) const;
    /// Every T on this object and below it, pre-order.
    template <class T> std::vector<Ptr<T>> GetComponentsInChildren(bool includeInactive = false) const;

    /// The components in order of addition (the transform first).
    const std::vector<Ptr<Component>>& components() const { return _components; }
    /// Changes whenever a component is added, removed or replaced, so caches of the components know to refresh.
    uint32_t componentVersion() const { return _componentVersion; }

    /// First active object named `name`, or at the path "A/B" below a root named A, in loaded scenes.
    static Ptr<GameObject> Find(const std::string& name);
    /// First active object with the tag, in loaded scenes.
    static Ptr<GameObject> FindWithTag(const std::string& tag);
    /// Every active object with the tag, in loaded scenes.
    static std::vector<Ptr<GameObject>> FindGameObjectsWithTag(const std::string& tag);

private:
    friend class Transform;
    friend class RectTransform;
    friend class SceneManager;
    friend struct SceneAccess;

    void AttachComponent(const Ptr<Component>& component);
    void ReplaceTransform(const Ptr<Transform>& replacement);
    void RefreshActiveInHierarchy();
    void SetSceneHandleRecursive(int handle);
    template <class T> T* FindInChildren(bool includeInactive) const;
    template <class T> void CollectInChildren(bool includeInactive, std::vector<Ptr<T>>& results) const;
    template <class T> Ptr<T> FindOwn() const;

    std::vector<Ptr<Component>> _components;
    uint32_t _componentVersion = 0;
    Transform* _transform = nullptr;
    std::string _tag = "Untagged";
    int _sceneHandle = 0;
    int _layer = 0;
    HideFlags _hideFlags = HideFlags::None;
    bool _activeSelf = true;
    bool _activeInHierarchy = true;
    bool _destroying = false;
};

} // namespace Engine

#include "platform/scene/GameObject.inl"
