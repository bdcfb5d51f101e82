/*
 * Loads unique definitions from asset files in a temporary content folder and checks their
 * identifier, the order of their lifecycle hooks and the refusal of an abstract type.
 */
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/definitions/DefinitionTypes.h"
#include "data/definitions/AUniqueDefinition.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/reflection/TypeBuilder.h"
#include "platform/testing/EngineFixture.h"

namespace
{

// One list shared by all definitions in the process, hence cleared in SetUp so that a test sees
// its own calls only.
std::vector<std::string>& Hooks()
{
    static std::vector<std::string> hooks;
    return hooks;
}

// Records the ID as it stands when a hook runs: "awake:sword" proves that the fields were read
// before Awake.
class ItemDefinition : public Vesk::Data::AUniqueDefinition
{
protected:
    void Awake() override { Hooks().push_back("awake:" + UniqueID()); }
    void PlayModeStarted() override { Hooks().push_back("started:" + UniqueID()); }
    void PlayModeEnded() override { Hooks().push_back("ended:" + UniqueID()); }
};

class UniqueDefinitionTest : public Engine::EngineFixture
{
protected:
    void SetUp() override
    {
        Engine::EngineFixture::SetUp();
        Hooks().clear();
        auto& types = Engine::TypeRegistry::Global();
        Vesk::Core::Data::RegisterDefinitionTypes(types);
        types.Register<ItemDefinition>("Tests.ItemDefinition").Base<Vesk::Data::AUniqueDefinition>().Factory();
    }
};

TEST_F(UniqueDefinitionTest, ReadsItsIDAndRunsTheCreationHookOnceBeforeThePlayModeHooks)
{
    auto root = dataFolder() / "content";
    std::filesystem::create_directories(root);
    std::ofstream(root / "Sword.json") << R"({"$type": "Tests.ItemDefinition", "_UniqueID": "sword"})";
    Engine::AssetDatabase database(root);
    ASSERT_EQ(database.LoadAll(), 1);

    auto sword = database.Get<ItemDefinition>("Sword");
    ASSERT_NE(sword, nullptr);
    const Vesk::Data::IUniqueDefinition& unique = *sword;
    EXPECT_EQ(unique.UniqueID(), "sword");

    // Ends play mode for the sword, which the test's pointer keeps alive. Enabling it again adds a
    // second "started" but no second "awake".
    database.Clear();
    sword->OnEnable();
    EXPECT_EQ(Hooks(), (std::vector<std::string>{"awake:sword", "started:sword", "ended:sword", "started:sword"}));
}

TEST_F(UniqueDefinitionTest, AnAbstractDefinitionCannotBeMadeFromData)
{
    auto root = dataFolder() / "content";
    std::filesystem::create_directories(root);
    std::ofstream(root / "Bad.json") << R"({"$type": "Vesk.Data.AUniqueDefinition", "_UniqueID": "bad"})";
    Engine::AssetDatabase database(root);
    // Nothing is loaded, and the log has to name the file at fault.
    EXPECT_EQ(database.LoadAll(), 0);
    EXPECT_TRUE(log().ContainsFragment("Bad.json"));
}

} // namespace
