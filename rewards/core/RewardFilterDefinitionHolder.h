#pragma once

#include "platform/assets/ScriptableObject.h"
#include "rewards/core/IRewardFilter.h"
#include "rewards/core/RewardFilterDefinition.h"

namespace Vesk::Rewards::Filters
{

/// A filter that asks an authored filter asset.
class RewardFilterDefinitionHolder : public Engine::Object, public IRewardFilter, public Engine::IAssetFieldReader
{
public:
    Engine::Ptr<RewardFilterDefinition> definition;

    /// The definition's answer; false without one.
    bool Evaluate(const Engine::Ptr<Interface::IRewardInstance>& rewardInstance) const override;
    /// Reads the reference "definition"; without one it warns, naming the asset.
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;
};

} // namespace Vesk::Rewards::Filters
