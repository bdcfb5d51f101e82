#include <gtest/gtest.h>

#include "liveops/purchasing/BattlePassTrackController.h"
#include "liveops/purchasing/LiveopsPurchasingModule.h"
#include "liveops/testing/BattlePassTestSupport.h"
#include "platform/reflection/RebootRegistry.h"
#include "purchasing/offers/OfferDefinitionsTranslator.h"

namespace BattlePassTrackControllerTests
{

using namespace Vesk::Seasonality;
using namespace Vesk::Seasonality::Testing;
using Engine::LogLevel;

class TrackToggle final : public Vesk::StateControls::Toggle::AToggleableBehaviour
{
protected:
    void UpdateState(bool immediate) override { static_cast<void>(immediate); }
};

class BattlePassTrackControllerTest : public BattlePassFixture
{
protected:
    void SetUp() override
    {
        BattlePassFixture::SetUp();
        Vesk::LiveOps::Purchasing::RegisterLiveopsPurchasingModule(Engine::TypeRegistry::Global(),
                                                                   Engine::RebootRegistry::Global());
        auto shop = Engine::MakeObject<Vesk::UniversalOffers::Definitions::InvalidatedOfferDefinitionProvider>();
        shop->SetSaveID("premium_offer");
        premium->SetOffer(shop);
        controller = Engine::GameObject::Create("Track")->AddComponent<BattlePassTrackController>();
        unlocked = Engine::GameObject::Create("Unlocked")->AddComponent<TrackToggle>();
        available = Engine::GameObject::Create("Available")->AddComponent<TrackToggle>();
        available->SetState(true);
        controller->SetToggles(unlocked, available);
    }

    Engine::Ptr<BattlePassTrackController> controller;
    Engine::Ptr<TrackToggle> unlocked;
    Engine::Ptr<TrackToggle> available;
};

TEST_F(BattlePassTrackControllerTest, ItFollowsItsTracksUnlockAndShowsWhetherTheTracksOfferIsThere)
{
    const auto pass = StartSeason({PassTemplate()});
    ASSERT_NE(pass, nullptr);
    controller->SetModuleID(pass, 1);
    EXPECT_EQ(controller->TrackDefinition(), premium);
    EXPECT_FALSE(unlocked->State());
    EXPECT_FALSE(available->State()) << "the provider has no current offer";

    ASSERT_TRUE(pass->TryUnlockTrack(premium));
    EXPECT_TRUE(unlocked->State());
}

TEST_F(BattlePassTrackControllerTest, APassWhoseSeasonIsOverIsNotFollowed)
{
    const auto pass = StartSeason({PassTemplate()});
    ASSERT_NE(pass, nullptr);
    MoveClockTo(Utc(2024, 1, 12));
    controller->SetModuleID(pass, 1);
    EXPECT_TRUE(WasLogged(LogLevel::Error, "Could not get Battle Pass Module"));
    EXPECT_EQ(controller->Module(), nullptr);
    pass->TryUnlockTrack(premium);
    EXPECT_FALSE(unlocked->State());
}

} // namespace BattlePassTrackControllerTests
