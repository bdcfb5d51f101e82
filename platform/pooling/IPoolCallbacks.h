#pragma once

namespace Engine
{

class Pool;

/// Implemented by components of pooled objects that want to hear when their object leaves and goes back to its
/// pool. Every such component of the object and of its children is told, inactive ones included.
class IPoolCallbacks
{
public:
    virtual ~IPoolCallbacks() = default;
    /// The object was just spawned by `pool` (it is active and placed).
    virtual void OnSpawned(Pool& pool) { (void)pool; }
    /// The object is about to go back into `pool` (still active and where it was).
    virtual void OnDespawned(Pool& pool) { (void)pool; }
};

} // namespace Engine
