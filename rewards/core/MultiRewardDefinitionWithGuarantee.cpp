/*
 * Lays a queue of guaranteed rewards over the ordinary multi roll. The base roll runs in full
 * first; while guarantees are left, its first reward then gives way to the next guaranteed one.
 * Both counters move one step per such roll, and once they reach the list's size the base result
 * passes through unchanged.
 */
#include "rewards/core/MultiRewardDefinitionWithGuarantee.h"

#include "core/logging/Debug.h"
#include "core/logging/LogHeader.h"
#include "rewards/core/EmptyRewardInstance.h"
#include "rewards/core/MultiRewardInstance.h"

namespace Vesk::Rewards
{

MultiRewardDefinitionWithGuarantee::MultiRewardDefinitionWithGuarantee(
    const Engine::Ptr<MultiRewardDefinition>& baseMultiReward, Engine::Ptr<RewardDefinitionList> guaranteedRewards)
    : GuaranteedRewards(std::move(guaranteedRewards))
{
    if (baseMultiReward)
        baseMultiReward->CopyValuesTo(*this);
}

Engine::Ptr<Interface::IRewardInstance> MultiRewardDefinitionWithGuarantee::GetSingleRewardInstance()
{
    auto rolled = MultiRewardDefinition::GetSingleRewardInstance();
    const auto count = GuaranteedRewards ? static_cast<int32_t>(GuaranteedRewards->size()) : 0;
    if (count == 0 || _guaranteeClaimedCounter >= count || _currentGuaranteeIndex >= count)
        return rolled;

    auto guaranteed = GetNewMultiRewardInstance();
    if (const auto& definition = (*GuaranteedRewards)[static_cast<size_t>(_currentGuaranteeIndex)])
        guaranteed->AddReward(definition->CreateReward(false));
    else
    {
        VDEBUG_LOG_ERROR(Core::LogHeader::Of(*this) + "null reward!");
        // The empty instance fills the first place, so the roll's first child is dropped just as
        // it is for a real guarantee.
        guaranteed->AddReward(Engine::MakeObject<EmptyRewardInstance>());
    }
    ++_guaranteeClaimedCounter;
    ++_currentGuaranteeIndex;

    // The start index is read once, before anything is added: with G guaranteed and A, B, C rolled
    // it is 1, giving G, B, C. A null roll leaves G alone.
    if (auto rolledMulti = std::dynamic_pointer_cast<MultiRewardInstance>(rolled))
        if (const auto rolledChildren = rolledMulti->Rewards())
            for (size_t i = guaranteed->Rewards()->size(); i < rolledChildren->size(); ++i)
                guaranteed->AddReward((*rolledChildren)[i]);
    return guaranteed;
}

void MultiRewardDefinitionWithGuarantee::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    MultiRewardDefinition::ReadFields(fields, context);
    ReadDefinitionList(fields, "GuaranteedRewards", GuaranteedRewards, context);
}

} // namespace Vesk::Rewards
