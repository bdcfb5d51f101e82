/*
 * Checks the helpers that work on whole reward trees: flattening, collecting nodes by type,
 * marking claims and turning definitions into instances, and then the filters and the comparer.
 * Small trees are built from named leaves, and results are compared as text where the shape
 * matters and by pointer where identity does. Several helpers take an optional list to fill and
 * answer null when there was none and nothing was found, so the tests tell null and empty apart.
 * The last fixture loads filters from JSON files through the content database, including one that
 * must be refused.
 */
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_set>
#include <vector>

#include <gtest/gtest.h>

#include "data/testing/ContentFixture.h"
#include "platform/assets/AssetLoadContext.h"
#include "platform/diagnostics/Exceptions.h"
#include "platform/json/Json.h"
#include "platform/reflection/TypeRegistry.h"
#include "platform/testing/EngineFixture.h"
#include "rewards/RewardsModule.h"
#include "rewards/core/EmptyRewardInstance.h"
#include "rewards/core/MultiRewardFilter.h"
#include "rewards/core/RewardComparer.h"
#include "rewards/core/RewardFilterDefinition.h"
#include "rewards/core/RewardFilterDefinitionHolder.h"
#include "rewards/core/RewardUtils.h"
#include "rewards/testing/RewardTestDoubles.h"

