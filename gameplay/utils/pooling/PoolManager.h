#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/services/AServiceManager.h"
#include "platform/object/Object.h"
#include "platform/pooling/IPoolRegistry.h"
#include "platform/pooling/Pool.h"
#include "platform/signals/Signal.h"

namespace Cogfront
{

/// The registry of the scene's named pools. Pools register themselves when created (through the pool library's
/// registry locator, which answers the registered manager) and leave when destroyed; pools the manager creates
/// become children of its object. A name that is empty or only white space is refused with a logged error.
class PoolManager : public Vesk::Core::AServiceManager<PoolManager>, public Engine::IPoolRegistry
{
public:
    /// Registered pools by name, in the order they registered.
    using PoolList = std::vector<std::pair<std::string, Engine::Ptr<Engine::Pool>>>;

    /// Points the pool library at the registered manager (idempotent; done when a manager is created).
    static void UseAsPoolRegistry();

    /// The registered pools.
    const PoolList& Pools() const { return _pools; }
    /// Dispatched with each pool that registers.
    Engine::Signal<Engine::Ptr<Engine::Pool>>& PoolCreatedSignal() { return _poolCreatedSignal; }

    /// A new pool object named `poolName` under this object; null for an empty or registered name.
    Engine::Ptr<Engine::Pool> CreatePool(const std::string& poolName);
    /// The registered pool of `poolName`, else a new one; null for an empty name.
    Engine::Ptr<Engine::Pool> GetOrCreatePool(const std::string& poolName);
    /// A new, empty pool of `poolName`, destroying a registered one first.
    Engine::Ptr<Engine::Pool> GetClearPool(const std::string& poolName);
    /// Whether `poolName` is registered (false for an empty name).
    bool ContainsPool(const std::string& poolName) const;
    bool ContainsPool(const Engine::Ptr<Engine::Pool>& pool) const override;
    void AddPool(const Engine::Ptr<Engine::Pool>& pool) override;
    bool RemovePool(const Engine::Ptr<Engine::Pool>& pool) override;
    /// Destroys the pool of `poolName` and forgets it at once (the object goes at the end of the frame).
    bool DestroyPool(const std::string& poolName);
    /// Destroys every registered pool and forgets them all.
    void DestroyAllPools();
    /// The pool of `poolName`; null and false when absent (logged for an empty name).
    bool TryGetPool(const std::string& poolName, Engine::Ptr<Engine::Pool>& pool) const;

    /// "[" + the registered names joined by ", " + "]".
    std::string ToString() const;

protected:
    void Awake() override;

private:
    PoolList::const_iterator Find(const std::string& poolName) const;
    static bool IsEmptyName(const std::string& poolName);
    static void LogEmptyName();

    PoolList _pools;
    Engine::Signal<Engine::Ptr<Engine::Pool>> _poolCreatedSignal;
};

} // namespace Cogfront
