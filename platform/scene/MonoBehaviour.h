#pragma once

#include <cstdint>
#include <type_traits>
#include <vector>

#include "platform/scene/Behaviour.h"
#include "platform/scene/Coroutine.h"
#include "platform/scene/FrameCallbacks.h"
#include "platform/scene/GameObject.h"

namespace Engine
{

class Collider2D;
class Runtime;
struct Collision2D;
namespace Detail
{
class BehaviourList;
class PhysicsWorld2D;
} // namespace Detail

/// Base of scripted components. The engine calls, in this order: Awake (when its object is first
/// active), OnEnable, Start (before its first Update), Update and LateUpdate every frame while active
/// and enabled, OnDisable, OnDestroy; OnApplicationPause and OnApplicationQuit when the application
/// pauses or quits; after a 2D physics step, the trigger and collision callbacks of its object's colliders (and of
/// the colliders its object's body carries). An exception escaping any of them is logged and the frame goes on.
class MonoBehaviour : public Behaviour
{
public:
    MonoBehaviour();
    ~MonoBehaviour() override;

    /// Starts `routine`: its body runs up to its first wait inside this call. The routine ends when it
    /// returns, is stopped, or this object is deactivated or destroyed. Null (with an error logged) on
    /// an inactive object or without a Runtime.
    Ptr<Coroutine> StartCoroutine(IEnumerator routine);
    /// Stops a routine started on this behaviour; null or ended routines are ignored.
    void StopCoroutine(const Ptr<Coroutine>& routine);
    /// Stops every routine running on this behaviour.
    void StopAllCoroutines();
    /// Number of routines running on this behaviour.
    int runningCoroutineCount() const { return static_cast<int>(_coroutines.size()) - _coroutineHoles; }

    /// True once Start has run.
    bool IsStarted() const { return _started; }

protected:
    /// First call, when the object is first active (or at once when added to an active object).
    virtual void Awake() {}
    /// Each time the behaviour becomes active and enabled.
    virtual void OnEnable() {}
    /// Once, before the first Update (in the frame after the behaviour was enabled).
    virtual void Start() {}
    /// Every frame, while active and enabled.
    virtual void Update() {}
    /// Every frame after all Updates, while active and enabled.
    virtual void LateUpdate() {}
    /// Each time the behaviour stops being active and enabled.
    virtual void OnDisable() {}
    /// Once, when the behaviour or its object is destroyed (only if it was awake).
    virtual void OnDestroy() {}
    /// When the application pauses (true) or resumes (false).
    virtual void OnApplicationPause(bool paused) { (void)paused; }
    /// When the application gains (true) or loses (false) focus.
    virtual void OnApplicationFocus(bool focused) { (void)focused; }
    /// Once, when the application quits, before everything is destroyed.
    virtual void OnApplicationQuit() {}
    /// When the object's parent, or an ancestor's parent, changed (called on awake behaviours, enabled or not).
    virtual void OnTransformParentChanged() {}
    /// When a child was added, removed, destroyed or reordered (called on awake behaviours, enabled or not).
    virtual void OnTransformChildrenChanged() {}
    /// When the size of the object's RectTransform changed (called on awake behaviours, enabled or not).
    virtual void OnRectTransformDimensionsChange() {}
    /// A trigger contact with `other` began in the last physics step (the trigger may be either collider).
    virtual void OnTriggerEnter2D(const Ptr<Collider2D>& other) { (void)other; }
    /// A trigger contact with `other` lasts, once per physics step after the one it began in.
    virtual void OnTriggerStay2D(const Ptr<Collider2D>& other) { (void)other; }
    /// A trigger contact with `other` ended (it moved away, left the simulation or was destroyed).
    virtual void OnTriggerExit2D(const Ptr<Collider2D>& other) { (void)other; }
    /// Two solid colliders began to touch in the last physics step.
    virtual void OnCollisionEnter2D(const Collision2D& collision) { (void)collision; }
    /// Two solid colliders still touch, once per physics step after the one they began in.
    virtual void OnCollisionStay2D(const Collision2D& collision) { (void)collision; }
    /// Two solid colliders stopped touching.
    virtual void OnCollisionExit2D(const Collision2D& collision) { (void)collision; }

