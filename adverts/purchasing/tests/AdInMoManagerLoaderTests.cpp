/*
 * Runs the loader against a scripted SDK and a scripted purchasing service inside a test game. The
 * tests follow the load through its frames, then act as the SDK by pausing, resuming and asking
 * for purchases, and check what the sound service, the purchasing service and the SDK receive. The
 * purchasing service is registered late on purpose, to show that the purchase callback waits for
 * it.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "adverts/core/SingleAdsManager.h"
#include "adverts/purchasing/AdInMoManagerLoader.h"
#include "adverts/purchasing/AdvertsPurchasingModule.h"
#include "adverts/purchasing/tests/ScriptedPurchasingManager.h"
#include "core/testing/GameTestSupport.h"
#include "core/version/GameVersion.h"
#include "platform/reflection/RebootRegistry.h"
#include "platform/reflection/TypeRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/testing/LogCapture.h"
#include "platform/testing/ScriptedAdInMoManager.h"

namespace Vesk::Adverts::AdInMoAds::LoaderTests
{
namespace
{
using Engine::Purchasing::PurchaseFailureReason;
using Purchasing::Testing::ScriptedPurchasingManager;
using Strings = std::vector<std::string>;
using Vesk::Core::GlobalManager::AGame;

/// An advert service that only records its sound switches.
class SoundRecordingAdsManager final : public SingleAdsManager
{
public:
    Strings Sound;
    void MuteSoundsAndMusic() override { Sound.push_back("mute"); }
    void UnmuteSoundsAndMusic() override { Sound.push_back("unmute"); }
};

class AdInMoManagerLoaderTest : public GameTests::GameFixture
{
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        Purchasing::RegisterAdvertsPurchasingModule(types, reboots);
        game = CreateGame();
        game->SetGameVersion(Engine::MakeObject<Core::Versions::GameVersion>(Core::Versions::Version(1, 4, 7)));
        loader = Engine::GameObject::Create("AdInMo")->AddComponent<AdInMoManagerLoader>();
        loader->m_AdInMoPrefab = Engine::Prefab::FromBuilder("AdInMo SDK", [this] {
            auto root = Engine::GameObject::Create("AdInMo SDK");
            // The builder reads `readyAfterFrames` when a loader instantiates the prefab and not
            // during SetUp, so a test must set the value before it starts the load.
            root->AddComponent<Engine::ScriptedAdInMoManager>()->ReadyAfterFrames = readyAfterFrames;
            return root;
        });
    }

    /// Starts the load and runs until the SDK is ready.
    Engine::Task<> StartLoad()
    {
        auto load = loader->Load(nullptr);
        // The extra frames cover the one the load waits before its first check of the SDK, and one
        // to spare.
        Step(readyAfterFrames + 2);
        return load;
    }

    Engine::ScriptedAdInMoManager& Sdk() const
    {
        // Dereferenced without a check, so a load must have created the manager first.
        return *std::dynamic_pointer_cast<Engine::ScriptedAdInMoManager>(loader->Manager());
    }

    bool Registered() const
    {
        Engine::Ptr<AdInMoManagerLoader> service;
        // Compares the object as well, so another loader registered as the service does not count.
        return AGame::TryGetService(service) && service == loader;
    }

    Engine::TypeRegistry types;
    Engine::RebootRegistry reboots;
    Engine::Ptr<GameTests::TestGame> game;
    Engine::Ptr<AdInMoManagerLoader> loader;
    int readyAfterFrames = 0;
    Engine::LogCapture capture;
};

TEST_F(AdInMoManagerLoaderTest, TheSdkGetsTheGameVersionWithAThreeDigitPatch)
{
    struct Case
    {
        Core::Versions::Version version;
        std::string expected;
    };
    // A patch of one digit is padded, 7 to "007" and 5 to "005", while 123 already fills the three
    // places. Major and minor numbers stay unpadded.
    for (const Case& c :
         {Case{Core::Versions::Version(1, 4, 7), "1.4.007"}, Case{Core::Versions::Version(2, 10, 123), "2.10.123"},
          Case{Core::Versions::Version(3, 0, 5), "3.0.005"}})
    {
        game->SetGameVersion(Engine::MakeObject<Core::Versions::GameVersion>(c.version));
        auto other = Engine::GameObject::Create("AdInMo " + c.expected)->AddComponent<AdInMoManagerLoader>();
        other->m_AdInMoPrefab = loader->m_AdInMoPrefab;
        auto load = other->Load(nullptr);
        Step(2);
        ASSERT_TRUE(load.IsCompletedSuccessfully());
        EXPECT_EQ(other->Manager()->AppVersion(), c.expected);
        EXPECT_EQ(other->Manager()->transform()->parent(), other->transform()) << "the SDK lives under the loader";
    }
}

TEST_F(AdInMoManagerLoaderTest, TheServiceRegistersOnceTheSdkIsReadyAndALongWaitIsReportedOnce)
{
    readyAfterFrames = 5;
    auto load = loader->Load(nullptr);
    // After 4 frames an SDK that needs 5 cannot be ready; 3 more make 7, the same 5 + 2 that
    // StartLoad uses.
    Step(4);
    EXPECT_FALSE(load.IsCompleted());
    EXPECT_FALSE(Registered());
    Step(3);
    EXPECT_TRUE(load.IsCompletedSuccessfully());
    EXPECT_TRUE(Registered());
    EXPECT_TRUE(capture.Errors().empty());

    // With -1 the scripted SDK never becomes ready. The prefab is shared with the first loader,
    // whose own copy is already made and is not affected.
    readyAfterFrames = -1;
    auto never = Engine::GameObject::Create("AdInMo never")->AddComponent<AdInMoManagerLoader>();
    never->m_AdInMoPrefab = loader->m_AdInMoPrefab;
    auto waiting = never->Load(nullptr);
    // Enough frames for 20 seconds, twice the limit, so a warning repeated on later frames would
    // show up as extra errors.
    Step(static_cast<int>(2 * AdInMoManagerLoader::ReadyWarningSeconds / kFrameDelta));
    EXPECT_FALSE(waiting.IsCompleted()) << "the load keeps waiting";
    EXPECT_EQ(capture.Errors(),
              Strings{"[AdInMoManagerLoader] The AdInMo SDK is not ready after 10 seconds; the load keeps waiting"});
}

TEST_F(AdInMoManagerLoaderTest, PauseAndResumeSwitchTheAdvertServicesSound)
{
    auto load = StartLoad();
    // No advert service exists yet, so this pause must have no effect and must not be replayed to
    // the one registered below.
    Sdk().PauseGame();
    auto ads = Engine::GameObject::Create("Ads")->AddComponent<SoundRecordingAdsManager>();
    ASSERT_TRUE(ads->Load(nullptr).IsCompletedSuccessfully());
    Sdk().PauseGame();
    Sdk().ResumeGame();
    EXPECT_EQ(ads->Sound, (Strings{"mute", "unmute"})) << "nothing before the service was registered";
}

TEST_F(AdInMoManagerLoaderTest, OnlyTheLatestPurchaseRequestIsReportedWithItsResult)
{
    auto load = StartLoad();
    EXPECT_FALSE(Sdk().HasInAppPurchaseCallback()) << "armed once the purchasing service exists";
    auto purchasing = Engine::MakeObject<ScriptedPurchasingManager>();
    AGame::RegisterService<Vesk::Purchasing::IPurchasingManager>(purchasing);
    ASSERT_TRUE(Sdk().HasInAppPurchaseCallback());

    Sdk().RequestPurchase("a");
    // The second request takes the place of the first as the one to report, although both
    // purchases are started.
    Sdk().RequestPurchase("b");
    EXPECT_EQ(purchasing->Initiated, (Strings{"a", "b"}));
    auto& results = purchasing->OnPurchaseResultEvent();
    results.Dispatch(ScriptedPurchasingManager::MakeProduct("a", "USD", 199, "t-a"), true, true,
                     PurchaseFailureReason::Unknown);
    EXPECT_TRUE(Sdk().Reports.empty()) << "A's result is not the one asked for last";
    results.Dispatch(ScriptedPurchasingManager::MakeProduct("b", "USD", 299, "t-b"), true, true,
                     PurchaseFailureReason::Unknown);
    // The same product again under another transaction, "t-b2"; the report list below must still
    // hold just "t-b".
    results.Dispatch(ScriptedPurchasingManager::MakeProduct("b", "USD", 299, "t-b2"), true, true,
                     PurchaseFailureReason::Unknown);
    EXPECT_EQ(Sdk().Reports, Strings{"success b USD 2.99 t-b"}) << "unsubscribed after the first matching result";

    Sdk().RequestPurchase("c");
    // A failure reports the name of the reason where a success reports the transaction, and the
    // amount 450 arrives as 4.5.
    results.Dispatch(ScriptedPurchasingManager::MakeProduct("c", "EUR", 450), false, false,
                     PurchaseFailureReason::UserCancelled);
    EXPECT_EQ(Sdk().Reports.back(), "failure c EUR 4.5 UserCancelled");
    // The loader adds its listener with a weak binding and removes it with a plain one, so an
    // empty list also proves that the two compare as equal.
    EXPECT_FALSE(results.HasListeners());
}

} // namespace
} // namespace Vesk::Adverts::AdInMoAds::LoaderTests
