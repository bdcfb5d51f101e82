/*
 * Tests the asset reference helpers, the scene loader component and the management attributes
 * against the real asset database and scene manager. Loads take frames to finish, so the tests
 * advance the engine with Step and check the state before and after. The database is shared
 * between tests, which is why the fixture empties it when each one ends.
 */
#include "core/addressables/AssetReferenceExtensions.h"
#include "core/addressables/AwakeAsyncSceneLoader.h"
#include "core/addressables/DynamicManagementGlobalObjectAttribute.h"
#include "core/addressables/ShowOpenInManagementAttribute.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/assets/AssetDatabase.h"
#include "platform/assets/AssetLoadContext.h"
#include "platform/assets/Prefab.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/reflection/TypeRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/testing/EngineFixture.h"

using Vesk::Core::Addressables::AssetReferenceExtensions;
using Vesk::Core::Addressables::AwakeAsyncSceneLoader;
using Vesk::External::InspectorExtensions::EditorIconsBundle;

namespace
{

// An asset that is not a scene-object template, used for names and for the case where
// LoadedGameObject must answer null.
class Sword : public Engine::ScriptableObject
{
};

class AddressablesTest : public Engine::EngineFixture
{
protected:
    void TearDown() override
    {
        // Assets are cleared while the engine fixture is still up; left in place, "guid-sword"
        // would still be registered when the next test adds it.
        Engine::AssetDatabase::Main().Clear();
        Engine::EngineFixture::TearDown();
    }

