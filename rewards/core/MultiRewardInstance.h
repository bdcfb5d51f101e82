#pragma once

#include "data/serialization/JsonDescriptionFwd.h"

#include "rewards/core/ARewardInstance.h"
#include "rewards/core/IMultiRewardInstance.h"

namespace Vesk::Rewards
{

/// A reward made of child rewards, in order. Its claimed flag is set by the claimer, never derived from the children.
class MultiRewardInstance : public ARewardInstance, public Interface::IMultiRewardInstance
{
public:
    /// With a new empty list.
    MultiRewardInstance();
    /// Keeps the given list object itself (shared with whoever else holds it); null keeps no list.
    explicit MultiRewardInstance(Engine::Ptr<RewardInstanceList> rewards);
    /// Copies the given children into a new list.
    explicit MultiRewardInstance(const std::vector<Engine::Ptr<Interface::IRewardInstance>>& rewards);
    /// Null: an empty list; a multi instance: that instance's own list object (shared); anything else: a new list
    /// holding it.
    explicit MultiRewardInstance(const Engine::Ptr<Interface::IRewardInstance>& reward);

    Engine::Ptr<RewardInstanceList> Rewards() const override { return _rewards; }

    /// Appends a child (making the list when it is missing) and answers this instance, so calls chain.
    MultiRewardInstance& AddReward(Engine::Ptr<Interface::IRewardInstance> rewardInstance);

    /// A new multi instance over copies of the children, with the same claimed flag.
    Engine::Ptr<Interface::IRewardInstance> GetCopy(bool deepCopy) const override;
    /// Each child's rows, in order.
    void PopulateAnalyticsRewardData(std::vector<AnalyticsRewardData>& list) const override;

    /// Appends each child's `GetCopy(deepCopy)` of `srcList` to `destList` (a new list when null) and answers it.
    static Engine::Ptr<RewardInstanceList> GetRewardsCopy(const Engine::Ptr<RewardInstanceList>& srcList, bool deepCopy,
                                                          Engine::Ptr<RewardInstanceList> destList);
    /// Copies of the direct children in a new list (nested multi instances are copied, not opened).
    Engine::Ptr<RewardInstanceList> GetFlattenCopy(bool deepCopy) const;

    /// The saved form: the claimed flag and the children ("_rewards", each with its type).
    static void DescribeJson(Serialization::JsonDescription<MultiRewardInstance>& json);

protected:
    Engine::Ptr<RewardInstanceList> _rewards;
};

} // namespace Vesk::Rewards
