#pragma once

// Rewards, definitions, claimers and context parts made in code, for tests of what builds on the reward core.

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/assets/AssetLoadContext.h"
#include "platform/scene/Transform.h"
#include "rewards/core/AClaimResultContextPart.h"
#include "rewards/core/ARandomAmountRewardDefinition.h"
#include "rewards/core/ARewardClaimer.h"
#include "rewards/core/ARewardInstance.h"
#include "rewards/core/ClaimResultContext.h"
#include "rewards/core/IEmptyRewardInstance.h"
#include "rewards/core/IMultiRewardInstance.h"
#include "rewards/core/IRewardComparable.h"
#include "rewards/core/MultiRewardInstance.h"

namespace Vesk::Rewards::Testing
{

/// A leaf reward known by its name; two of the same name are the same reward.
class NamedReward : public ARewardInstance, public Comparing::IRewardComparable
{
public:
    explicit NamedReward(std::string name = {}) : Name(std::move(name)) {}

    std::string Name;

    Engine::Ptr<Interface::IRewardInstance> GetCopy(bool /*deepCopy*/) const override
    {
        auto copy = Engine::MakeObject<NamedReward>(Name);
        copy->SetIsClaimed(IsClaimed());
        return copy;
    }
    void PopulateAnalyticsRewardData(std::vector<AnalyticsRewardData>& list) const override
    {
        list.emplace_back(Name, 1);
    }
    bool RewardEquals(const Comparing::IRewardComparable* other) const override
    {
        const auto* named = dynamic_cast<const NamedReward*>(other);
        return named != nullptr && named->Name == Name;
    }
};

/// A random-amount definition whose single roll is a new NamedReward, or null while `YieldsNothing`.
class NamedRewardDefinition : public ARandomAmountRewardDefinition
{
public:
    NamedRewardDefinition() = default;
    explicit NamedRewardDefinition(std::string name,
                                   Rewards::RandomMode randomMode = Rewards::RandomMode::WithoutRandom,
                                   float probability = 1.0f)
        : ARandomAmountRewardDefinition(1, 1, randomMode, probability), Name(std::move(name))
    {
    }

    std::string Name;
    bool YieldsNothing = false;
    /// How many single rolls ran.
    int Rolls = 0;

    Engine::Ptr<Interface::IRewardInstance> GetSingleRewardInstance() override
    {
        ++Rolls;
        if (YieldsNothing)
            return nullptr;
        return Engine::MakeObject<NamedReward>(Name);
    }
    /// Also reads "Name".
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override
    {
        ARandomAmountRewardDefinition::ReadFields(fields, context);
        context.Read(fields, "Name", Name);
    }
};

/// A context part that records how it was played; parts of one key merge into the first.
class RecordingContextPart : public AClaimResultContextPart
{
public:
    explicit RecordingContextPart(std::string key) : Key(std::move(key)) {}

    std::string Key;
    /// The keys merged into this part, its own first.
    std::vector<std::string> Merged{Key};
    /// "transform" or "screen" for every play.
    std::vector<std::string> Plays;

    bool TryMerge(const Engine::Ptr<AClaimResultContextPart>& other) override
    {
        auto recording = std::dynamic_pointer_cast<RecordingContextPart>(other);
        if (!recording || recording->Key != Key)
            return false;
        Merged.insert(Merged.end(), recording->Merged.begin(), recording->Merged.end());
        return true;
    }
    void PerformVisualClaim(const Engine::Ptr<Engine::Transform>& /*sourceRoot*/) override
    {
        Plays.push_back("transform");
    }
    void PerformVisualClaim(Engine::Vector3 /*sourceScreenPos*/) override { Plays.push_back("screen"); }
};

/// Claims NamedRewards (all, or only the names in `Accepted` when set), records their names and adds a
/// RecordingContextPart keyed by the name; follows the leaf claimers' conventions.
class NamedRewardClaimer : public ARewardClaimer<NamedReward>
{
public:
    using ARewardClaimer<NamedReward>::TryClaim;

    std::set<std::string> Accepted;
    std::vector<std::string> Claimed;
    int Initialized = 0;

    bool IsFullyClaimable(const Engine::Ptr<Interface::IRewardInstance>& rewardInstance) override
    {
        Engine::Ptr<NamedReward> named;
        return TryCastToTargetInstance(rewardInstance, named) && Takes(*named);
    }
    bool TryClaim(const Engine::Ptr<Interface::IRewardInstance>& rewardInstance,
                  Engine::Ptr<ClaimResultContext>& resultContext) override
    {
        Engine::Ptr<NamedReward> named;
        if (!TryCastToTargetInstance(rewardInstance, named) || named->IsClaimed() || !Takes(*named))
            return false;
        Claimed.push_back(named->Name);
        if (resultContext)
            resultContext->AddContextPart(Engine::MakeObject<RecordingContextPart>(named->Name));
        named->SetIsClaimed(true);
        return true;
    }
    void Initialize() override { ++Initialized; }
    void Dispose() override {}

private:
    bool Takes(const NamedReward& reward) const { return Accepted.empty() || Accepted.contains(reward.Name); }
};

/// A reward tree as text: a NamedReward by its name, an empty instance as "Empty", a multi instance as "[a, b]",
/// anything else as "?"; a claimed node ends with "*".
inline std::string DescribeReward(const Engine::Ptr<Interface::IRewardInstance>& reward)
{
    if (!reward)
        return "null";
    std::string text = "?";
    if (auto named = std::dynamic_pointer_cast<NamedReward>(reward))
        text = named->Name;
    else if (std::dynamic_pointer_cast<Interface::IEmptyRewardInstance>(reward))
        text = "Empty";
    else if (auto multi = std::dynamic_pointer_cast<Interface::IMultiRewardInstance>(reward))
    {
        text = "[";
        if (const auto children = multi->Rewards())
            for (size_t i = 0; i < children->size(); ++i)
                text += (i > 0 ? ", " : "") + DescribeReward((*children)[i]);
        text += "]";
    }
    return reward->IsClaimed() ? text + "*" : text;
}

/// A multi instance over the given children (a new list).
inline Engine::Ptr<MultiRewardInstance> MakeMulti(std::vector<Engine::Ptr<Interface::IRewardInstance>> children)
{
    return Engine::MakeObject<MultiRewardInstance>(std::make_shared<RewardInstanceList>(std::move(children)));
}

/// A new unclaimed NamedReward.
inline Engine::Ptr<NamedReward> Named(std::string name) { return Engine::MakeObject<NamedReward>(std::move(name)); }

} // namespace Vesk::Rewards::Testing