    // Loads the reference's asset and steps until the load has completed.
    template <class T> void LoadNow(const Engine::AssetReference& reference)
    {
        Engine::Task<Engine::Ptr<T>> load = reference.LoadAssetAsync<T>();
        // The limit of 10 frames turns a load that never completes into a failed assertion instead
        // of an endless loop.
        for (int frame = 0; frame < 10 && !load.IsCompleted(); ++frame)
            Step(1);
        // A failed ASSERT leaves only this helper, not the test that called it, so the caller's
        // later checks still run.
        ASSERT_TRUE(load.IsCompleted());
    }
};

TEST_F(AddressablesTest, AssetNameIsTheLoadedNameOrDescribesTheReference)
{
    auto sword = Engine::MakeObject<Sword>();
    sword->SetName("Sword");
    ASSERT_TRUE(Engine::AssetDatabase::Main().Add(sword, "items/Sword", "guid-sword"));

    Engine::AssetReference loaded("guid-sword");
    // Adding the asset to the database is not enough: until the reference itself has loaded it,
    // the text is built from the GUID.
    EXPECT_EQ(AssetReferenceExtensions::GetAssetNameIfAvailable(loaded), "guid: guid-sword (not loaded)");
    LoadNow<Sword>(loaded);
    EXPECT_EQ(AssetReferenceExtensions::GetAssetNameIfAvailable(loaded), "Sword");
    EXPECT_EQ(AssetReferenceExtensions::GetAssetNameIfAvailable(Engine::AssetReference()), "NULL");
    EXPECT_EQ(AssetReferenceExtensions::GetAssetNameIfAvailable(Engine::AssetReference("")), "NULL");

    // A destroyed asset no longer counts as loaded.
    Engine::AssetDatabase::Main().Unload(sword);
    EXPECT_EQ(AssetReferenceExtensions::GetAssetNameIfAvailable(loaded), "guid: guid-sword (not loaded)");
}

TEST_F(AddressablesTest, LoadedGameObjectIsTheLoadedTemplateOnly)
{
    Engine::Ptr<Engine::Prefab> hero =
        Engine::PrefabRegistry::Register("Hero", [] { return Engine::GameObject::Create("Hero"); });
    auto sword = Engine::MakeObject<Sword>();
    ASSERT_TRUE(Engine::AssetDatabase::Main().Add(sword, "items/Sword", "guid-sword"));

    // The template is reached by the name it was registered under, without an entry added to the
    // asset database.
    Engine::AssetReference heroReference("Hero");
    EXPECT_EQ(AssetReferenceExtensions::LoadedGameObject(heroReference), nullptr);
    LoadNow<Engine::Prefab>(heroReference);
    EXPECT_EQ(AssetReferenceExtensions::LoadedGameObject(heroReference), hero);

    // This asset does load, so the null answer comes from its type and not from a missing load.
    Engine::AssetReference swordReference("guid-sword");
    LoadNow<Sword>(swordReference);
    EXPECT_EQ(AssetReferenceExtensions::LoadedGameObject(swordReference), nullptr);
}

TEST_F(AddressablesTest, SceneLoaderLoadsItsSceneAfterStartingWithItsModeAndActivation)
{
    Engine::SceneManager::AddToBuildList("Boot", [](Engine::Scene&) {});
    struct Case
    {
        std::string Scene;
        Engine::LoadSceneMode Mode;
        bool TestSceneStays;
    };
    // The order matters: the additive case expects the "Test" scene to remain, and the replacing
    // case then removes it. Run the other way round, "Test" would already be gone when the
    // additive case looks for it.
    for (const Case& c : {Case{"Added", Engine::LoadSceneMode::Additive, true},
                          Case{"Replacing", Engine::LoadSceneMode::Single, false}})
    {
        Engine::SceneManager::AddToBuildList(c.Scene, [](Engine::Scene&) {});
        auto loader = Engine::GameObject::Create("Loader")->AddComponent<AwakeAsyncSceneLoader>();
        // The fields are set before the first step because Start hands their values to the
        // routine, and later changes would not reach it.
        loader->m_SceneToLoad = Engine::AssetReference(c.Scene);
        loader->m_LoadSceneMode = c.Mode;
        Step(1); // Start, then the routine's first wait
        // The routine waits a frame before it asks for the scene, so one step must not be enough.
        EXPECT_FALSE(Engine::SceneManager::GetSceneByName(c.Scene).IsValid());
        Step(4);
        EXPECT_TRUE(Engine::SceneManager::GetSceneByName(c.Scene).IsValid()) << c.Scene;
        EXPECT_EQ(Engine::SceneManager::GetSceneByName("Test").IsValid(), c.TestSceneStays) << c.Scene;
    }
}

TEST_F(AddressablesTest, FailedSceneLoadIsReportedAsAnUnobservedFailure)
{
    // The key is made to fail with a known message. Nobody awaits the routine that Start launches,
    // so the log is the place where the failure can be seen.
    Engine::Addressables::FailKey("Missing", "no such scene");
    auto loader = Engine::GameObject::Create("Loader")->AddComponent<AwakeAsyncSceneLoader>();
    loader->m_SceneToLoad = Engine::AssetReference("Missing");
    Step(5);
    EXPECT_TRUE(log().ContainsFragment("no such scene"));
}

TEST_F(AddressablesTest, SceneLoaderReadsItsAuthoredFields)
{
    // Built directly, without a scene object, since ReadFields needs only the JSON and a context.
    AwakeAsyncSceneLoader loader;
    Engine::AssetLoadContext context(Engine::AssetDatabase::Main(), Engine::TypeRegistry::Global(), "loader.json",
                                     nullptr);
    loader.ReadFields(
        Engine::Json::parse(R"({"_SceneToLoad": "Level", "_LoadSceneMode": 1, "_ActivateOnLoad": false})"), context);
    EXPECT_FALSE(context.HasErrors());
    // The authored text becomes the reference's GUID as it stands, and the number 1 becomes the
    // additive mode.
    EXPECT_EQ(loader.m_SceneToLoad.AssetGUID(), "Level");
    EXPECT_EQ(loader.m_LoadSceneMode, Engine::LoadSceneMode::Additive);
    EXPECT_FALSE(loader.m_ActivateOnLoad);

    // All three values read above differ from these defaults, so a field that ReadFields skipped
    // would have shown up.
    AwakeAsyncSceneLoader defaults;
    EXPECT_TRUE(defaults.m_SceneToLoad.AssetGUID().empty());
    EXPECT_EQ(defaults.m_LoadSceneMode, Engine::LoadSceneMode::Single);
    EXPECT_TRUE(defaults.m_ActivateOnLoad);
}

TEST_F(AddressablesTest, ManagementAttributesKeepWhatTheirConstructorsGive)
{
    using Vesk::Core::Addressables::DynamicManagementGlobalObjectAttribute;
    const DynamicManagementGlobalObjectAttribute plain("Data/Items", "sword", 5);
    EXPECT_EQ(plain.PanelPath(), "Data/Items");
    EXPECT_EQ(plain.IconName(), "sword");
    // Without a bundle the optional stays empty, which is distinct from Builtin, whose value is 0.
    EXPECT_FALSE(plain.IconBundle().has_value());
    EXPECT_EQ(plain.Priority(), 5);

    const DynamicManagementGlobalObjectAttribute bundled("Data/Items", EditorIconsBundle::Custom, "cn_sword", -1);
    // Comparing the optional with a plain value holds only when it is set, so this checks presence
    // and value together.
    EXPECT_EQ(bundled.IconBundle(), EditorIconsBundle::Custom);
    EXPECT_EQ(bundled.IconName(), "cn_sword");

    const DynamicManagementGlobalObjectAttribute fontIcon(
        "Data/Items", Vesk::External::InspectorExtensions::FontAwesomeIcon{"Gem"}, 2);
    EXPECT_EQ(fontIcon.IconBundle(), EditorIconsBundle::FontAwesome);
    // Pins the enumerator's number as well as its name, so reordering the enumeration would fail
    // here.
    EXPECT_EQ(static_cast<int>(*fontIcon.IconBundle()), 2);
    EXPECT_EQ(fontIcon.IconName(), "Gem");

    // The default constructor leaves no condition at all, while the text constructor stores the
    // condition's name without evaluating it.
    EXPECT_FALSE(Vesk::Core::Addressables::ShowOpenInManagementAttribute().ShowIf().has_value());
    EXPECT_EQ(Vesk::Core::Addressables::ShowOpenInManagementAttribute("IsEditable").ShowIf(), "IsEditable");
}

} // namespace