    void EngineAwake() override;
    void EngineEnable() override;
    void EngineDisable() override;
    void EngineOwnerDeactivated() override;
    void EngineDestroy() override;
    void EngineTransformParentChanged() override;
    void EngineTransformChildrenChanged() override;
    void EngineRectTransformDimensionsChange() override;

private:
    friend class Runtime;
    friend class CoroutineRunner;
    friend class Detail::BehaviourList;
    friend class Detail::PhysicsWorld2D;
    template <class T> friend void Detail::NoteFrameCallbacks(T& behaviour);

    // A routine keeps its position here, so ending one is constant: it leaves a hole (null), closed
    // once holes make up half the list. The last entry is never a hole.
    void AttachCoroutine(Coroutine& routine);
    void DetachCoroutine(Coroutine& routine);

    std::vector<Coroutine*> _coroutines;
    int _coroutineHoles = 0;
    // Positions in the Runtime's start queue and frame lists (-1: not listed).
    int _startSlot = -1;
    int _updateSlot = -1;
    int _lateUpdateSlot = -1;
    // When the behaviour was last enabled: the frame lists run in this order.
    uint64_t _registrationOrder = 0;
    Detail::FrameCallbacks _frameCallbacks = Detail::FrameCallbacks::All;
    bool _started = false;
};

namespace Detail
{

// There is no reflection, so overriding is read off the class at compile time: while T inherits
// MonoBehaviour's own function, `&T::Update` names it and has the type `void (MonoBehaviour::*)()`. An
// override of any access, an overload set or anything else that makes the expression differ or fail
// counts as overriding, so the answer errs towards calling. An override that calls the base still
// overrides. Behaviours made without their static type (factories) keep every callback.
template <class T> void NoteFrameCallbacks(T& behaviour)
{
    static_assert(std::is_base_of_v<MonoBehaviour, T>);
    using Trigger = void (MonoBehaviour::*)(const Ptr<Collider2D>&);
    using Collision = void (MonoBehaviour::*)(const Collision2D&);
    constexpr bool inheritsUpdate =
        requires { requires std::is_same_v<decltype(&T::Update), void (MonoBehaviour::*)()>; };
    constexpr bool inheritsLateUpdate =
        requires { requires std::is_same_v<decltype(&T::LateUpdate), void (MonoBehaviour::*)()>; };
    constexpr bool inheritsTriggerEnter =
        requires { requires std::is_same_v<decltype(&T::OnTriggerEnter2D), Trigger>; };
    constexpr bool inheritsTriggerStay = requires { requires std::is_same_v<decltype(&T::OnTriggerStay2D), Trigger>; };
    constexpr bool inheritsTriggerExit = requires { requires std::is_same_v<decltype(&T::OnTriggerExit2D), Trigger>; };
    constexpr bool inheritsCollisionEnter =
        requires { requires std::is_same_v<decltype(&T::OnCollisionEnter2D), Collision>; };
    constexpr bool inheritsCollisionStay =
        requires { requires std::is_same_v<decltype(&T::OnCollisionStay2D), Collision>; };
    constexpr bool inheritsCollisionExit =
        requires { requires std::is_same_v<decltype(&T::OnCollisionExit2D), Collision>; };
    constexpr auto flag = [](bool inherits, FrameCallbacks callback) {
        return inherits ? 0 : static_cast<int>(callback);
    };
    constexpr int callbacks = flag(inheritsUpdate, FrameCallbacks::Update) |
                              flag(inheritsLateUpdate, FrameCallbacks::LateUpdate) |
                              flag(inheritsTriggerEnter, FrameCallbacks::TriggerEnter2D) |
                              flag(inheritsTriggerStay, FrameCallbacks::TriggerStay2D) |
                              flag(inheritsTriggerExit, FrameCallbacks::TriggerExit2D) |
                              flag(inheritsCollisionEnter, FrameCallbacks::CollisionEnter2D) |
                              flag(inheritsCollisionStay, FrameCallbacks::CollisionStay2D) |
                              flag(inheritsCollisionExit, FrameCallbacks::CollisionExit2D);
    static_cast<MonoBehaviour&>(behaviour)._frameCallbacks = static_cast<FrameCallbacks>(callbacks);
}

} // namespace Detail

} // namespace Engine
