/*
 * Tests the offer wall from a reported reward to the closed claim window, along with the button's
 * states and the message task. The window manager and advert service are the real classes, while
 * the claimer, the advert source and the wall's confirmation are doubles that record calls or give
 * scripted answers. The fixture wires these together, and the tests then steer them through flags
 * such as Claims, Confirms and Starts.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "adverts/core/MultiSourceAdsManager.h"
#include "adverts/testing/ScriptedAdverts.h"
#include "core/globalmanager/AGame.h"
#include "currency/model/CurrencyAmount.h"
#include "currency/model/CurrencyDefinitionInt.h"
#include "currency/testing/CurrencyTestSupport.h"
#include "data/testing/DataContainerTestSupport.h"
#include "meta/offerwall/OfferWallClaimContext.h"
#include "meta/offerwall/OfferWallClaimWindowController.h"
#include "meta/offerwall/OfferWallDisplay.h"
#include "meta/offerwall/OfferWallManager.h"
#include "meta/offerwall/ShowOfferWallMessageTask.h"
#include "platform/assets/Prefab.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "rewards/claiming/IGlobalRewardClaimer.h"
#include "rewards/core/ClaimResultContext.h"
#include "rewards/currency/CurrencyRewardsExtensionMethods.h"
#include "view/views/ViewIdentifier.h"
#include "view/windows/WindowDefinition.h"
#include "view/windows/WindowManager.h"

namespace Cogfront::OfferWallTests
{
namespace
{

using namespace Entities::OfferWall;
using Vesk::Adverts::Testing::ScriptedJournal;
using Vesk::Adverts::Testing::ScriptedOfferWall;
using Vesk::Core::GlobalManager::AGame;
using Vesk::Rewards::Interface::IRewardInstance;
using Strings = std::vector<std::string>;

// Records what it is asked as text; the silent claim answers `Claims`.
class RecordingClaimer final : public Engine::Object, public Vesk::Rewards::Interface::IGlobalRewardClaimer
{
public:
    bool CanBeFullyClaimed(const Engine::Ptr<IRewardInstance>&) override { return true; }
    // Leaves no journal entry, as ClaimReward uses only the silent claim.
    bool TryClaim(const Engine::Ptr<IRewardInstance>&, const Engine::Ptr<Vesk::Rewards::Interface::IClaimMetaData>&,
                  bool) override
    {
        return false;
    }
    bool TryClaimSilently(const Engine::Ptr<IRewardInstance>&, Engine::Ptr<Vesk::Rewards::ClaimResultContext>& context,
                          bool requireClaimAll) override
    {
        // The suffix " whole" proves that the caller required the entire reward to be claimed.
        Journal.push_back(std::string("silent claim") + (requireClaimAll ? " whole" : ""));
        // A refused claim hands back a null context, an accepted one a fresh object that the
        // fly-in entry can later detect.
        context = Claims ? Engine::MakeObject<Vesk::Rewards::ClaimResultContext>() : nullptr;
        return Claims;
    }
    void PerformVisualClaim(const Engine::Ptr<Vesk::Rewards::ClaimResultContext>& context,
                            const Vesk::Rewards::VisualSourcePosition& source) override
    {
        // Each suffix appears only if its condition holds, so one string comparison checks both
        // the context and the source transform.
        Journal.push_back(std::string("fly-in") + (context ? " of the claim" : "") +
                          (source.m_SourceTransform == FromTransform ? " from the button" : ""));
    }
    void OpenClaimWindow(const Engine::Ptr<Vesk::Rewards::Interface::IClaimWindowContext>&) override {}

    bool Claims = true;
    Strings Journal;
    Engine::Ptr<Engine::Transform> FromTransform;
};

// The wall's confirmations are recorded and answered by the test.
class ScriptedWallManager final : public OfferWallManager
{
public:
    bool ConfirmRewardsAsClaimed(const RewardPtr&, const std::string& customWalletID) override
    {
        // Recorded even when the answer is false, so Confirmed lists attempts rather than
        // successes.
        Confirmed.push_back(customWalletID);
        return Confirms;
    }
    bool Confirms = true;
    Strings Confirmed;
};

// A save folder with the window service, a recording claimer, the advert service over a scripted offer wall, the
// claim window built with its claim button, and the game's offer wall following a view.
class OfferWallTest : public Vesk::Saving::Testing::DataContainerFixture
{
protected:
    void SetUp() override
    {
        DataContainerFixture::SetUp();
        // The journal is reached through a free function and outlives a single fixture, so entries
        // left by another test would upset the counts.
        ScriptedJournal().clear();
        windows = Engine::GameObject::Create("Windows")->AddComponent<Vesk::View::WindowManager>();
        ASSERT_TRUE(windows->Load(nullptr).IsCompletedSuccessfully());
        // Registered before any reward is claimed, since ClaimReward looks the claimer up at each
        // call.
        AGame::RegisterService<Vesk::Rewards::Interface::IGlobalRewardClaimer>(claimer);
        ads = Engine::GameObject::Create("Ads")->AddComponent<Vesk::Adverts::MultiSourceAdsManager>();
        // A single source named "Net"; the name begins its journal entries, as in "Net asked for
        // currency".
        ads->m_Adverts = {Vesk::Adverts::Testing::MakeScriptedSource<ScriptedOfferWall>("Net")};
        ASSERT_TRUE(ads->Load(nullptr).IsCompletedSuccessfully());
        window = Engine::MakeObject<Vesk::View::WindowDefinition>();
        window->SetUniqueID("OfferWallClaim");
        // The builder lambda runs when the window is instantiated, so claimButton and
        // FromTransform refer to the built window and are null before that.
        window->SetPrefab(Engine::Prefab::FromBuilder("OfferWallClaim", [this] {
            auto windowRoot = Engine::GameObject::Create("OfferWallClaim");
            // Kept inactive until m_ClaimButton is set, because Awake subscribes to the click only
            // if the button is already there.
            windowRoot->SetActive(false);
            claimButton = Engine::GameObject::Create("Claim", windowRoot->transform())->AddComponent<Engine::Button>();
            claimer->FromTransform = claimButton->transform();
            windowRoot->AddComponent<OfferWallClaimWindowController>()->m_ClaimButton = claimButton;
            windowRoot->SetActive(true);
            return windowRoot;
        }));
        view = Engine::MakeObject<Vesk::View::ViewIdentifier>();
        auto object = Engine::GameObject::Create("OfferWall");
        // The same order as for the window: the view must be assigned before Awake runs, or the
        // manager would never follow its visibility.
        object->SetActive(false);
        wall = object->AddComponent<ScriptedWallManager>();
        wall->m_ClaimWindow = window;
        wall->m_ViewIdentifier = view;
        object->SetActive(true);
        Step();
    }
    void TearDown() override
    {
        ScriptedJournal().clear();
        DataContainerFixture::TearDown();
    }

    // Builds a reward of one currency, so the summed amount in ClaimReward equals the amount given
    // here.
    Engine::Ptr<IRewardInstance> Coins(int32_t amount) const
    {
        return Vesk::Rewards::CurrencyRewards::CurrencyRewardsExtensionMethods::ToRewardInstance(
            Vesk::CurrencySystem::CurrencyAmount<int32_t>(coins, amount));
    }

    Engine::Ptr<Vesk::CurrencySystem::CurrencyDefinitionInt> coins =
        CurrencyTesting::MakeCurrency<Vesk::CurrencySystem::CurrencyDefinitionInt>("Coins");
    Engine::Ptr<RecordingClaimer> claimer = Engine::MakeObject<RecordingClaimer>();
    Engine::Ptr<Vesk::View::WindowManager> windows;
    Engine::Ptr<Vesk::Adverts::MultiSourceAdsManager> ads;
    Engine::Ptr<Vesk::View::WindowDefinition> window;
    Engine::Ptr<Engine::Button> claimButton;
    Engine::Ptr<Vesk::View::ViewIdentifier> view;
    Engine::Ptr<ScriptedWallManager> wall;
};

// An amount of 0 stops at the warning, before the claimer is asked, so the journal, the
// confirmations and the open windows all stay empty.
TEST_F(OfferWallTest, ARewardOfNothingIsOnlyWarnedAbout)
{
    wall->ClaimReward(Coins(0), "wallet");
    Step(30);
    EXPECT_TRUE(WasLogged(Engine::LogLevel::Warning, "[OfferWall] Obtained currencies equal to zero!"));
    EXPECT_TRUE(claimer->Journal.empty());
    EXPECT_TRUE(wall->Confirmed.empty());
    EXPECT_TRUE(windows->OpenWindows().empty());
}

TEST_F(OfferWallTest, ARewardIsCreditedConfirmedAndShownAndTheClaimButtonPlaysItsFlyInAndClosesWithTrue)
{
    // 120 is not free, so the reward passes the zero check, and the same number comes back in the
    // log line.
    wall->ClaimReward(Coins(120), "wallet");
    Step(30);
    // Only the silent claim is recorded so far; the fly-in has to wait for the button.
    EXPECT_EQ(claimer->Journal, (Strings{"silent claim whole"}));
    EXPECT_EQ(wall->Confirmed, (Strings{"wallet"}));
    EXPECT_TRUE(WasLogged(Engine::LogLevel::Warning, "[OfferWall] Claimed 120"));
    ASSERT_EQ(windows->OpenWindows().size(), 1u);
    bool closedWithTrue = false;
    // Attached before the click, since closing is what raises the signal. The type is checked
    // before the value is read, so a result of another type leaves the flag false.
    windows->OpenWindows()[0]->OnClosed().AddListener([&closedWithTrue](Vesk::View::WindowReturnData data) {
        closedWithTrue = data.Result.Is<bool>() && data.Result.As<bool>();
    });
    claimButton->onClick().Dispatch();
    Step(30);
    // The second entry shows that the context from the silent claim travelled through the window
    // and that the claim button's transform was the source.
    EXPECT_EQ(claimer->Journal, (Strings{"silent claim whole", "fly-in of the claim from the button"}));
    EXPECT_TRUE(closedWithTrue);
    EXPECT_TRUE(windows->OpenWindows().empty());
}

// Runs both failures on one wall: first the claim is refused, then the claim succeeds but the
// confirmation does not.
TEST_F(OfferWallTest, AFailedClaimOrConfirmationIsLoggedAndOnlyAFailedClaimStopsTheWindow)
{
    claimer->Claims = false;
    wall->ClaimReward(Coins(5), "");
    Step(30);
    EXPECT_TRUE(WasLogged(Engine::LogLevel::Error, "[OfferWall] Reward claim failed!"));
    // Confirmation comes after the claim, so a refused claim never reaches it.
    EXPECT_TRUE(wall->Confirmed.empty());
    EXPECT_TRUE(windows->OpenWindows().empty());

    claimer->Claims = true;
    wall->Confirms = false;
    wall->ClaimReward(Coins(5), "");
    Step(30);
    EXPECT_TRUE(WasLogged(Engine::LogLevel::Error, "the next report may credit it again"));
    // Exactly one window: the refused claim opened none, and the failed confirmation did not hold
    // back the second.
    EXPECT_EQ(windows->OpenWindows().size(), 1u);
}

TEST_F(OfferWallTest, EachShowingOfTheViewAsksForOneCurrencyUpdate)
{
    // The first true asks, the second changes nothing, false switches updates off, the next false
    // changes nothing, and the last true asks again: two requests in all.
    for (bool visible : {true, true, false, false, true})
        view->SetVisible(visible);
    int asked = 0;
    for (const std::string& entry : ScriptedJournal())
        asked += entry == "Net asked for currency" ? 1 : 0;
    EXPECT_EQ(asked, 2);
    // The sequence ends with the view visible, so updates stay allowed.
    EXPECT_TRUE(wall->AllowAsyncCreditUpdates());
}

TEST_F(OfferWallTest, TheButtonFollowsTheWallAndAFailedClickIsLogged)
{
    auto object = Engine::GameObject::Create("WallButton");
    // The button and placement are assigned while the object is inactive, so Awake finds the
    // button to subscribe to.
    object->SetActive(false);
    auto button = object->AddComponent<Engine::Button>();
    auto display = object->AddComponent<OfferWallDisplay>();
    display->m_Button = button;
    display->m_LocationID = "menu";
    object->SetActive(true);
    // Lets the display be shown, which is when it looks up the advert service.
    Step();
    const auto part = ads->m_Adverts[0]->GetComponent<ScriptedOfferWall>();
    struct Case
    {
        bool loaded;
        bool visible;
        OfferWallState state;
    };
    // Covers the three states in turn. CurrentState asks the service each time, so changing the
    // scripted flags is enough and no signal has to be raised.
    for (const Case& c : {Case{false, false, OfferWallState::Unavailable}, Case{true, false, OfferWallState::Ready},
                          Case{true, true, OfferWallState::Opened}})
    {
        part->Loaded = c.loaded;
        part->Visible = c.visible;
        EXPECT_EQ(display->CurrentState(), c.state) << ToString(c.state);
    }

    // The wall is still loaded and visible from the last case, so it is the refused start that
    // makes the click fail.
    part->Starts = false;
    button->onClick().Dispatch();
    EXPECT_TRUE(WasLogged(Engine::LogLevel::Error, "[OfferWall] Failed to show on Click"));
    // The only source is the scripted "Net", so the task finds no Tapjoy network and returns a
    // completed task.
    ShowOfferWallMessageTask task(3);
    EXPECT_TRUE(task.Execute(Engine::CancellationToken()).IsCompletedSuccessfully()) << "no such network: at once";
}

} // namespace
} // namespace Cogfront::OfferWallTests
