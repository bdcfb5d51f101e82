/*
 * Claims small reward trees through a multi claimer and checks which nodes end up claimed, which
 * leaves reached the leaf claimer and what the result context gathered. The fixture builds one
 * claimer, one multi claimer over it and one context, so several claims within a test add up in
 * the same objects. Expected trees are written as text: brackets for a multi reward and a star
 * after a claimed node. The later tests drive the context directly, by merging, playing and
 * extracting its parts, and then check when a source position is valid.
 */
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Lifetime.h"
#include "platform/scene/RectTransform.h"
#include "platform/testing/EngineFixture.h"
#include "platform/ui/Canvas.h"
#include "rewards/core/ClaimResultContext.h"
#include "rewards/core/EmptyRewardInstance.h"
#include "rewards/core/IRewardInstanceHolder.h"
#include "rewards/core/MultiRewardClaimer.h"
#include "rewards/core/VisualSourcePosition.h"
#include "rewards/testing/RewardTestDoubles.h"

namespace Vesk::Rewards::ClaimTests
{
namespace
{

using Interface::IRewardInstance;
using Testing::DescribeReward;
using Testing::MakeMulti;
using Testing::Named;
using Testing::NamedRewardClaimer;
using Testing::RecordingContextPart;

// An offer-like wrapper around one reward.
class HeldReward : public ARewardInstance, public Interface::IRewardInstanceHolder
{
public:
    // The held reward must not be null, because GetCopy calls through it without a check.
    explicit HeldReward(Engine::Ptr<IRewardInstance> held) : _held(std::move(held)) {}
    Engine::Ptr<IRewardInstance> RewardInstance() const override { return _held; }
    Engine::Ptr<IRewardInstance> GetCopy(bool deepCopy) const override
    {
        return Engine::MakeObject<HeldReward>(_held->GetCopy(deepCopy));
    }

private:
    Engine::Ptr<IRewardInstance> _held;
};

class RewardClaimTest : public Engine::EngineFixture
{
protected:
    // A multi claimer over one claimer that takes only the named rewards given.
    void TakeOnly(std::set<std::string> names) { claimer->Accepted = std::move(names); }

    bool Claim(const Engine::Ptr<IRewardInstance>& reward) { return multiClaimer->TryClaim(reward, context); }

