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

TEST_F(AuthoredListTest, GapsInGroupsAndItemsAreReportedOnceAtLoadAndLeftOut)
{
    Write("A.json", R"({"$type": "Tests.TestLoadItem", "_UniqueID": "A"})");
    Write("G.json", R"({"$type": "Vesk.Loader.LoadGroupDefinition", "_UniqueID": "G",
        "_LoadItems": [{"$ref": "A"}, null, {"$ref": "Missing"}]})");
    Write("Setup.json", R"({"$type": "Vesk.Loader.LoadSetupDefinition", "_UniqueID": "Main",
        "_Groups": [null, {"$ref": "G"}, {"$ref": "Nowhere"}]})");
    database = std::make_unique<Engine::AssetDatabase>(root);
    EXPECT_EQ(database->LoadAll(), 3);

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
    EXPECT_EQ(log().Messages(Engine::LogLevel::Error).size(), 4u);
    database->Clear();
}

} // namespace LoaderAuthoredListTests
