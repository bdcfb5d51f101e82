/*
 * Checks that loading ViewExtensions subscribes the navigation screens' unlock requirements and
 * that destroying its object unsubscribes them again. The fixture places a screen definitions
 * provider in global data, and the test loads a ViewExtensions component that has to reach the
 * navigation screen through it. The outcome is read from a requirement stub whose counter follows
 * its listener calls.
 */
#include <memory>

#include <gtest/gtest.h>

#include "core/globalmanager/AGame.h"
#include "core/testing/GameTestSupport.h"
#include "data/globaldata/GlobalData.h"
#include "data/globaldata/GlobalDataRecord.h"
#include "data/saving/AJsonDataStorage.h"
#include "data/testing/ContentFixture.h"
#include "data/testing/SaveTestSupport.h"
#include "gameplay/navigation/NavigationScreenDefinition.h"
#include "meta/MetaModule.h"
#include "meta/navigation/ViewExtensions.h"
#include "platform/reflection/TypeRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Lifetime.h"
#include "progression/unlockables/ARequirement.h"
#include "view/screens/ScreenDefinitionsProvider.h"

namespace Cogfront::ViewExtensionsScreensTests
{
namespace
{

using Vesk::Core::GlobalManager::AGame;

// Open, and counts who listens to it.
class CountedRequirement final : public Vesk::Unlockables::ARequirement
{
public:
    bool Evaluate() override { return true; }
    void RegisterListeners() override { ++listening; }
    void UnregisterListeners() override { --listening; }
    // A balance rather than a call total: 1 after one registration, 0 after the matching removal,
    // 2 if the screen were subscribed twice and -1 if a removal ran without a registration.
    int listening = 0;
};

// The screens provider in global data, holding a plain screen and a navigation screen behind a requirement.
class ViewExtensionsScreensTest : public Vesk::Data::Testing::ContentFixture
{
protected:
    void SetUp() override
    {
        ContentFixture::SetUp();
        AGame::ResetStaticState();
        RegisterMetaModule(Engine::TypeRegistry::Global(), reboots);
        Vesk::Saving::AJsonDataStorage::SetGlobalDataSource(
            std::make_shared<Vesk::Saving::Testing::LoadedGlobalData>());
        Write("GlobalData.json", R"({"$type": "Vesk.Data.GlobalData", "_RegisteredScriptableObjects": [{"_Type": )"
                                 R"({"_ClassRef": ")" +
                                     ClassRef(typeid(Vesk::View::ScreenDefinitionsProvider)) +
                                     R"("}, "_BaseTypes": [], "_AssetReference": ""}]})");
        // The JSON must be written before this call, because the override below is set on the
        // first record of the loaded global data.
        database->LoadAll();
        const auto provider = Engine::MakeObject<Vesk::View::ScreenDefinitionsProvider>();
        talents->m_UnlockRequirement = requirement;
        // The plain definition shares the list, so the code under test also meets a screen that is
        // not a navigation screen.
        provider->SetDefinitions({Engine::MakeObject<Vesk::View::ScreenDefinition>(), talents});
        Vesk::Data::GlobalData::Instance()->RegisteredScriptableObjects().front()->SetRuntimeOverride(provider);
        game = Engine::GameObject::Create("Game")->AddComponent<GameTests::TestGame>();
    }

    void TearDown() override
    {
        game.reset();
        ContentFixture::TearDown();
        AGame::ResetStaticState();
    }

    Engine::Ptr<CountedRequirement> requirement = Engine::MakeObject<CountedRequirement>();
    Engine::Ptr<NavigationScreenDefinition> talents = Engine::MakeObject<NavigationScreenDefinition>();
    Engine::Ptr<GameTests::TestGame> game;
};

TEST_F(ViewExtensionsScreensTest, TheNavigationScreensFollowTheirLocksWhileTheFrameLives)
{
    const auto extensions =
        Engine::GameObject::Create("Frame")->AddComponent<Entities::View::Window::Scripts::ViewExtensions>();
    // Nothing is awaited here: the load has to be finished when the call returns, since the
    // counter is read straight after it.
    ASSERT_TRUE(extensions->Load(nullptr).IsCompletedSuccessfully());
    EXPECT_EQ(requirement->listening, 1);
    EXPECT_TRUE(talents->UnlockState());
    Engine::Destroy(extensions->gameObject());
    // The step lets the destruction take effect before the counter is read. The fixture still
    // holds the requirement, so it outlives the frame.
    Step();
    EXPECT_EQ(requirement->listening, 0);
}

} // namespace
} // namespace Cogfront::ViewExtensionsScreensTests
