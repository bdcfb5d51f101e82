/*
 * Drives the track view through a real pass started by the fixture and checks what reaches the
 * toggles and the unlock window. Two tests use the shared controller from SetUp, which has toggles
 * but no button; the window test builds its own, because there the order of wiring and activation
 * matters.
 */
#include <gtest/gtest.h>

#include "liveops/purchasing/BattlePassTrackController.h"
#include "liveops/purchasing/LiveopsPurchasingModule.h"
#include "liveops/testing/BattlePassTestSupport.h"
#include "liveops/testing/ViewTestDoubles.h"
#include "platform/reflection/RebootRegistry.h"
#include "liveops/seasons/views/BattlePassWindowContexts.h"
#include "purchasing/offers/OfferDefinitionsTranslator.h"
#include "view/windows/WindowController.h"
#include "view/windows/WindowDetail.h"
#include "view/windows/WindowManager.h"

namespace BattlePassTrackControllerTests
{

using namespace Vesk::Seasonality;
using namespace Vesk::Seasonality::Testing;
using Engine::LogLevel;

/// The game's unlock window: keeps what it was opened with.
class UnlockWindow final : public Vesk::View::WindowController<Views::BattlePassTrackContext>
{
};

// Gives each test a premium track with an offer provider and a controller whose two toggles can be
// read back.
class BattlePassTrackControllerTest : public BattlePassFixture
{
protected:
    void SetUp() override
    {
        BattlePassFixture::SetUp();
        // Runs for each test against the global registries, which works because the registration
        // skips a module it finds there.
        Vesk::LiveOps::Purchasing::RegisterLiveopsPurchasingModule(Engine::TypeRegistry::Global(),
                                                                   Engine::RebootRegistry::Global());
        auto shop = Engine::MakeObject<Vesk::UniversalOffers::Definitions::InvalidatedOfferDefinitionProvider>();
        shop->SetSaveID("premium_offer");
        // Set on the track definition before any test starts its season, so the running pass
        // already has the provider.
        premium->SetOffer(shop);
        controller = Engine::GameObject::Create("Track")->AddComponent<BattlePassTrackController>();
        unlocked = Engine::GameObject::Create("Unlocked")->AddComponent<PlainToggle>();
        available = Engine::GameObject::Create("Available")->AddComponent<PlainToggle>();
        // Starts as true so that a later false proves that the controller wrote it; a toggle left
        // alone would stay true.
        available->SetState(true);
        controller->SetToggles(unlocked, available);
    }

    Engine::Ptr<BattlePassTrackController> controller;
    Engine::Ptr<PlainToggle> unlocked;
    Engine::Ptr<PlainToggle> available;
};

TEST_F(BattlePassTrackControllerTest, ItFollowsItsTracksUnlockAndShowsWhetherTheTracksOfferIsThere)
{
    const auto pass = StartSeason({PassTemplate()});
    ASSERT_NE(pass, nullptr);
    // Index 1 is the premium track of the template, as the next check confirms.
    controller->SetModuleID(pass, 1);
    EXPECT_EQ(controller->TrackDefinition(), premium);
    EXPECT_FALSE(unlocked->State());
    EXPECT_FALSE(available->State()) << "the provider has no current offer";

    // SetModuleID is not called again: the toggle has to change because the controller listens to
    // the pass.
    ASSERT_TRUE(pass->TryUnlockTrack(premium));
    EXPECT_TRUE(unlocked->State());
}

TEST_F(BattlePassTrackControllerTest, APassWhoseSeasonIsOverIsNotFollowed)
{
    const auto pass = StartSeason({PassTemplate()});
    ASSERT_NE(pass, nullptr);
    // The test still holds a pointer to the pass, but with its season over there is no active pass
    // to find for its identifier.
    MoveClockTo(Utc(2024, 1, 12));
    controller->SetModuleID(pass, 1);
    EXPECT_TRUE(WasLogged(LogLevel::Error, "Could not get Battle Pass Module"));
    EXPECT_EQ(controller->Module(), nullptr);
    // The result is ignored on purpose: whether or not the unlock succeeds, the controller must
    // not react to it.
    pass->TryUnlockTrack(premium);
    EXPECT_FALSE(unlocked->State());
}

TEST_F(BattlePassTrackControllerTest, TheUnlockButtonOpensTheUnlockWindowWithThePassAndItsTrack)
{
    const auto windows = Engine::GameObject::Create("Windows")->AddComponent<Vesk::View::WindowManager>();
    // Loading has to be complete on return, since the test goes on without waiting.
    ASSERT_TRUE(windows->Load(nullptr).IsCompletedSuccessfully());
    auto window = Engine::MakeObject<Vesk::View::WindowDefinition>();
    window->SetUniqueID("Unlock");
    // The prefab is built in code: the filler puts an UnlockWindow on the root, which the
    // GetComponent below finds again.
    window->SetPrefab(Engine::Prefab::FromFiller(
        "Unlock", [](const Engine::Ptr<Engine::GameObject>& windowRoot) { windowRoot->AddComponent<UnlockWindow>(); }));
    const auto holder = Engine::GameObject::Create("Premium track");
    // Kept inactive until the button and the window are set, so the component wakes up with both
    // in place.
    holder->SetActive(false);
    const auto track = holder->AddComponent<BattlePassTrackController>();
    const auto button = Engine::GameObject::Create("Unlock button")->AddComponent<Engine::Button>();
    track->SetOpenUnlockWindowButton(button);
    track->SetUnlockWindow(window);
    holder->SetActive(true);

    // Without a pass there is nothing to hand to the window, so this press must open none.
    button->Press();
    EXPECT_TRUE(windows->OpenWindows().empty()) << "no pass yet";
    const auto pass = StartSeason({PassTemplate()});
    ASSERT_NE(pass, nullptr);
    track->SetModuleID(pass, 1);
    button->Press();
    ASSERT_EQ(windows->OpenWindows().size(), 1u);
    const auto opened = windows->OpenWindows().back()->Instance()->GetComponent<UnlockWindow>();
    ASSERT_NE(opened, nullptr);
    // The window gets the running pass and the track definition itself, compared here by pointer.
    EXPECT_EQ(opened->Context().Module, pass);
    EXPECT_EQ(opened->Context().TackDefinition, premium);
}

} // namespace BattlePassTrackControllerTests