namespace Vesk::Rewards::UtilsTests
{
namespace
{

using Interface::IRewardDefinition;
using Interface::IRewardInstance;
using Testing::DescribeReward;
using Testing::MakeMulti;
using Testing::Named;
using Testing::NamedReward;
using Testing::NamedRewardDefinition;

class HeldReward : public ARewardInstance, public Interface::IRewardInstanceHolder
{
public:
    explicit HeldReward(Engine::Ptr<IRewardInstance> held) : _held(std::move(held)) {}
    Engine::Ptr<IRewardInstance> RewardInstance() const override { return _held; }
    // The copy shares the held reward whatever depth is asked for, which is enough here because
    // these tests do not copy holders.
    Engine::Ptr<IRewardInstance> GetCopy(bool /*deepCopy*/) const override
    {
        return Engine::MakeObject<HeldReward>(_held);
    }

private:
    Engine::Ptr<IRewardInstance> _held;
};

// A multi instance of its own kind (a chest's contents), for the filtered walk.
class ChestContents : public MultiRewardInstance
{
public:
    using MultiRewardInstance::MultiRewardInstance;
};

// Accepts null, which extraction answers when nothing matched, and gives an empty vector for it.
// Tests that care about the difference compare the list with nullptr directly.
std::vector<std::string> Names(const Engine::Ptr<RewardUtils::RewardInstanceTypeList<NamedReward>>& list)
{
    std::vector<std::string> names;
    if (list)
        for (const auto& reward : *list)
            names.push_back(reward->Name);
    return names;
}

Engine::Ptr<NamedRewardDefinition> Definition(std::string name, RandomMode mode = RandomMode::WithoutRandom,
                                              float probability = 1.0f)
{
    return Engine::MakeObject<NamedRewardDefinition>(std::move(name), mode, probability);
}

using RewardUtilsTest = Engine::EngineFixture;

TEST_F(RewardUtilsTest, FlatteningGivesTheOnlyLeafItselfOrAFlatTree)
{
    auto a = Named("A");
    // These compare pointers, not text: a lone leaf is returned as the same object, however many
    // lists or holders surround it.
    EXPECT_EQ(RewardUtils::FlattenRewardInstance(MakeMulti({MakeMulti({a})})), a) << "A itself";
    EXPECT_EQ(RewardUtils::FlattenRewardInstance(Engine::MakeObject<HeldReward>(MakeMulti({a}))), a);
    EXPECT_EQ(RewardUtils::FlattenRewardInstance(a), a);
    EXPECT_EQ(RewardUtils::FlattenRewardInstance(nullptr), nullptr);

    // The number of leaves decides the shape: none gives Empty, one gives the leaf and more give a
    // flat list. An empty reward counts as a leaf but an empty list does not, so the last case has
    // two leaves and keeps its brackets.
    const struct
    {
        Engine::Ptr<IRewardInstance> tree;
        const char* flat;
    } cases[] = {
        {MakeMulti({Named("A"), MakeMulti({Named("B"), Named("C")})}), "[A, B, C]"},
        {MakeMulti({MakeMulti({}), MakeMulti({Named("B")})}), "B"},
        {MakeMulti({}), "Empty"},
        {Engine::MakeObject<MultiRewardInstance>(Engine::Ptr<RewardInstanceList>()), "Empty"},
        {MakeMulti({MakeMulti({}), MakeMulti({})}), "Empty"},
        {MakeMulti({Engine::MakeObject<EmptyRewardInstance>(), Named("A")}), "[Empty, A]"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DescribeReward(RewardUtils::FlattenRewardInstance(c.tree)), c.flat);

    // With no list passed in, a new one is made. The walk opens the holder and the list inside it,
    // so a is added directly.
    auto list = RewardUtils::FlattenRewardInstanceToList(
        MakeMulti({Engine::MakeObject<EmptyRewardInstance>(), Engine::MakeObject<HeldReward>(MakeMulti({a}))}),
        nullptr);
    EXPECT_EQ(DescribeReward(Engine::MakeObject<MultiRewardInstance>(list)), "[Empty, A]") << "empty leaves kept";
    // A null tree still gives a list, just without entries, so callers can use the result
    // unchecked.
    EXPECT_TRUE(RewardUtils::FlattenRewardInstanceToList(nullptr, nullptr)->empty());
}

TEST_F(RewardUtilsTest, ExtractionCollectsNodesOfATypeAfterWhatTheyHold)
{
    auto inner = MakeMulti({Named("B")});
    auto outer = MakeMulti({Named("A"), inner, Engine::MakeObject<HeldReward>(Named("H"))});
    // A node is added after its children, so inner comes before outer even though the walk enters
    // outer first.
    const auto multis = RewardUtils::ExtractRewardInstanceType<MultiRewardInstance>(outer, nullptr);
    ASSERT_NE(multis, nullptr);
    EXPECT_EQ(*multis, (RewardUtils::RewardInstanceTypeList<MultiRewardInstance>{inner, outer}));
    EXPECT_EQ(Names(RewardUtils::ExtractRewardInstanceType<NamedReward>(outer, nullptr)),
              (std::vector<std::string>{"A", "B", "H"}));
    EXPECT_EQ(RewardUtils::ExtractRewardInstanceType<EmptyRewardInstance>(outer, nullptr), nullptr);

    // Depth 0 looks at the root alone, so outer is found but none of its named children are.
    const auto depth0 = RewardUtils::ExtractRewardInstanceType<MultiRewardInstance>(outer, 0, nullptr);
    EXPECT_EQ(*depth0, (RewardUtils::RewardInstanceTypeList<MultiRewardInstance>{outer}));
    EXPECT_EQ(RewardUtils::ExtractRewardInstanceType<NamedReward>(outer, 0, nullptr), nullptr);
    // At depth 1 the walk reaches A and also H, because going through a holder costs no depth. B
    // lies one list further down and is left out.
    EXPECT_EQ(Names(RewardUtils::ExtractRewardInstanceType<NamedReward>(outer, 1, nullptr)),
              (std::vector<std::string>{"A", "H"}));

    // A list passed in is filled and returned as the same object, so results of several calls can
    // be gathered in one.
    auto given = std::make_shared<RewardUtils::RewardInstanceTypeList<NamedReward>>();
    EXPECT_EQ(RewardUtils::ExtractRewardInstanceType<NamedReward>(Named("X"), 3, given), given);
    EXPECT_EQ(Names(given), (std::vector<std::string>{"X"}));

    auto chest =
        Engine::MakeObject<ChestContents>(std::make_shared<RewardInstanceList>(RewardInstanceList{Named("C")}));
    auto withChest = MakeMulti({Named("A"), chest});
    // A skipped type drops the node together with everything below it: C is missing from the named
    // leaves, and the chest from the lists, although it is a multi reward by inheritance. The
    // outer list is not of the skipped type and stays.
    const std::type_index skipped[] = {typeid(ChestContents)};
    EXPECT_EQ(Names(RewardUtils::FilteredExtractRewardInstanceType<NamedReward>(withChest, nullptr, skipped)),
              (std::vector<std::string>{"A"}));
    EXPECT_EQ(*RewardUtils::FilteredExtractRewardInstanceType<MultiRewardInstance>(withChest, nullptr, skipped),
              (RewardUtils::RewardInstanceTypeList<MultiRewardInstance>{withChest}));
    EXPECT_EQ(Names(RewardUtils::FilteredExtractRewardInstanceType<NamedReward>(withChest, nullptr, {})),
              (std::vector<std::string>{"A", "C"}));
}

TEST_F(RewardUtilsTest, ClaimedStatesAreSetOverTheWholeTree)
{
    auto tree = MakeMulti({Named("A"), MakeMulti({Named("B")})});
    // The flag is written to lists and leaves alike and no claimer is involved. Resetting clears
    // it on the same nodes.
    RewardUtils::SetClaimedState(tree, true);
    EXPECT_EQ(DescribeReward(tree), "[A*, [B*]*]*");
    RewardUtils::ResetClaimedState(tree);
    EXPECT_EQ(DescribeReward(tree), "[A, [B]]");
}

TEST_F(RewardUtilsTest, DefinitionListsBecomeOneInstanceOrAList)
{
    const RewardDefinitionList none;
    const RewardDefinitionList failing{Definition("F", RandomMode::PercentChance, 0.0f)};
    const RewardDefinitionList one{Definition("A")};
    // Of these four entries the null is skipped and the failing one yields nothing, so just A and
    // B remain.
    const RewardDefinitionList several{Definition("A"), nullptr, failing.front(), Definition("B")};
    // No definitions at all give null, even where the flag asks for an empty reward. The flag
    // matters when definitions exist but all of them fail: false gives Empty and true gives null.
    EXPECT_EQ(RewardUtils::ToRewardInstance(none, false), nullptr);
    EXPECT_EQ(DescribeReward(RewardUtils::ToRewardInstance(failing, false)), "Empty");
    EXPECT_EQ(RewardUtils::ToRewardInstance(failing, true), nullptr);
    EXPECT_EQ(DescribeReward(RewardUtils::ToRewardInstance(one, true)), "A");
    // Two failures still collapse into a single Empty and not into a list of two.
    EXPECT_EQ(DescribeReward(RewardUtils::ToRewardInstance(RewardDefinitionList{failing[0], failing[0]}, false)),
              "Empty");

    // The factory provides the object that holds several results, so a caller can choose its
    // concrete type.
    const auto made = RewardUtils::ToRewardInstance(several, [] { return Engine::MakeObject<ChestContents>(); }, true);
    EXPECT_EQ(DescribeReward(made), "[A, B]");
    EXPECT_NE(std::dynamic_pointer_cast<ChestContents>(made), nullptr) << "made by the factory";

    EXPECT_EQ(RewardUtils::ToRewardInstanceList(failing, nullptr), nullptr);
    auto given = std::make_shared<RewardInstanceList>();
    // A list passed in comes back even when nothing was added, whereas without one the answer for
    // no results is null.
    EXPECT_EQ(RewardUtils::ToRewardInstanceList(none, given), given);
    EXPECT_EQ(
        DescribeReward(Engine::MakeObject<MultiRewardInstance>(RewardUtils::ToRewardInstanceList(several, nullptr))),
        "[A, B]");
}

TEST_F(RewardUtilsTest, DefinitionWalksGoBreadthFirstDownToTheirDepth)
{
    auto a = Definition("A");
    auto b = Definition("B");
    auto deep = Definition("D");
    auto nested =
        Engine::MakeObject<MultiRewardDefinition>(std::make_shared<RewardDefinitionList>(RewardDefinitionList{deep}));
    // The root is depth 0, its children a, nested and b are depth 1, and deep is depth 2. The null
    // child is passed over without ending the walk.
    auto root = Engine::MakeObject<MultiRewardDefinition>(
        std::make_shared<RewardDefinitionList>(RewardDefinitionList{a, nested, nullptr, b}));
    auto names = [](const Engine::Seq<Engine::Ptr<NamedRewardDefinition>>& walk) {
        std::vector<std::string> result;
        for (const auto& definition : walk)
            result.push_back(definition->Name);
        return result;
    };
    // The root counts as a candidate at depth 0, but it is not a named definition, so nothing is
    // found. Starting from a gives a itself.
    EXPECT_TRUE(names(RewardUtils::RewardDefinitionType<NamedRewardDefinition>(root, 0)).empty());
    EXPECT_EQ(names(RewardUtils::RewardDefinitionType<NamedRewardDefinition>(a, 0)), (std::vector<std::string>{"A"}));
    const auto depth1 = RewardUtils::RewardDefinitionType<NamedRewardDefinition>(root, 1);
    EXPECT_EQ(names(depth1), (std::vector<std::string>{"A", "B"}));
    // The sequence can be walked again with the same result, so it must not be used up by the
    // first loop.
    EXPECT_EQ(names(depth1), (std::vector<std::string>{"A", "B"})) << "every walk starts afresh";
    // D comes after B although its parent stands before B in the list: one whole level is finished
    // before the next begins.
    EXPECT_EQ(names(RewardUtils::RewardDefinitionType<NamedRewardDefinition>(root, 2)),
              (std::vector<std::string>{"A", "B", "D"}));

    std::vector<Engine::Ptr<MultiRewardDefinition>> multis;
    for (const auto& multi : RewardUtils::RewardDefinitionType<MultiRewardDefinition>(root, 1))
        multis.push_back(multi);
    EXPECT_EQ(multis, (std::vector<Engine::Ptr<MultiRewardDefinition>>{root, nested}));

    // Disposing in the middle ends the walk for good. MoveNext then answers false and Current goes
    // back to null, although B and D had not been visited.
    RewardUtils::RewardDefinitionTypeEnumerator<NamedRewardDefinition> enumerator(root, 5);
    ASSERT_TRUE(enumerator.MoveNext());
    EXPECT_EQ(enumerator.Current(), a);
    enumerator.Dispose();
    EXPECT_FALSE(enumerator.MoveNext());
    EXPECT_EQ(enumerator.Current(), nullptr);
}

// Answers as set and counts how often it was asked.
class FixedFilter : public Engine::Object, public Filters::IRewardFilter
{
public:
    explicit FixedFilter(bool answer) : Answer(answer) {}
    bool Evaluate(const Engine::Ptr<IRewardInstance>& /*rewardInstance*/) const override
    {
        // Evaluate is const, so the counter has to be mutable.
        ++Asked;
        return Answer;
    }
    bool Answer;
    mutable int Asked = 0;
};

TEST_F(RewardUtilsTest, FiltersJoinTheirAnswersAndStopOnceDecided)
{
    using Operation = Filters::MultiRewardFilter::Operation;
    // With no filters And is true and Or is false. Otherwise the first answer that settles the
    // result ends the evaluation: for Or with false, true, true the third filter is not asked,
    // which gives a count of 2.
    const struct
    {
        Operation operation;
        std::vector<bool> answers;
        bool result;
        int asked;
    } cases[] = {
        {Operation::And, {}, true, 0},
        {Operation::Or, {}, false, 0},
        {Operation::And, {true, true}, true, 2},
        {Operation::And, {false, true}, false, 1},
        {Operation::Or, {false, true, true}, true, 2},
        {Operation::Or, {false, false}, false, 2},
    };
    for (const auto& c : cases)
    {
        Filters::MultiRewardFilter multi;
        multi.operation = c.operation;
        // The filters are also kept by their concrete type, because the counters cannot be read
        // through the interface that the multi filter stores.
        std::vector<Engine::Ptr<FixedFilter>> parts;
        for (bool answer : c.answers)
        {
            parts.push_back(Engine::MakeObject<FixedFilter>(answer));
            multi.filters.push_back(parts.back());
        }
        EXPECT_EQ(multi.Evaluate(Named("A")), c.result) << static_cast<int>(c.operation) << c.answers.size();
        int asked = 0;
        for (const auto& part : parts)
            asked += part->Asked;
        EXPECT_EQ(asked, c.asked) << static_cast<int>(c.operation) << c.answers.size();
    }
    Filters::MultiRewardFilter broken;
    // The value lies outside the enumeration and throws on evaluation, even with no filters to
    // ask.
    broken.operation = static_cast<Operation>(2);
    EXPECT_THROW(broken.Evaluate(Named("A")), Engine::ArgumentOutOfRangeException);

    auto definition = Engine::MakeObject<Filters::RewardFilterDefinition>();
    definition->defaultValue = true;
    Filters::RewardFilterDefinitionHolder holder;
    // A holder without a definition refuses, and a definition without a filter answers its
    // default. Once a filter is set, its answer replaces the default.
    EXPECT_FALSE(holder.Evaluate(Named("A"))) << "no definition";
    holder.definition = definition;
    EXPECT_TRUE(holder.Evaluate(Named("A"))) << "the definition's default";
    // The holder keeps a pointer to the definition, so this later change is seen without assigning
    // it again.
    definition->filter = Engine::MakeObject<FixedFilter>(false);
    EXPECT_FALSE(holder.Evaluate(Named("A")));
}

TEST_F(RewardUtilsTest, TheComparerLetsComparableRewardsDecideAndOthersMatchOnlyThemselves)
{
    const Comparing::RewardComparer comparer;
    const auto multi = MakeMulti({});
    const auto empty = Engine::MakeObject<EmptyRewardInstance>();
    // Two separate empty rewards are equal and so are two named ones with the same name, but two
    // empty lists are not, because multi rewards match by identity. A null equals just another
    // null, whichever side it is on.
    const struct
    {
        Engine::Ptr<IRewardInstance> first, second;
        bool equal;
    } cases[] = {
        {empty, Engine::MakeObject<EmptyRewardInstance>(), true},
        {Named("A"), Named("A"), true},
        {Named("A"), Named("B"), false},
        {Named("A"), empty, false},
        {multi, MakeMulti({}), false},
        {multi, multi, true},
        {nullptr, nullptr, true},
        {nullptr, empty, false},
        {empty, nullptr, false},
    };
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(comparer.Equals(cases[i].first, cases[i].second), cases[i].equal) << i;
    EXPECT_EQ(comparer.GetHashCode(Named("A")), 0);

    // The comparer serves as both hash and equality. Equal rewards must hash alike or the set
    // would keep both, so here the two A rewards become one entry and the two empty ones another.
    std::unordered_set<Engine::Ptr<IRewardInstance>, Comparing::RewardComparer, Comparing::RewardComparer> rewards;
    rewards.insert(Named("A"));
    rewards.insert(Named("A"));
    rewards.insert(empty);
    rewards.insert(Engine::MakeObject<EmptyRewardInstance>());
    EXPECT_EQ(rewards.size(), 2u);
}

class RewardFilterReadingTest : public Data::Testing::ContentFixture
{
protected:
    void SetUp() override
    {
        ContentFixture::SetUp();
        RegisterRewardsModule(Engine::TypeRegistry::Global(), reboots);
    }
};

TEST_F(RewardFilterReadingTest, AuthoredFiltersReadTheirKindsAndRefuseAnUnknownOperation)
{
    // This definition has no filter and answers true by default. Either.json refers to it by name,
    // so its own answer of true can come only through that reference.
    Write("Filter.json", R"({"$type": "Vesk.Rewards.Filters.RewardFilterDefinition", "defaultValue": true})");
    Write("Either.json", R"({"$type": "Vesk.Rewards.Filters.RewardFilterDefinition", "filter": {
        "$type": "Vesk.Rewards.Filters.MultiRewardFilter", "operation": 1, "filters": [
            null, {"$type": "Vesk.Rewards.Filters.RewardFilterDefinitionHolder", "definition": {"$ref": "Filter"}}]}})");
    Write("Broken.json", R"({"$type": "Vesk.Rewards.Filters.RewardFilterDefinition", "filter": {
        "$type": "Vesk.Rewards.Filters.MultiRewardFilter", "operation": 5}})");
    // Loading starts once all three files are written. The broken file does not keep the other two
    // from loading.
    database->LoadAll();
    const auto either = database->Get<Filters::RewardFilterDefinition>("Either");
    ASSERT_NE(either, nullptr);
    EXPECT_TRUE(either->Evaluate(Named("A")));
    // The null entry is dropped with a message that names its index, and the rest of the filter
    // stays usable.
    EXPECT_TRUE(log().ContainsFragment("filter.filters[0]' is null; left out"));
    // An unknown operation fails the whole definition, so the lookup finds nothing instead of a
    // filter that would throw when evaluated.
    EXPECT_EQ(database->Get<Filters::RewardFilterDefinition>("Broken"), nullptr);
    EXPECT_TRUE(log().ContainsFragment("Broken.json"));
    EXPECT_TRUE(log().ContainsFragment("operation' must be 0 to 1, but is 5"));
}

} // namespace
} // namespace Vesk::Rewards::UtilsTests
