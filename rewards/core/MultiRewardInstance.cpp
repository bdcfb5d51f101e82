/*
 * Keeps child rewards in a list object that may be shared, and copies, saves and reports them by
 * passing the work on to each child. The list may be null, which counts as having no children;
 * AddReward makes one when needed. Copies get a list of their own, so changes to the copy's list
 * do not reach the source.
 */
#include "rewards/core/MultiRewardInstance.h"

#include "data/serialization/JsonSerializer.h"

namespace Vesk::Rewards
{

MultiRewardInstance::MultiRewardInstance() : _rewards(std::make_shared<RewardInstanceList>()) {}

MultiRewardInstance::MultiRewardInstance(Engine::Ptr<RewardInstanceList> rewards) : _rewards(std::move(rewards)) {}

// Only the pointers are copied: the children themselves stay shared with the caller's vector.
MultiRewardInstance::MultiRewardInstance(const std::vector<Engine::Ptr<Interface::IRewardInstance>>& rewards)
    : _rewards(std::make_shared<RewardInstanceList>(rewards))
{
}

MultiRewardInstance::MultiRewardInstance(const Engine::Ptr<Interface::IRewardInstance>& reward)
{
    if (auto multi = std::dynamic_pointer_cast<MultiRewardInstance>(reward))
    {
        // A later AddReward on either instance shows in both. The claimed flag is not taken over.
        _rewards = multi->_rewards;
        return;
    }
    _rewards = std::make_shared<RewardInstanceList>();
    if (reward)
        _rewards->push_back(reward);
}

MultiRewardInstance& MultiRewardInstance::AddReward(Engine::Ptr<Interface::IRewardInstance> rewardInstance)
{
    if (!_rewards)
        _rewards = std::make_shared<RewardInstanceList>();
    _rewards->push_back(std::move(rewardInstance));
    return *this;
}

Engine::Ptr<Interface::IRewardInstance> MultiRewardInstance::GetCopy(bool deepCopy) const
{
    auto copy = Engine::MakeObject<MultiRewardInstance>(GetRewardsCopy(_rewards, deepCopy, nullptr));
    // The flag is independent of the children, so it has to be carried over separately.
    copy->SetIsClaimed(IsClaimed());
    return copy;
}

void MultiRewardInstance::PopulateAnalyticsRewardData(std::vector<AnalyticsRewardData>& list) const
{
    if (!_rewards)
        return;
    for (const auto& reward : *_rewards)
        if (reward)
            reward->PopulateAnalyticsRewardData(list);
}

Engine::Ptr<RewardInstanceList> MultiRewardInstance::GetRewardsCopy(const Engine::Ptr<RewardInstanceList>& srcList,
                                                                    bool deepCopy,
                                                                    Engine::Ptr<RewardInstanceList> destList)
{
    // The count is fixed before anything is appended, so passing the source as the destination too
    // doubles a list of two to four instead of looping without end.
    const size_t count = srcList ? srcList->size() : 0;
    if (!destList)
    {
        destList = std::make_shared<RewardInstanceList>();
        destList->reserve(count);
    }
    // Null children are left out, so the result can be shorter than the source: A, null, B gives
    // two copies.
    for (size_t i = 0; i < count; ++i)
        if (const auto& child = (*srcList)[i])
            destList->push_back(child->GetCopy(deepCopy));
    return destList;
}

Engine::Ptr<RewardInstanceList> MultiRewardInstance::GetFlattenCopy(bool deepCopy) const
{
    return GetRewardsCopy(_rewards, deepCopy, nullptr);
}

void MultiRewardInstance::DescribeJson(Serialization::JsonDescription<MultiRewardInstance>& json)
{
    json.Base<ARewardInstance>();
    // A missing list is saved as an empty one, so that difference is lost on loading.
    json.Property(
        "_rewards",
        [](const MultiRewardInstance& multi) { return multi._rewards ? *multi._rewards : RewardInstanceList(); },
        [](MultiRewardInstance& multi, RewardInstanceList rewards) {
            // A child that could not be read is left out rather than kept as a hole.
            std::erase(rewards, nullptr);
            // A new list object is made rather than the old one refilled, so instances sharing the
            // old list keep their children.
            multi._rewards = std::make_shared<RewardInstanceList>(std::move(rewards));
        });
}

} // namespace Vesk::Rewards
