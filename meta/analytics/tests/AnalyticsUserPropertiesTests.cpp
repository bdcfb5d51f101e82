/*
 * Checks the user properties that the analytics manager sends for the player's progress and coins.
 * The fixture adds an advert service, a recording sink and the manager to the sample game's worlds
 * and currencies, and the test changes those and compares the properties as "name=value" text. The
 * recording is cleared between steps, so each comparison covers one change.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "adverts/core/MultiSourceAdsManager.h"
#include "gameplay/currencies/CurrencyManager.h"
#include "gameplay/currencies/CurrencyGlobalData.h"
#include "gameplay/testing/LevelFlowTestSupport.h"
#include "gameplay/worlds/WorldManager.h"
#include "integrations/testing/AnalyticsTestSupport.h"
#include "meta/analytics/AnalyticsManager.h"
#include "platform/scene/GameObject.h"

namespace Cogfront::AnalyticsUserPropertiesTests
{
namespace
{

using Vesk::Analytics::Testing::RecordingAnalyticsSink;
using Strings = std::vector<std::string>;

// The sample game's currencies and worlds with the advert service and the game's analytics manager over them.
class AnalyticsUserPropertiesTest : public Testing::LevelFlowFixture
{
protected:
    void SetUp() override
    {
        LevelFlowFixture::SetUp();
        ads = Engine::GameObject::Create("Ads")->AddComponent<Vesk::Adverts::MultiSourceAdsManager>();
        ASSERT_TRUE(ads->Load(nullptr).IsCompletedSuccessfully());
        sink = Engine::GameObject::Create("Sink")->AddComponent<RecordingAnalyticsSink>();
        manager =
            Engine::GameObject::Create("Analytics")->AddComponent<Entities::Analytics::Scripts::AnalyticsManager>();
        // Set before Load, because the load itself already sends properties that the test checks.
        manager->SetImplementation(sink);
        ASSERT_TRUE(manager->Load(nullptr).IsCompletedSuccessfully());
    }

    Strings Properties() const
    {
        Strings properties;
        for (const auto& property : sink->UserProperties)
            properties.push_back(property.Name + "=" + property.Value);
        return properties;
    }

    Engine::Ptr<Vesk::Adverts::MultiSourceAdsManager> ads;
    Engine::Ptr<RecordingAnalyticsSink> sink;
    Engine::Ptr<Entities::Analytics::Scripts::AnalyticsManager> manager;
};

TEST_F(AnalyticsUserPropertiesTest, TheWorldIsReportedAtLoadAndOnEachChangeAndTheCoinsOnEachChange)
{
    const Strings atLoad = Properties();
    ASSERT_EQ(atLoad.size(), 2u);
    EXPECT_EQ(atLoad[0], "max_world=1");
    // Only the name is checked here; the value is left to the sample game's state.
    EXPECT_EQ(atLoad[1].rfind("max_mission=", 0), 0u);

    sink->UserProperties.clear();
    // Completing the world at index 0 opens the second one, reported as max_world=2, and the
    // mission starts again at 1.
    worlds->SetHighestWorldIndexCompleted(0);
    EXPECT_EQ(Properties(), (Strings{"max_world=2", "max_mission=1"}));

    sink->UserProperties.clear();
    const auto pocket = currencies->GetCurrencyPocket<int32_t>(CurrencyGlobalData::SoftCurrency());
    ASSERT_TRUE(pocket);
    // The expected value is worked out from the present balance: a pocket holding 100 would be
    // reported as inv_coins=125.
    const int32_t before = pocket->Value();
    pocket->Add(25);
    EXPECT_EQ(Properties(), (Strings{"inv_coins=" + std::to_string(before + 25)}));
}

} // namespace
} // namespace Cogfront::AnalyticsUserPropertiesTests
