#pragma once

#include "rewards/generators/ARewardModifier.h"
#include "rewards/generators/ARewardPreset.h"

namespace Vesk::Rewards::Generators
{

/// A preset whose result passes through an optional modifier.
class AModifiedRewardPreset : public ARewardPreset
{
public:
    /// "_Modifier" (may be none).
    const Engine::Ptr<ARewardModifier>& Modifier() const { return m_Modifier; }
    void SetModifier(Engine::Ptr<ARewardModifier> modifier) { m_Modifier = std::move(modifier); }

    /// Reads "_Modifier"; an override calls the base.
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

protected:
    /// Lets the modifier, when one is set, change `reward`.
    void ModifyReward(const RewardPtr& reward, const ContextPtr& context) const;

    Engine::Ptr<ARewardModifier> m_Modifier;
};

} // namespace Vesk::Rewards::Generators
