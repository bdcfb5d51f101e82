/*
 * Checks that a loaded MultiSourceAdsManager is found as the game's IAds service and plays a
 * rewarded video from its one scripted source.
 */
#include <gtest/gtest.h>

#include "adverts/core/MultiSourceAdsManager.h"
#include "adverts/testing/ScriptedAdverts.h"
#include "core/testing/GameTestSupport.h"

namespace Vesk::Adverts::ManagerTests
{
namespace
{
using namespace Vesk::Adverts::Testing;

class AdsManagerTest : public GameTests::GameFixture
{
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        CreateGame();
        // The journal is reached through a function and outlives the fixture's members, so entries
        // from an earlier test would break the exact comparison in Builds.
        ScriptedJournal().clear();
        first = MakeScriptedSource<ScriptedRewardedVideo>("First");
        manager = Engine::GameObject::Create("Ads")->AddComponent<MultiSourceAdsManager>();
        manager->m_Adverts = {first};
        ASSERT_TRUE(manager->Load(nullptr).IsCompletedSuccessfully());
    }

    Engine::Ptr<ScriptedAdverts> first;
    Engine::Ptr<MultiSourceAdsManager> manager;
};

TEST_F(AdsManagerTest, Builds)
{
    EXPECT_EQ(GameTests::AGame::Service<IAds>(), std::static_pointer_cast<IAds>(manager));
    EXPECT_TRUE(manager->ShowRewardedVideoIfReady("loc"));
    // The whole journal is compared: a second load, an extra show or another order fails.
    EXPECT_EQ(ScriptedJournal(), (std::vector<std::string>{"First loads", "First shows loc"}));
}

} // namespace
} // namespace Vesk::Adverts::ManagerTests
