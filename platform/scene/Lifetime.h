#pragma once

// Destruction of engine objects and survival across scene loads.

#include <type_traits>

#include "platform/object/Object.h"

namespace Engine
{

/// Implemented by non-scene objects (assets) that must react when Destroy reaches them.
class IDestroyable
{
public:
    virtual ~IDestroyable() = default;
    /// Called once, when the object is destroyed (after it has been marked dead).
    virtual void OnObjectDestroyed() = 0;
};

namespace Detail
{
template <class T> Object* AsEngineObject(T* pointer)
{
    if constexpr (std::is_base_of_v<Object, T>)
        return pointer;
    else
        return dynamic_cast<Object*>(pointer);
}
} // namespace Detail

/// Destroys a GameObject (with its components and children), a component, or another object. While
/// playing the destruction happens at the end of the frame (the next frame's end when called between
/// frames; after `delaySeconds` of game time when given) and the object stays alive until then; when
/// not playing it happens at once. Null is ignored.
void Destroy(Object* object, float delaySeconds = 0.0f);
/// Destroy through a Ptr (of any class or interface of the object).
template <class T> void Destroy(const Ptr<T>& object, float delaySeconds = 0.0f)
{
    Destroy(Detail::AsEngineObject(object.get()), delaySeconds);
}
/// Destroys at once: OnDisable of every enabled behaviour in the subtree, then OnDestroy of every
/// awake component, then the objects test as not alive and leave their scene. Memory stays valid
/// while referenced. Null and destroyed objects are ignored.
void DestroyImmediate(Object* object);
/// DestroyImmediate through a Ptr.
template <class T> void DestroyImmediate(const Ptr<T>& object)
{
    DestroyImmediate(Detail::AsEngineObject(object.get()));
}
/// Moves a root object (or the object of a component) to the don't-destroy-on-load scene, so single
/// scene loads keep it. A child object only logs a warning.
void DontDestroyOnLoad(Object* object);
/// DontDestroyOnLoad through a Ptr.
template <class T> void DontDestroyOnLoad(const Ptr<T>& object)
{
    DontDestroyOnLoad(Detail::AsEngineObject(object.get()));
}

} // namespace Engine
