#pragma once

#include "platform/assets/ScriptableObject.h"
#include "platform/object/Object.h"
#include "rewards/core/IRewardDefinition.h"

namespace Vesk::Rewards
{

/// Base of the reward definitions: plain objects authored inline in assets ({"$type": ...}), not assets of their own.
class ARewardDefinition : public Engine::Object,
                          public virtual Interface::IRewardDefinition,
                          public Engine::IAssetFieldReader
{
public:
    Engine::Ptr<Interface::IRewardInstance> CreateReward(bool noConditionalCheck) override;
    bool TryCreateReward(Engine::Ptr<Interface::IRewardInstance>& rewardInstance) override;
    /// The chance test; always passes here.
    virtual bool ShouldPass() const;
    /// The instance this definition stands for, or null for nothing.
    virtual Engine::Ptr<Interface::IRewardInstance> GetRewardInstance() = 0;

    /// Reads nothing here.
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

protected:
    ARewardDefinition() = default;
};

} // namespace Vesk::Rewards
