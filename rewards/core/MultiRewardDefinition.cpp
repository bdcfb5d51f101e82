/*
 * Rolls a list of child definitions into one multi instance, and builds, copies and reads such
 * definitions. A roll asks the children in order: those that pass are added at once, and those
 * that fail but carry a weight go into a bag from which one is drawn after the walk. The result
 * instance is made only when a first reward arrives, so a roll with nothing to give answers null.
 */
#include "rewards/core/MultiRewardDefinition.h"

#include "core/logging/Debug.h"
#include "core/logging/LogHeader.h"
#include "platform/assets/AssetLoadContext.h"
#include "rewards/core/IRandomRewardDefinition.h"
#include "rewards/core/MultiRewardInstance.h"
#include "utils/random/RandomHelper.h"
#include "utils/randompicks/WeightedRandomBag.h"

namespace Vesk::Rewards
{
namespace
{

// A child that failed its own test but joins the parent's weighted pick.
Engine::Ptr<Interface::IRandomRewardDefinition>
AsWeightedRewardChild(const Engine::Ptr<Interface::IRewardDefinition>& child)
{
    auto random = std::dynamic_pointer_cast<Interface::IRandomRewardDefinition>(child);
    // A weight of zero or less keeps the child out of the pick, even when it is the only child.
    if (random && random->RandomMode() == RandomMode::WeightedChance && random->Probability() > 0.0f)
        return random;
    return nullptr;
}

} // namespace

MultiRewardDefinition::MultiRewardDefinition() : RewardDefinitions(std::make_shared<RewardDefinitionList>()) {}

MultiRewardDefinition::MultiRewardDefinition(Engine::Ptr<RewardDefinitionList> rewardDefinitions)
    : RewardDefinitions(std::move(rewardDefinitions))
{
}

MultiRewardDefinition::MultiRewardDefinition(const Engine::Ptr<Interface::IRewardDefinition>& rewardDefinition)
{
    if (auto multi = std::dynamic_pointer_cast<MultiRewardDefinition>(rewardDefinition))
    {
        // The list object is shared, so a child added through either definition shows in both.
        // Only the children are taken over; the chance and amount settings of the given definition
        // are not.
        RewardDefinitions = multi->RewardDefinitions;
        return;
    }
    RewardDefinitions = std::make_shared<RewardDefinitionList>();
    if (rewardDefinition)
        RewardDefinitions->push_back(rewardDefinition);
}

Engine::Ptr<Interface::IRewardInstance> MultiRewardDefinition::GetSingleRewardInstance()
{
    if (!RewardDefinitions || RewardDefinitions->empty())
        return nullptr;
    const RewardDefinitionList& children = *RewardDefinitions;
    if (children.size() == 1)
    {
        const auto& child = children.front();
        if (!child)
        {
            VDEBUG_LOG_ERROR(Core::LogHeader::Of(*this) + "null reward!");
            return nullptr;
        }
        Engine::Ptr<Interface::IRewardInstance> instance;
        if (!child->TryCreateReward(instance))
        {
            // A lone weighted child has no rivals, so it is taken whatever its weight, without a
            // bag. Passing true skips the chance test, which would otherwise stand in the way
            // again.
            if (!AsWeightedRewardChild(child))
                return nullptr;
            instance = child->CreateReward(true);
            if (!instance)
                return nullptr;
        }
        auto result = GetNewMultiRewardInstance();
        result->AddReward(std::move(instance));
        return result;
    }

    // Stays null until a reward arrives. With A passing, B weighted 2, C passing and D weighted 0,
    // the walk adds A and C, only B enters the bag, and the result is A, C, B.
    Engine::Ptr<MultiRewardInstance> result;
    Utils::Helpers::Random::WeightedRandomBag<Engine::Ptr<Interface::IRandomRewardDefinition>> weighted(
        Utils::Helpers::Random::RandomHelper::GlobalRng());
    // Children may roll rewards that change the list; walk the one read at the start.
    const RewardDefinitionList childrenAtStart = children;
    for (const auto& child : childrenAtStart)
    {
        if (!child)
        {
            VDEBUG_LOG_ERROR(Core::LogHeader::Of(*this) + "null reward!");
            continue;
        }
        Engine::Ptr<Interface::IRewardInstance> instance;
        if (child->TryCreateReward(instance))
        {
            if (!result)
                result = GetNewMultiRewardInstance();
            result->AddReward(std::move(instance));
        }
        else if (auto weightedChild = AsWeightedRewardChild(child))
            weighted.AddEntry(weightedChild, weightedChild->Probability());
    }
    if (weighted.Count() == 0)
        return result;

    Engine::Ptr<Interface::IRandomRewardDefinition> picked;
    if (!weighted.TryGetRandom(picked))
        return result;
    // The picked child has already failed TryCreateReward, hence the true that skips its own test.
    // Its reward comes last, wherever the child stands in the list.
    auto instance = picked->CreateReward(true);
    if (!instance)
        return result;
    if (!result)
        result = GetNewMultiRewardInstance();
    result->AddReward(std::move(instance));
    return result;
}

Engine::Ptr<MultiRewardInstance> MultiRewardDefinition::GetNewMultiRewardInstance()
{
    return Engine::MakeObject<MultiRewardInstance>();
}

Engine::Ptr<MultiRewardDefinition> MultiRewardDefinition::GetCopy() const
{
    auto copy = Engine::MakeObject<MultiRewardDefinition>();
    CopyValuesTo(*copy);
    return copy;
}

void MultiRewardDefinition::CopyValuesTo(MultiRewardDefinition& copyTarget) const
{
    // The new list holds the same child pointers: adding or removing children in the copy leaves
    // the source alone, while a change inside a child shows in both. A missing list becomes an
    // empty one.
    copyTarget.RewardDefinitions = RewardDefinitions ? std::make_shared<RewardDefinitionList>(*RewardDefinitions)
                                                     : std::make_shared<RewardDefinitionList>();
    // Settings are copied one by one, because the target may be a subclass object still under
    // construction, as in MultiRewardDefinitionWithGuarantee. A setting added to this class has to
    // be added here too, or copies lose it.
    copyTarget._randomMode = _randomMode;
    copyTarget.RandomAmountMode = RandomAmountMode;
    copyTarget.Min = Min;
    copyTarget.Max = Max;
    copyTarget._probability = _probability;
}

void MultiRewardDefinition::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    ARandomAmountRewardDefinition::ReadFields(fields, context);
    ReadDefinitionList(fields, "RewardDefinitions", RewardDefinitions, context);
}

void MultiRewardDefinition::ReadDefinitionList(const Engine::Json& fields, const char* key,
                                               Engine::Ptr<RewardDefinitionList>& list,
                                               Engine::AssetLoadContext& context)
{
    // Reading into a fresh list leaves the old one in place when nothing was read, and other
    // definitions that share the old list object do not see the change.
    auto readList = std::make_shared<RewardDefinitionList>();
    bool read = false;
    // The list object may be replaced later: unloading must not write into one that is gone.
    context.ReadGuarded([weak = std::weak_ptr<RewardDefinitionList>(readList)] { return !weak.expired(); },
                        [&] { read = context.ReadPolymorphicList(fields, key, *readList); });
    // Moving hands over the very object the guard watches. With a copy of the list instead, the
    // guard would expire as soon as this method returned.
    if (read)
        list = std::move(readList);
}

} // namespace Vesk::Rewards
