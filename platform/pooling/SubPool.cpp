#include "platform/pooling/SubPool.h"

#include <algorithm>

#include "platform/scene/GameObject.h"

namespace Engine
{

namespace
{
int AliveCount(const std::vector<Weak<GameObject>>& instances)
{
    return static_cast<int>(std::count_if(instances.begin(), instances.end(), [](const Weak<GameObject>& instance) {
        return Engine::IsAlive(instance.lock());
    }));
}
} // namespace

SubPool::SubPool(Ptr<Prefab> prefab, int preloadAmount, bool cullDespawned)
    : _prefab(std::move(prefab)), _preloadAmount(std::max(preloadAmount, 0)), _cullDespawned(cullDespawned),
      _cullAbove(_preloadAmount)
{
}

SubPool::~SubPool() = default;

int SubPool::spawnedCount() const { return AliveCount(_spawned); }

int SubPool::despawnedCount() const { return AliveCount(_despawned); }

void SubPool::Prune()
{
    const auto dead = [](const Weak<GameObject>& instance) { return !Engine::IsAlive(instance.lock()); };
    std::erase_if(_spawned, dead);
    std::erase_if(_despawned, dead);
}

} // namespace Engine
