/*
 * Pins down the order LoaderUtils::SortLoadItems gives to load items that depend on each other or
 * sit in dependent groups. Each test builds items and groups through the fixture, sorts them and
 * compares the resulting names in sequence. Some also check what sorting leaves behind: the group
 * recorded on an item and the error log.
 */
#include "LoaderTestSupport.h"

namespace LoaderTests
{

using Strings = std::vector<std::string>;

TEST_F(LoaderFixture, AnItemFollowsItsDependenciesAndACycleIsCutSilently)
{
    auto a = Item("A");
    auto b = Item("B");
    a->SetDependencies({b});
    // A is listed before B although it needs B, so plain listing order would not pass.
    auto group = Group("G", {a, b});
    auto groupsOf = Engine::Seq<Engine::Ptr<LoadGroupDefinition>>::Of({group});

    EXPECT_EQ(Names(LoaderUtils::SortLoadItems(groupsOf)), (Strings{"B", "A"}));
    // B now needs A too, closing a cycle. The same objects are sorted a second time, so state left
    // by the first run must not change the result.
    b->SetDependencies({a});
    EXPECT_EQ(Names(LoaderUtils::SortLoadItems(groupsOf)), (Strings{"B", "A"}));
    EXPECT_TRUE(log().Messages(Engine::LogLevel::Error).empty());
    EXPECT_EQ(a->SortingPreparedGroup(), group);
}

TEST_F(LoaderFixture, ItemsOfADependentGroupFollowEveryItemOfItsDependency)
{
    auto late = Item("Late");
    auto x = Item("X");
    auto y = Item("Y");
    auto g1 = Group("G1", {x, y});
    auto g2 = Group("G2", {late});
    g2->SetDependencies({g1});
    // G2 is listed first, yet its item comes after all of G1's.
    auto sorted = LoaderUtils::SortLoadItems(Engine::Seq<Engine::Ptr<LoadGroupDefinition>>::Of({g2, nullptr, g1}));
    EXPECT_EQ(Names(sorted), (Strings{"X", "Y", "Late"}));
}

TEST_F(LoaderFixture, DependenciesOutsideTheGroupsArePlacedAndReported)
{
    auto outside = Item("Outside");
    auto inner = Item("Inner");
    // The null dependency here and the null item in the group below must both be skipped.
    inner->SetDependencies({outside, nullptr});
    auto sorted =
        LoaderUtils::SortLoadItems(Engine::Seq<Engine::Ptr<LoadGroupDefinition>>::Of({Group("G", {nullptr, inner})}));
    EXPECT_EQ(Names(sorted), (Strings{"Outside", "Inner"}));
    EXPECT_EQ(log().Count(Engine::LogLevel::Error,
                          "Load item 'Outside' has no prepared sorting group, is it assigned to a group?"),
              1);
}

TEST_F(LoaderFixture, AnItemInSeveralGroupsIsPlacedOnceAndKeepsTheLastGroup)
{
    auto shared = Item("Shared");
    auto g1 = Group("G1", {shared});
    auto g2 = Group("G2", {shared});
    auto sorted = LoaderUtils::SortLoadItems(Engine::Seq<Engine::Ptr<LoadGroupDefinition>>::Of({g1, g2}));
    EXPECT_EQ(Names(sorted), (Strings{"Shared"}));
    EXPECT_EQ(shared->SortingPreparedGroup(), g2);
}

} // namespace LoaderTests
