/*
 * Turns an authored chest and amount into a reward made of unopened chests. Contents are not
 * rolled here; that waits until ChestRewardClaimer opens each chest.
 */
#include "gameplay/chests/ChestRewardPreset.h"

#include "gameplay/chests/ChestDefinitionsTranslator.h"
#include "gameplay/chests/ChestRewardInstance.h"
#include "platform/assets/AssetLoadContext.h"
#include "rewards/core/MultiRewardInstance.h"

namespace Cogfront
{

bool ChestRewardPreset::TryGenerateReward(RewardPtr& reward, bool /*simplify*/, const ContextPtr& /*context*/)
{
    const auto chests = std::make_shared<Vesk::Rewards::RewardInstanceList>();
    // Each chest needs its own instance because the claimed flag is kept per instance; one
    // instance listed three times would be refused after the first opening.
    for (int32_t i = 0; i < m_Amount; ++i)
        chests->push_back(Engine::MakeObject<ChestRewardInstance>(m_ChestDefinition));
    reward = Engine::MakeObject<Vesk::Rewards::MultiRewardInstance>(chests);
    return true;
}

void ChestRewardPreset::GetReferencedGenerators(
    std::vector<const Vesk::Rewards::Generators::ARewardGenerator*>& destList) const
{
    // The pointers are non-owning: the chest definition holds the generator, so the list must not
    // be used after the definition lets go of it.
    if (m_ChestDefinition && m_ChestDefinition->RewardGenerator())
        destList.push_back(m_ChestDefinition->RewardGenerator().get());
}

std::vector<Engine::Ptr<ChestDefinition>> ChestRewardPreset::GetAllChestDefinitions()
{
    if (const auto translator = ChestDefinitionsTranslator::Instance())
        return translator->Definitions();
    return {};
}

void ChestRewardPreset::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    ARewardPreset::ReadFields(fields, context);
    context.ReadReference(fields, "_ChestDefinition", m_ChestDefinition);
    context.Read(fields, "_Amount", m_Amount);
}

} // namespace Cogfront
