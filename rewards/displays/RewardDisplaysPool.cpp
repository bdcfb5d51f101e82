/*
 * Recycles the game objects of reward displays. Start fills the stacks of pooled presets in
 * advance, GetDisplay goes through TakeDisplay to PopPooled and falls back to a new copy from the
 * preset, and the ReleaseDisplay overloads file a display under the preset it remembers. Stacks
 * are keyed by pool ID and the map is made on the first release, so the reading methods treat a
 * missing map as empty.
 */
#include "rewards/displays/RewardDisplaysPool.h"

#include "core/logging/Debug.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Lifetime.h"
#include "rewards/displays/RewardDefinitionDisplays.h"
#include "rewards/displays/RewardInstanceDisplays.h"

namespace Vesk::Rewards::Display
{

void RewardDisplaysPool::Start()
{
    // Presets that are not pooled are skipped because TakeDisplay would not look for their copies.
    // The new copies take the normal release path, which leaves them inactive under the pool.
    for (const auto& preset : m_RewardDisplayPresets)
    {
        if (!preset || !preset->Pooled)
            continue;
        for (int made = 0; made < preset->InitInstances; ++made)
            if (auto root = preset->InstantiateForPool())
                ReleaseDisplay(*preset, root);
    }
}

bool RewardDisplaysPool::ReleaseDisplay(const IPooledObject& pooledObject,
                                        const Engine::Ptr<Engine::Transform>& rootTransform)
{
    if (!_pools)
        _pools.emplace();
    auto& stack = (*_pools)[pooledObject.GetPoolID()];
    // The limit is checked before the transform is touched, so a refused display stays active
    // under its old parent. With a maximum of 2, the third release finds size 2 and returns false.
    if (static_cast<int>(stack.size()) >= pooledObject.GetMaxPoolSize())
        return false;
    stack.push_back(rootTransform);
    rootTransform->gameObject()->SetActive(false);
    rootTransform->SetParent(transform(), false);
    return true;
}

void RewardDisplaysPool::ReleaseDisplay(const Engine::Ptr<ABaseRewardInstanceDisplay>& display)
{
    if (!Engine::IsAlive(display))
        return;
    // Two cases fall through to Destroy: a display without a preset, which has no pool ID to be
    // filed under, and a stack that is already full.
    if (const auto& preset = display->Preset(); preset && ReleaseDisplay(*preset, display->transform()))
        return;
    Engine::Destroy(display);
}

void RewardDisplaysPool::ReleaseDisplay(const Engine::Ptr<ABaseRewardDefinitionDisplay>& display)
{
    if (!Engine::IsAlive(display))
        return;
    if (const auto& preset = display->DisplayPreset(); preset && ReleaseDisplay(*preset, display->transform()))
        return;
    Engine::Destroy(display);
}

int RewardDisplaysPool::PooledCount(const IPooledObject& pooledObject) const
{
    if (!_pools)
        return 0;
    const auto found = _pools->find(pooledObject.GetPoolID());
    return found == _pools->end() ? 0 : static_cast<int>(found->second.size());
}

Engine::Ptr<Engine::Transform> RewardDisplaysPool::PopPooled(const IPooledObject& pooledObject)
{
    if (!_pools)
        return nullptr;
    const auto found = _pools->find(pooledObject.GetPoolID());
    if (found == _pools->end() || found->second.empty())
        return nullptr;
    // The entry leaves the stack before it is checked, so a destroyed object cannot be met again
    // by a later request. Only this top entry is tried; on null, GetDisplay makes a new copy.
    auto root = std::move(found->second.back());
    found->second.pop_back();
    if (!Engine::IsAlive(root) || !Engine::IsAlive(root->gameObject()))
    {
        VDEBUG_LOG_ERROR("[RewardDisplaysPool] Pooled object contained reference to destroyed object");
        return nullptr;
    }
    return root;
}

// Null tells GetDisplay to make a new copy; it is returned for a preset that is not pooled and for
// a stack that gave nothing usable. The preset itself must not be null.
template <class TDisplay, class TPreset>
Engine::Ptr<TDisplay> RewardDisplaysPool::TakeDisplay(const Engine::Ptr<TPreset>& preset,
                                                      const Engine::Ptr<Engine::Transform>& parentTransform,
                                                      bool worldPositionStays)
{
    if (preset->Pooled)
    {
        if (auto display = GetPooledObject<TDisplay>(*preset))
        {
            // Reverses the parking: the object is activated again and moved out from under the
            // pool. Without a parent it remains a child of the pool, and the caller has to place
            // it.
            display->gameObject()->SetActive(true);
            if (parentTransform)
                display->transform()->SetParent(parentTransform, worldPositionStays);
            return display;
        }
    }
    return nullptr;
}

Engine::Ptr<ABaseRewardInstanceDisplay>
RewardDisplaysPool::GetDisplay(const Engine::Ptr<RewardInstanceDisplayPreset>& preset,
                               const Engine::Ptr<Engine::Transform>& parentTransform, bool worldPositionStays)
{
    if (auto display = TakeDisplay<ABaseRewardInstanceDisplay>(preset, parentTransform, worldPositionStays))
        return display;
    return preset->GetNewRewardInstanceDisplay(parentTransform, worldPositionStays);
}

Engine::Ptr<ABaseRewardDefinitionDisplay>
RewardDisplaysPool::GetDisplay(const Engine::Ptr<RewardDefinitionDisplayPreset>& preset,
                               const Engine::Ptr<Engine::Transform>& parentTransform, bool worldPositionStays)
{
    if (auto display = TakeDisplay<ABaseRewardDefinitionDisplay>(preset, parentTransform, worldPositionStays))
        return display;
    return preset->GetNewRewardDefinitionDisplay(parentTransform, worldPositionStays);
}

} // namespace Vesk::Rewards::Display
