/*
 * Checks how the spawner's templates behave when they come from authored JSON. One test writes
 * prefab files, loads them through the database and instantiates the spawner, to see a template
 * absent from the pool reported. The other calls ReadFields directly with its own load context, to
 * see what an entry holds once its reference is cleared. Both rely on the fixture having
 * registered the gameplay types.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "data/testing/ContentFixture.h"
#include "gameplay/GameplayModule.h"
#include "gameplay/vitalnumbers/VitalNumberSpawnerService.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/assets/AssetLoadContext.h"
#include "platform/json/Json.h"
#include "platform/assets/Prefab.h"
#include "platform/reflection/TypeRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Lifetime.h"

namespace Cogfront::VitalNumberAuthoringTests
{
namespace
{

class VitalNumberAuthoringTest : public Vesk::Data::Testing::ContentFixture
{
protected:
    void SetUp() override
    {
        ContentFixture::SetUp();
        // Comes before a test loads its files, so that the "$type" names in them can be resolved.
        RegisterGameplayModule(Engine::TypeRegistry::Global(), reboots);
    }
};

TEST_F(VitalNumberAuthoringTest, ATemplateMissingFromTheSpawnPoolFailsTheFileWhenTheSpawnerIsMade)
{
    Write("Damage.json", R"({"$type": "Engine.Prefab", "guid": "g-damage", "root": {"name": "Damage"}})");
    Write("Dodge.json", R"({"$type": "Engine.Prefab", "guid": "g-dodge", "root": {"name": "Dodge"}})");
    // Two templates are listed, under keys 0 (Default) and 2 (Dodge), but the pool has a sub-pool
    // for g-damage alone, so Dodge is the one to be reported.
    Write("Numbers.json", R"({"$type": "Engine.Prefab", "guid": "g-numbers", "root": {"name": "Numbers",
        "components": [{"$type": "Cogfront.VitalNumberSpawnerService", "_MinimumValue": 2,
            "_Templates": {"_List": [{"_Key": 0, "_Value": {"$ref": "g-damage"}},
                                     {"_Key": 2, "_Value": {"$ref": "g-dodge"}}]}}],
        "children": [{"name": "Pool", "components": [
            {"$type": "Engine.Pool", "subPools": [{"template": {"$ref": "g-damage"}}]}]}]}})");
    database->LoadAll();

    const auto numbers = Engine::Instantiate(database->Get<Engine::Prefab>("g-numbers"));
    ASSERT_TRUE(numbers);
    const auto spawner = numbers->GetComponent<VitalNumberSpawnerService>();
    ASSERT_TRUE(spawner);
    EXPECT_EQ(spawner->m_MinimumValue, 2);
    // The error doesn't take the template away: the spawner is still made and hands out the Dodge
    // prefab.
    EXPECT_EQ(spawner->GetTemplate(VitalNumberType::Dodge), database->Get<Engine::Prefab>("g-dodge"));
    EXPECT_TRUE(log().ContainsFragment("Dodge template is not in the spawn pool."));
    EXPECT_FALSE(log().ContainsFragment("Default template is not in the spawn pool."));
    // Besides the log message, the file that holds the spawner must be listed as failed.
    const auto& failed = database->FailedFiles();
    EXPECT_NE(std::find_if(failed.begin(), failed.end(),
                           [](const std::string& file) { return file.find("Numbers") != std::string::npos; }),
              failed.end());
}

TEST_F(VitalNumberAuthoringTest, ATemplateThatFailsToLoadLeavesItsEntryEmpty)
{
    Write("Lost.json", R"({"$type": "Engine.Prefab", "guid": "g-lost", "root": {"name": "Lost"}})");
    database->LoadAll();
    // The fields read for an asset, then emptied as the database does when the template fails in the same batch.
    const auto holder = Engine::MakeObject<Engine::ScriptableObject>();
    const auto numbers = Engine::GameObject::Create("Numbers");
    const auto spawner = numbers->AddComponent<VitalNumberSpawnerService>();
    Engine::AssetLoadContext context(*database, Engine::TypeRegistry::Global(), "Numbers.json", holder);
    spawner->ReadFields(
        Engine::Json::parse(R"({"_Templates": {"_List": [{"_Key": 0, "_Value": {"$ref": "g-lost"}}]}})"), context);
    // Makes sure the entry was filled first; otherwise the null at the end would prove nothing.
    ASSERT_EQ(spawner->GetTemplate(VitalNumberType::Default), database->Get<Engine::Prefab>("g-lost"));
    ASSERT_EQ(context.References().size(), 1u);
    context.References()[0].Clear();
    // The key stays in the map with an empty template, so GetTemplate returns null here instead of
    // throwing.
    EXPECT_EQ(spawner->GetTemplate(VitalNumberType::Default), nullptr);
    Engine::DestroyImmediate(numbers);
}

} // namespace
} // namespace Cogfront::VitalNumberAuthoringTests
