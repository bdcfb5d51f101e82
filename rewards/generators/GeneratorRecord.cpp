/*
 * Forwards each question about a record to its preset, and gives a plain false when there is none.
 */
#include "rewards/generators/GeneratorRecord.h"

#include "platform/assets/AssetLoadContext.h"
#include "rewards/generators/EmptyRewardPreset.h"

namespace Vesk::Rewards::Generators
{

GeneratorRecord::GeneratorRecord() : m_Preset(Engine::MakeObject<EmptyRewardPreset>()) {}

// `preset` is tested before the chosen branch moves from it, so passing none is allowed.
GeneratorRecord::GeneratorRecord(Engine::Ptr<ARewardPreset> preset)
    : m_Preset(preset ? std::move(preset) : Engine::MakeObject<EmptyRewardPreset>())
{
}

bool GeneratorRecord::IsAvailable(const ContextPtr& context) const
{
    return m_Preset && m_Preset->IsAvailable(context);
}

bool GeneratorRecord::ContainsReference(const ARewardGenerator* reference) const
{
    return m_Preset && m_Preset->ContainsReference(reference);
}

bool GeneratorRecord::TryGenerateReward(RewardPtr& reward, bool simplify, const ContextPtr& context) const
{
    reward = nullptr;
    if (!m_Preset)
        return false;
    // An answer of true with a null reward becomes false. After false, `reward` may still hold
    // what the preset left in it.
    return m_Preset->TryGenerateReward(reward, simplify, context) && reward;
}

void GeneratorRecord::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    context.ReadPolymorphic(fields, "_Preset", m_Preset);
}

} // namespace Vesk::Rewards::Generators
