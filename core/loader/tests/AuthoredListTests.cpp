/*
 * Writes small asset files, loads them through an asset database and checks what becomes of faulty
 * reference lists and load weights. A gap inside a list costs just that entry, while a null list
 * or a negative weight costs the whole asset. Both kinds log an error and put the file among the
 * failed ones. The database has to read the files before a setup can be fetched and loaded.
 */
#include "LoaderTestSupport.h"
#include "platform/assets/AssetDatabase.h"

namespace LoaderAuthoredListTests
{

using LoaderTests::AuthoredLoaderFixture;
using LoaderTests::TestLoadItem;
using Vesk::Loader::ALoadItemDefinition;
using Vesk::Loader::LoadGroupDefinition;
using Vesk::Loader::LoadSetupDefinition;

class AuthoredListTest : public AuthoredLoaderFixture
{
};

// A null entry and a reference to an unknown asset are both gaps. Messages give the authored
// position, so 'Missing' is reported as _LoadItems[2] although the finished list has one element.
TEST_F(AuthoredListTest, GapsInGroupsAndItemsAreReportedOnceAtLoadAndLeftOut)
{
    Write("A.json", R"({"$type": "Tests.TestLoadItem", "_UniqueID": "A"})");
    Write("G.json", R"({"$type": "Vesk.Loader.LoadGroupDefinition", "_UniqueID": "G",
        "_LoadItems": [{"$ref": "A"}, null, {"$ref": "Missing"}]})");
    Write("Setup.json", R"({"$type": "Vesk.Loader.LoadSetupDefinition", "_UniqueID": "Main",
        "_Groups": [null, {"$ref": "G"}, {"$ref": "Nowhere"}]})");
    database = std::make_unique<Engine::AssetDatabase>(root);
    // All three assets count as loaded, even though two of their files are listed as failed
    // further down: a gap does not stop its asset from being created.
    EXPECT_EQ(database->LoadAll(), 3);

    // The key is the file's path without its extension. The setup's _UniqueID is "Main" and plays
    // no part in the lookup.
    auto setup = database->Get<LoadSetupDefinition>("Setup");
    auto group = database->Get<LoadGroupDefinition>("G");
    auto item = database->Get<ALoadItemDefinition>("A");
    ASSERT_TRUE(setup && group && item);
    EXPECT_EQ(setup->Groups(), (std::vector<Engine::Ptr<LoadGroupDefinition>>{group}));
    EXPECT_EQ(group->LoadItems(), (std::vector<Engine::Ptr<ALoadItemDefinition>>{item}));
    EXPECT_EQ(ErrorsWith("Asset 'Setup.json': field '_Groups[0]' is null"), 1);
    EXPECT_EQ(ErrorsWith("Asset 'Setup.json': field '_Groups[2]' refers to 'Nowhere'"), 1);
    EXPECT_EQ(ErrorsWith("Asset 'G.json': field '_LoadItems[1]' is null"), 1);
    EXPECT_EQ(ErrorsWith("Asset 'G.json': field '_LoadItems[2]' refers to 'Missing'"), 1);
    EXPECT_EQ(database->FailedFiles(), (std::vector<std::string>{"G.json", "Setup.json"}));

    // Walking and loading the setup repeats none of it.
    EXPECT_EQ(setup->GetValidLoadItems().ToVector().size(), 1u);
    EXPECT_EQ(setup->GetValidLoadItems().ToVector().size(), 1u);
    Engine::Task<> task;
    LoadToEnd(setup, task);
    EXPECT_TRUE(task.IsCompletedSuccessfully());
    // Two gaps in the setup and two in the group make four errors, all logged by LoadAll. Walking
    // the items twice and loading them must leave the count at four.
    EXPECT_EQ(log().Messages(Engine::LogLevel::Error).size(), 4u);
    database->Clear();
}

// Zero is the lowest weight accepted, so "A" loads and -2.5 is refused. A null in place of a list
// is not read as an empty list.
TEST_F(AuthoredListTest, ANullListOrANegativeLoadWeightFailsItsAsset)
{
    Write("A.json", R"({"$type": "Tests.TestLoadItem", "_UniqueID": "A", "_LoadWeight": 0})");
    Write("Heavy.json", R"({"$type": "Tests.TestLoadItem", "_UniqueID": "Heavy", "_LoadWeight": -2.5})");
    Write("G.json", R"({"$type": "Vesk.Loader.LoadGroupDefinition", "_UniqueID": "G", "_LoadItems": null})");
    Write("Setup.json", R"({"$type": "Vesk.Loader.LoadSetupDefinition", "_UniqueID": "Main", "_Groups": null})");
    database = std::make_unique<Engine::AssetDatabase>(root);
    // Just "A" is created. Here a failed file means a missing asset, unlike a file with a gap in a
    // list.
    EXPECT_EQ(database->LoadAll(), 1);

    ASSERT_TRUE(database->Get<ALoadItemDefinition>("A"));
    EXPECT_EQ(database->Get<ALoadItemDefinition>("A")->LoadWeight(), 0.0f);
    EXPECT_EQ(ErrorsWith("Asset 'Heavy.json': field '_LoadWeight' must be 0 or more, found -2.5"), 1);
    EXPECT_EQ(ErrorsWith("Asset 'G.json': field '_LoadItems' must be an array of references, found null"), 1);
    EXPECT_EQ(ErrorsWith("Asset 'Setup.json': field '_Groups' must be an array of references, found null"), 1);
    // The failed files come in path order, not in the order in which they were written above.
    EXPECT_EQ(database->FailedFiles(), (std::vector<std::string>{"G.json", "Heavy.json", "Setup.json"}));
    database->Clear();
}

} // namespace LoaderAuthoredListTests
