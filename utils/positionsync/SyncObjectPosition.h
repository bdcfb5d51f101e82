#pragma once

#include "platform/math/Vector3.h"
#include "platform/scene/MonoBehaviour.h"
#include "platform/scene/Transform.h"

namespace Vesk::Utils
{

/// Keeps its object at the world position of a target transform: after every frame's updates, when the target
/// moved, its position is copied. Without a target (or once it is destroyed) nothing moves.
class SyncObjectPosition : public Engine::MonoBehaviour
{
public:
    /// The transform followed (a scene reference, held weakly), or none.
    Engine::Ptr<Engine::Transform> TargetTransform() const { return m_TargetTransform.lock(); }
    /// Sets the transform followed.
    void SetTargetTransform(const Engine::Ptr<Engine::Transform>& target) { m_TargetTransform = target; }

    /// Copies the target's world position to this object now.
    void SyncNow();

protected:
    /// Caches its own transform.
    void Awake() override;
    /// Follows the target when it reports a change, or when it stands elsewhere than it was last followed to (a
    /// change flag another reader cleared first).
    void LateUpdate() override;

private:
    Engine::Weak<Engine::Transform> m_TargetTransform;
    Engine::Weak<Engine::Transform> _transform;
    Engine::Vector3 _lastSynced;
    bool _hasSynced = false;
};

} // namespace Vesk::Utils
