#pragma once

#include <vector>

#include "platform/scene/Behaviour.h"
#include "platform/scene/Coroutine.h"
#include "platform/scene/GameObject.h"

namespace Engine
{

class Runtime;

/// Base of scripted components. The engine calls, in this order: Awake (when its object is first
/// active), OnEnable, Start (before its first Update), Update and LateUpdate every frame while active
/// and enabled, OnDisable, OnDestroy; OnApplicationPause and OnApplicationQuit when the application
/// pauses or quits. An exception escaping any of them is logged and the frame goes on.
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
    int runningCoroutineCount() const { return static_cast<int>(_coroutines.size()); }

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

    void EngineAwake() override;
    void EngineEnable() override;
    void EngineDisable() override;
    void EngineOwnerDeactivated() override;
    void EngineDestroy() override;

private:
    friend class Runtime;
    friend class CoroutineRunner;

    std::vector<Coroutine*> _coroutines;
    int _updateSlot = -1;
    int _startSlot = -1;
    bool _started = false;
};

} // namespace Engine
