#pragma once

#include <optional>
#include <unordered_map>
#include <vector>

#include "core/services/AServiceManager.h"
#include "platform/scene/Transform.h"
#include "rewards/displays/RewardDisplayPresets.h"

namespace Vesk::Rewards::Display
{

class ABaseRewardDefinitionDisplay;
class ABaseRewardInstanceDisplay;
class RewardDefinitionDisplayPreset;
class RewardInstanceDisplayPreset;

/// Keeps released reward displays, deactivated under itself, one stack per preset, and hands them out again.
class RewardDisplaysPool : public Core::AServiceManager<RewardDisplaysPool>
{
public:
    /// Presets whose displays are made in advance when the pool starts.
    std::vector<Engine::Ptr<ARewardDisplayPreset>> m_RewardDisplayPresets;

    /// Parks the display while its preset's stack has room; false (nothing changed) when it is full.
    bool ReleaseDisplay(const IPooledObject& pooledObject, const Engine::Ptr<Engine::Transform>& rootTransform);
    /// Parks the display by its preset, else destroys the display component.
    void ReleaseDisplay(const Engine::Ptr<ABaseRewardInstanceDisplay>& display);
    void ReleaseDisplay(const Engine::Ptr<ABaseRewardDefinitionDisplay>& display);

    /// A parked display of a pooled preset, activated and moved under the parent, else a new one.
    Engine::Ptr<ABaseRewardInstanceDisplay> GetDisplay(const Engine::Ptr<RewardInstanceDisplayPreset>& preset,
                                                       const Engine::Ptr<Engine::Transform>& parentTransform,
                                                       bool worldPositionStays);
    Engine::Ptr<ABaseRewardDefinitionDisplay> GetDisplay(const Engine::Ptr<RewardDefinitionDisplayPreset>& preset,
                                                         const Engine::Ptr<Engine::Transform>& parentTransform,
                                                         bool worldPositionStays);

    /// Pops the preset's most recently parked display; none when its stack is empty or the entry was destroyed.
    template <class T> Engine::Ptr<T> GetPooledObject(const IPooledObject& pooledObject)
    {
        auto root = PopPooled(pooledObject);
        return root ? root->gameObject()->template GetComponent<T>() : nullptr;
    }

    /// How many displays the preset's stack holds.
    int PooledCount(const IPooledObject& pooledObject) const;

protected:
    void Start() override;

private:
    Engine::Ptr<Engine::Transform> PopPooled(const IPooledObject& pooledObject);
    template <class TDisplay, class TPreset>
    Engine::Ptr<TDisplay> TakeDisplay(const Engine::Ptr<TPreset>& preset,
                                      const Engine::Ptr<Engine::Transform>& parentTransform, bool worldPositionStays);

    std::optional<std::unordered_map<int, std::vector<Engine::Ptr<Engine::Transform>>>> _pools;
};

} // namespace Vesk::Rewards::Display