    // Must stay declared before multiClaimer: members are initialized in declaration order, and
    // the next initializer passes this pointer on.
    Engine::Ptr<NamedRewardClaimer> claimer = Engine::MakeObject<NamedRewardClaimer>();
    Engine::Ptr<MultiRewardClaimer> multiClaimer = Engine::MakeObject<MultiRewardClaimer>(claimer);
    Engine::Ptr<ClaimResultContext> context = Engine::MakeObject<ClaimResultContext>();
};

TEST_F(RewardClaimTest, APartNoClaimerTakesLeavesTheTreeUnclaimedWhileTheRestIsGranted)
{
    TakeOnly({"A", "A2"});
    // B sits one level down and is refused, so both the inner node and the root stay unclaimed,
    // while A and A2 on either side of it are granted.
    auto reward = MakeMulti({Named("A"), MakeMulti({Named("B")}), Named("A2")});
    EXPECT_FALSE(multiClaimer->IsFullyClaimable(reward));
    EXPECT_FALSE(Claim(reward));
    EXPECT_EQ(DescribeReward(reward), "[A*, [B], A2*]") << "every child is attempted";
    EXPECT_EQ(claimer->Claimed, (std::vector<std::string>{"A", "A2"}));

    // Claiming again grants only what is still unclaimed.
    TakeOnly({"A", "B", "A2"});
    EXPECT_TRUE(multiClaimer->IsFullyClaimable(reward));
    EXPECT_TRUE(Claim(reward));
    EXPECT_EQ(DescribeReward(reward), "[A*, [B*]*, A2*]*");
    // B is appended alone: A and A2 are not granted a second time, although the claimer still
    // accepts them.
    EXPECT_EQ(claimer->Claimed, (std::vector<std::string>{"A", "A2", "B"}));
    // One part for each granted leaf, two from the first claim and one from the second.
    EXPECT_EQ(context->ContextParts().size(), 3u);
}

TEST_F(RewardClaimTest, ASecondClaimOfOneInstanceAnswersFalse)
{
    auto reward = Named("A");
    EXPECT_TRUE(Claim(reward));
    EXPECT_FALSE(Claim(reward));
    EXPECT_FALSE(claimer->TryClaim(reward)) << "the leaf claimer itself refuses too";
    EXPECT_EQ(claimer->Claimed.size(), 1u);
}

TEST_F(RewardClaimTest, EmptyRewardsAndClaimedChildrenClaimWithoutAnyClaimer)
{
    // With no claimers at all, a success below can come only from the rules for the tree itself,
    // not from something accepting a leaf.
    multiClaimer->SetRewardClaimers(nullptr);
    // A multi reward with nothing left to claim is claimable, whether its list is empty, is a null
    // pointer or holds just empty rewards.
    const struct
    {
        Engine::Ptr<IRewardInstance> reward;
        const char* claimed;
    } cases[] = {
        {Engine::MakeObject<EmptyRewardInstance>(), "Empty*"},
        {MakeMulti({}), "[]*"},
        {Engine::MakeObject<MultiRewardInstance>(Engine::Ptr<RewardInstanceList>()), "[]*"},
        {MakeMulti({Engine::MakeObject<EmptyRewardInstance>(), MakeMulti({})}), "[Empty*, []*]*"},
    };
    for (const auto& c : cases)
    {
        EXPECT_TRUE(multiClaimer->IsFullyClaimable(c.reward)) << c.claimed;
        EXPECT_TRUE(Claim(c.reward)) << c.claimed;
        EXPECT_EQ(DescribeReward(c.reward), c.claimed);
    }
    // A child claimed beforehand counts as done, so its parent can be claimed even though no
    // claimer would take A.
    auto alreadyClaimed = Named("A");
    alreadyClaimed->SetIsClaimed(true);
    auto tree = MakeMulti({alreadyClaimed});
    EXPECT_TRUE(Claim(tree));
    EXPECT_TRUE(tree->IsClaimed());
    EXPECT_FALSE(Claim(Named("B"))) << "no claimer takes a leaf";
    EXPECT_FALSE(multiClaimer->IsFullyClaimable(Named("B")));
}

TEST_F(RewardClaimTest, AHolderIsClaimedThroughItsHeldReward)
{
    TakeOnly({"B"});
    // The claimer takes B and not A, and the refusal of the held reward keeps the holder unclaimed
    // as well.
    auto refused = Engine::MakeObject<HeldReward>(Named("A"));
    EXPECT_FALSE(multiClaimer->IsFullyClaimable(refused));
    EXPECT_FALSE(Claim(refused));
    EXPECT_FALSE(refused->IsClaimed());

    auto held = Engine::MakeObject<HeldReward>(MakeMulti({Named("B")}));
    EXPECT_TRUE(multiClaimer->IsFullyClaimable(held));
    EXPECT_TRUE(Claim(held));
    EXPECT_TRUE(held->IsClaimed());
    EXPECT_EQ(DescribeReward(held->RewardInstance()), "[B*]*");
}

TEST_F(RewardClaimTest, ContextPartsMergeByTheirOwnRuleAndPlayOnce)
{
    // The second coins part joins the first instead of being added, and the null is ignored: four
    // calls leave two parts, coins at index 0 and then chest.
    context->AddContextPart(Engine::MakeObject<RecordingContextPart>("coins"));
    context->AddContextPart(Engine::MakeObject<RecordingContextPart>("chest"));
    context->AddContextPart(Engine::MakeObject<RecordingContextPart>("coins"));
    context->AddContextPart(nullptr);
    ASSERT_EQ(context->ContextParts().size(), 2u);
    const auto coins = std::dynamic_pointer_cast<RecordingContextPart>(context->ContextParts()[0]);
    EXPECT_EQ(coins->Merged, (std::vector<std::string>{"coins", "coins"}));

    auto other = Engine::MakeObject<ClaimResultContext>();
    other->AddContextPart(Engine::MakeObject<RecordingContextPart>("chest"));
    other->AddContextPart(Engine::MakeObject<RecordingContextPart>("gems"));
    // Chest joins the part already here and gems is new, so two parts and two more give three.
    context->Merge(other);
    EXPECT_EQ(context->ContextParts().size(), 3u);
    EXPECT_EQ(other->ContextParts().size(), 2u) << "the merged context stays as it was";

    context->PerformVisualClaim(Engine::Vector3{1, 2, 0});
    EXPECT_TRUE(context->AlreadyVisuallyClaimed());
    EXPECT_EQ(coins->Plays, (std::vector<std::string>{"screen"}));
    context->PerformVisualClaim(Engine::Ptr<Engine::Transform>());
    EXPECT_EQ(
        log().Count(Engine::LogLevel::Error, "Attempt to perform visual claim on already visually claimed context!"),
        1);
    EXPECT_EQ(coins->Plays, (std::vector<std::string>{"screen"})) << "not played again";

    // A context that has been played is refused as a merge source: late takes none of its three
    // parts.
    auto late = Engine::MakeObject<ClaimResultContext>();
    late->Merge(context);
    EXPECT_TRUE(late->ContextParts().empty());
    EXPECT_TRUE(log().Contains("Attempt to merge already visualised contexts!"));

    auto empty = Engine::MakeObject<ClaimResultContext>();
    empty->PerformVisualClaim(Engine::Ptr<Engine::Transform>());
    EXPECT_TRUE(empty->AlreadyVisuallyClaimed());
}

// A part of its own kind, to be pulled out of a context.
class DelayedPart : public RecordingContextPart
{
public:
    using RecordingContextPart::RecordingContextPart;
};

TEST_F(RewardClaimTest, PartsOfOneKindAreExtractedInOrderIntoANewContext)
{
    for (const char* key : {"a", "late1", "b", "late2"})
    {
        const std::string name = key;
        if (name.starts_with("late"))
            context->AddContextPart(Engine::MakeObject<DelayedPart>(name));
        else
            context->AddContextPart(Engine::MakeObject<RecordingContextPart>(name));
    }
    // The pointer's type tells the call which kind to look for. It gets the first match, late1,
    // and the part stays in the context until it is extracted below.
    Engine::Ptr<DelayedPart> found;
    EXPECT_TRUE(context->TryGetContextPart(found));
    EXPECT_EQ(found->Key, "late1");

    const auto extracted = context->ExtractContextParts<DelayedPart>();
    // The cast result is used without a null check, which holds because both kinds added above are
    // recording parts.
    auto keys = [](const ClaimResultContext& of) {
        std::vector<std::string> result;
        for (const auto& part : of.ContextParts())
            result.push_back(std::dynamic_pointer_cast<RecordingContextPart>(part)->Key);
        return result;
    };
    EXPECT_EQ(keys(*extracted), (std::vector<std::string>{"late1", "late2"}));
    EXPECT_EQ(keys(*context), (std::vector<std::string>{"a", "b"}));
    // found still points at late1 before this call, so the null check shows that a miss clears it.
    EXPECT_FALSE(context->TryGetContextPart(found));
    EXPECT_EQ(found, nullptr);
}

TEST_F(RewardClaimTest, AScreenSourceComesOnlyFromALayoutTransformUnderACanvasWithACamera)
{
    auto plain = Engine::GameObject::Create("Plain")->transform();
    EXPECT_FALSE(VisualSourcePosition::FromTransformScreenPosition(plain).IsValid());
    EXPECT_TRUE(VisualSourcePosition(plain).IsValid());
    EXPECT_FALSE(VisualSourcePosition().IsValid());
    // A zero vector is valid too, since what counts is that a position is set, not its value.
    EXPECT_TRUE(VisualSourcePosition(Engine::Vector3{}).IsValid());

    auto canvasObject = Engine::GameObject::Create("Canvas");
    canvasObject->AddComponent<Engine::RectTransform>();
    auto canvas = canvasObject->AddComponent<Engine::Canvas>();
    auto element = Engine::GameObject::Create("Element");
    auto rect = element->AddComponent<Engine::RectTransform>();
    rect->SetParent(canvasObject->transform(), false);
    rect->SetPosition({3, 4, 5});
    EXPECT_FALSE(VisualSourcePosition::FromTransformScreenPosition(rect).IsValid()) << "no camera";

    auto camera = Engine::GameObject::Create("Camera")->AddComponent<Engine::Camera>();
    canvas->SetWorldCamera(camera);
    const auto source = VisualSourcePosition::FromTransformScreenPosition(rect);
    ASSERT_TRUE(source.SourceScreenPosition().has_value());
    EXPECT_EQ(*source.SourceScreenPosition(), camera->WorldToScreenPoint({3, 4, 5}));
    EXPECT_EQ(source.SourceTransform(), nullptr);

    // held keeps its pointer, but validity is worked out at each call, so it turns invalid once
    // the object is destroyed.
    VisualSourcePosition held(plain);
    Engine::DestroyImmediate(plain->gameObject());
    EXPECT_FALSE(held.IsValid()) << "its object is gone";
}

} // namespace
} // namespace Vesk::Rewards::ClaimTests
