#pragma once

#include <string>

#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/object/Object.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/MonoBehaviour.h"
#include "platform/scene/Transform.h"

namespace Engine
{
class Pool;
class Prefab;
} // namespace Engine

namespace Cogfront
{

class PoolManager;

/// The level's pool of short-lived battle objects (hit effects and the like): the pool "LevelPool" of the pool
/// service, taken or made when the component is created.
class LevelPools : public Engine::MonoBehaviour
{
public:
    /// The name of the level's pool.
    static constexpr const char* POOL_NAME = "LevelPool";

    /// An instance of `prefab` from the level's pool at `position` and `rotation` under `parent`; none without a pool
    /// or when the template cannot be made.
    Engine::Ptr<Engine::Transform> GetInstance(const Engine::Ptr<Engine::Prefab>& prefab, Engine::Vector3 position,
                                               Engine::Quaternion rotation,
                                               const Engine::Ptr<Engine::Transform>& parent = nullptr);
    /// The component T of such an instance; none when it has none.
    template <class T>
    Engine::Ptr<T> GetInstance(const Engine::Ptr<Engine::Prefab>& prefab, Engine::Vector3 position,
                               Engine::Quaternion rotation, const Engine::Ptr<Engine::Transform>& parent = nullptr)
    {
        const Engine::Ptr<Engine::Transform> instance = GetInstance(prefab, position, rotation, parent);
        return instance != nullptr ? instance->gameObject()->GetComponent<T>() : nullptr;
    }
    /// Gives an instance back to the level's pool.
    void ReturnInstance(const Engine::Ptr<Engine::Transform>& instance);

    /// The level's pool; none when no pool service was registered.
    const Engine::Ptr<Engine::Pool>& Pool() const { return _pool; }

protected:
    /// Takes the pool service and its "LevelPool".
    void Awake() override;

private:
    Engine::Ptr<PoolManager> _poolManager;
    Engine::Ptr<Engine::Pool> _pool;
};

} // namespace Cogfront
