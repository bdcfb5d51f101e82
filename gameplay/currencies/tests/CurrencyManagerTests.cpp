/*
 * Starts the currency manager on an empty save and checks when its file `_CRC` first appears: not
 * while the global wallet is still null, but one step after it exists. The load finishes first,
 * then frames are stepped until the wallet is there.
 */
#include <gtest/gtest.h>

#include "currency/model/CurrencyDefinitionInt.h"
#include "currency/testing/CurrencyTestSupport.h"
#include "data/saving/ADataStorage.h"
#include "data/testing/DataContainerTestSupport.h"
#include "data/testing/SaveTestSupport.h"
#include "gameplay/GameplayModule.h"
#include "gameplay/currencies/CurrencyManager.h"
#include "platform/reflection/RebootRegistry.h"
#include "platform/reflection/TypeRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Lifetime.h"

namespace Cogfront::CurrencyManagerTests
{
namespace
{

using Vesk::CurrencySystem::CurrencyDefinitionInt;

class GameCurrencyManagerTest : public Vesk::Saving::Testing::DataContainerFixture
{
protected:
    void SetUp() override
    {
        DataContainerFixture::SetUp();
        RegisterGameplayModule(Engine::TypeRegistry::Global(), reboots);
    }

    void TearDown() override
    {
        // The manager goes first, while the save set-up of the base fixture still stands.
        if (Engine::IsAlive(managerObject))
            Engine::DestroyImmediate(managerObject);
        DataContainerFixture::TearDown();
    }

    Engine::RebootRegistry reboots;
    Engine::Ptr<Engine::GameObject> managerObject;
};

TEST_F(GameCurrencyManagerTest, AFirstStartWritesTheCurrencyFileOnceTheGlobalWalletExists)
{
    managerObject = Engine::GameObject::Create("Currencies");
    const auto manager = managerObject->AddComponent<CurrencyManager>();
    manager->m_CurrencyDefinitions = {CurrencyTesting::MakeCurrency<CurrencyDefinitionInt>("soft", 30)};
    manager->m_UseAsyncLoad = true;
    ASSERT_TRUE(manager->Load(nullptr).IsCompletedSuccessfully());
    // The wallet may take several frames to appear; after 100 the loop gives up and the assertion
    // below it fails.
    for (int frame = 0; frame < 100 && manager->GlobalWallet() == nullptr; ++frame)
    {
        EXPECT_FALSE(Vesk::Saving::ADataStorage::Exists("_CRC")) << "no wallet yet, frame " << frame;
        // Waiting for the background work before each step keeps the number of frames from
        // depending on how fast another thread runs.
        manager->CurrencyDS()->WaitForBackgroundWork(Vesk::Saving::Testing::BACKGROUND_TIMEOUT);
        Step(1);
    }
    ASSERT_NE(manager->GlobalWallet(), nullptr);
    // The file is only expected after one further step, not in the very frame that brought the
    // wallet.
    Step(1);
    EXPECT_TRUE(Vesk::Saving::ADataStorage::Exists("_CRC"));
}

} // namespace
} // namespace Cogfront::CurrencyManagerTests
