#pragma once

#include <vector>

#include "platform/object/Object.h"
#include "rewards/generators/ARewardPreset.h"

namespace Vesk::Rewards::Generators
{

/// One entry of a record-based generator: the preset it generates with.
class GeneratorRecord : public Engine::Object, public Engine::IAssetFieldReader
{
public:
    using RewardPtr = ARewardPreset::RewardPtr;
    using ContextPtr = ARewardPreset::ContextPtr;

    /// With a new empty preset.
    GeneratorRecord();
    /// With `preset`, or a new empty preset for none.
    explicit GeneratorRecord(Engine::Ptr<ARewardPreset> preset);

    /// "_Preset" (none only when authored so).
    const Engine::Ptr<ARewardPreset>& RewardPreset() const { return m_Preset; }

    /// False without a preset, else the preset's answer.
    bool IsAvailable(const ContextPtr& context) const;
    /// False without a preset, else the preset's answer.
    bool ContainsReference(const ARewardGenerator* reference) const;
    /// The preset's reward; true only when the preset answered true with a reward. False and none without a preset.
    bool TryGenerateReward(RewardPtr& reward, bool simplify, const ContextPtr& context) const;

    /// Reads "_Preset"; an override calls the base.
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

protected:
    Engine::Ptr<ARewardPreset> m_Preset;
};

} // namespace Vesk::Rewards::Generators
