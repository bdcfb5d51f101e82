/*
 * Checks the two battle-pass windows from the outside: a fixture starts a season, adds progress
 * points to a pass, opens a window through a WindowManager and reads what its parts show. The
 * windows are built in code by prefab fillers, and the parts are found again by object name, so
 * the names in the builders and in the tests must match. Points add up on a pass for the length of
 * a test, so a later case in a loop starts from the total of the earlier ones. Small test doubles
 * record the reward displayed and count the list cells filled.
 */
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "liveops/purchasing/BattlePassTrackController.h"
#include "liveops/seasons/MultiBattlePassSeasonModule.h"
#include "liveops/seasons/views/BattlePassScrollerController.h"
#include "liveops/testing/BattlePassTestSupport.h"
#include "liveops/testing/ViewTestDoubles.h"
#include "meta/offers/OfferDefinition.h"
#include "meta/battlepass/BattlePassUnlockWindowController.h"
#include "meta/battlepass/BattlePassWindow.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/assets/AssetLoadContext.h"
#include "platform/assets/Prefab.h"
#include "platform/json/Json.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/Button.h"
#include "platform/ui/ScrollRect.h"
#include "rewards/displays/RewardInstanceDisplays.h"
#include "view/windows/WindowDetail.h"
#include "view/windows/WindowManager.h"

namespace Cogfront::BattlePassWindowTests
{
namespace
{

using namespace Vesk::Seasonality;
using namespace Vesk::Seasonality::Testing;
using Engine::Ptr;
using Strings = std::vector<std::string>;

/// Keeps the reward it was given last.
class ShownReward final : public Vesk::Rewards::Display::ARewardInstanceDisplayController
{
public:
    void SetRewardInstance(const Ptr<Vesk::Rewards::Interface::IRewardInstance>& reward) override { Shown = reward; }
    // Does nothing, so Shown still tells the reward after the display is hidden.
    void Hide() override {}
    void CleanDisplay() override { Shown = nullptr; }
    Ptr<Vesk::Rewards::Interface::IRewardInstance> Shown;
};

/// A list cell that tells each time the list fills it.
class CountedCell final : public Views::BattlePassScrollerItem
{
public:
    void SetData(const Ptr<Views::BattlePassScrollerItemData>& data) override
    {
        // The base fills the cell before the callback runs. The callback may be unset, and calling
        // an empty std::function throws, hence the check.
        Views::BattlePassScrollerItem::SetData(data);
        if (OnFilled)
            OnFilled();
    }
    std::function<void()> OnFilled;
};

/// A track's unlock offer that is always the one given.
class FixedOfferProvider final : public Vesk::UniversalOffers::Definitions::ABaseOfferDefinitionProvider<>
{
public:
    bool ContainsOffer(const std::string&) override { return false; }
    bool ContainsProduct(const std::string&) override { return false; }
    void PopulateAllOffersOf(std::vector<OfferPtr>&, OfferTypeTest, const OfferFilter&) override {}
    // The lookups report nothing found and clear the result, which leaves GetCurrentBaseOffer as
    // the way to the offer.
    bool TryGetOfferByProductIDOf(const std::string&, OfferTypeTest, OfferPtr& result) override
    {
        result = nullptr;
        return false;
    }
    bool TryGetOfferOf(const std::string&, OfferTypeTest, OfferPtr& result) override
    {
        result = nullptr;
        return false;
    }
    OfferPtr GetCurrentBaseOffer() override { return Offer; }
    // Made once per provider, so a test can compare the pointer the window shows with this one.
    OfferPtr Offer = std::static_pointer_cast<IOffer>(Engine::MakeObject<OfferDefinition>(
        "premium_unlock", nullptr, nullptr, nullptr, Engine::MakeObject<OfferVisualBundle>(), nullptr, nullptr));
};

// Finds a part by component type and object name; the first match wins and null means there is
// none. Passing true takes in inactive objects, which the checks on a hidden claim-all button
// need.
template <class T> Ptr<T> Child(const Ptr<Engine::GameObject>& windowRoot, const std::string& name)
{
    for (const auto& part : windowRoot->GetComponentsInChildren<T>(true))
        if (part->gameObject()->Name() == name)
            return part;
    return nullptr;
}

/// The summer pass (tiers 0 to 3, then the bank) with a window manager and both windows. The pass window: a
/// claim-all button, a list 100 high of cells 100 high (a header, the tiers, the bank) that jumps at once, and a
/// track view per track; its authored fields are `windowFields`. The unlock window: its purchase-all toggle (on
/// until the window sets it) and the unlockable and claimable reward displays.
class BattlePassWindowTest : public BattlePassFixture
{
protected:
    void SetUp() override
    {
        BattlePassFixture::SetUp();
        windows = Engine::GameObject::Create("Windows")->AddComponent<Vesk::View::WindowManager>();
        // The load has to be complete at once, since the tests open windows without waiting for
        // it.
        ASSERT_TRUE(windows->Load(nullptr).IsCompletedSuccessfully());
        passWindow->SetUniqueID("BattlePass");
        // The filler reads windowFields when it runs, not here, so a test may still set the fields
        // after SetUp and before its first opening.
        passWindow->SetPrefab(Engine::Prefab::FromFiller(
            "BattlePass", [this](const Ptr<Engine::GameObject>& windowRoot) { BuildPassWindow(windowRoot); }));
        unlockWindow->SetUniqueID("Unlock");
        unlockWindow->SetPrefab(Engine::Prefab::FromFiller(
            "Unlock", [](const Ptr<Engine::GameObject>& windowRoot) { BuildUnlockWindow(windowRoot); }));
    }
    void TearDown() override
    {
        // The window manager is released before the base fixture takes down what the windows were
        // showing.
        windows.reset();
        BattlePassFixture::TearDown();
    }

    // The name given here is the key that Child searches for later.
    template <class T> static Ptr<T> Part(const Ptr<Engine::GameObject>& windowRoot, const std::string& name)
    {
        return Engine::GameObject::Create(name, windowRoot->transform())->AddComponent<T>();
    }
    Ptr<Engine::Prefab> Cell(const std::string& name)
    {
        return Engine::Prefab::FromFiller(name, [this](const Ptr<Engine::GameObject>& cellRoot) {
            // A height of 100 makes the scroll position move by 100 per tier, which the expected
            // positions rely on.
            cellRoot->AddComponent<Engine::RectTransform>()->SetSizeDelta({200, 100});
            // Counts into the fixture, so header, tier and bank cells share one total.
            cellRoot->AddComponent<CountedCell>()->OnFilled = [this] { ++cellsFilled; };
        });
    }
    void BuildPassWindow(const Ptr<Engine::GameObject>& windowRoot)
    {
        auto window = windowRoot->AddComponent<BattlePassWindow>();
        Engine::AssetDatabase assets(dataFolder() / "content");
        Engine::AssetLoadContext context(assets, Engine::TypeRegistry::Global(), "BattlePass.json", nullptr);
        window->ReadFields(Engine::ParseJson(windowFields), context);
        // Without this check a field that could not be read would leave the override at its
        // default and mislead the tests.
        EXPECT_FALSE(context.HasErrors());
        window->SetClaimAllButton(Part<Engine::Button>(windowRoot, "Claim all"));

        auto view = Part<Engine::RectTransform>(windowRoot, "List");
        view->SetSizeDelta({200, 100});
        auto scroll = view->gameObject()->AddComponent<Engine::ScrollRect>();
        scroll->SetHorizontal(false);
        scroll->SetContent(Engine::GameObject::Create("Content", view)->AddComponent<Engine::RectTransform>());
        auto list = view->gameObject()->AddComponent<Engine::RecyclingVerticalList>();
        const auto holder = Engine::GameObject::Create("Tiers", windowRoot->transform());
        // The holder stays inactive until the scroller has its list, direction and cell templates,
        // so it does not become active half set up.
        holder->SetActive(false);
        auto scroller = holder->AddComponent<Views::BattlePassScrollerController>();
        scroller->SetScroller(list);
        scroller->SetScrollerDirection(Views::ScrollerDirection::Vertical);
        scroller->SetCellTemplates(Cell("Header"), Cell("Tier"), Cell("Bank"));
        // With no tween the list is in place at once, and the tests can read its position straight
        // after opening.
        scroller->SetScrollToTierTweenTime(0.0f);
        holder->SetActive(true);
        window->SetScrollerController(scroller);
        // The place in this list is the track index the window hands to SetModuleID: the free
        // track is 0 and premium is 1.
        window->SetTracksControllers({Part<BattlePassTrackController>(windowRoot, "Free track"),
                                      Part<BattlePassTrackController>(windowRoot, "Premium")});
    }
    static void BuildUnlockWindow(const Ptr<Engine::GameObject>& windowRoot)
    {
        auto window = windowRoot->AddComponent<BattlePassUnlockWindowController>();
        auto toggle = Part<PlainToggle>(windowRoot, "Purchase all");
        // Starts on, the opposite of what is expected for a pass of no group, so a window that
        // leaves the toggle untouched fails the test.
        toggle->SetState(true, true);
        window->SetTogglePurchaseAll(toggle);
        window->SetRewardContainer(Part<Engine::RectTransform>(windowRoot, "Rewards"));
        window->SetOfferDisplay(Part<OfferDisplay<>>(windowRoot, "Offer"));
        window->SetRewardDisplayControllers(Part<ShownReward>(windowRoot, "Unlockable"),
                                            Part<ShownReward>(windowRoot, "Claimable"));
    }

    // Gives null when the manager opens nothing, as with a refused context. Taking an Any lets a
    // test hand over a context of the wrong type.
    Ptr<BattlePassWindow> OpenPass(const Engine::Any& context) const
    {
        const auto detail = windows->OpenWindowOnRoot(passWindow, context);
        return detail ? detail->Instance()->GetComponent<BattlePassWindow>() : nullptr;
    }
    // The usual way in: wraps the identifier in the context type the window expects.
    Ptr<BattlePassWindow> OpenPass(const Ptr<SeasonModuleID>& id) const
    {
        return OpenPass(Engine::Any(Engine::MakeObject<BattlePassWindowContext>(id)));
    }
    Ptr<BattlePassUnlockWindowController> OpenUnlock(const Ptr<BattlePassSeasonModule>& pass,
                                                     const Ptr<BattlePassTrackDefinition>& track) const
    {
        const auto detail =
            windows->OpenWindowOnRoot(unlockWindow, Engine::Any(Views::BattlePassTrackContext{pass, track}));
        return detail ? detail->Instance()->GetComponent<BattlePassUnlockWindowController>() : nullptr;
    }
    static bool ClaimAllShown(const Ptr<BattlePassWindow>& window)
    {
        // Reads the button object's own active state, the one the window sets, whatever the state
        // of its parents.
        return Child<Engine::Button>(window->gameObject(), "Claim all")->gameObject()->activeSelf();
    }
    static float ScrollPosition(const Ptr<BattlePassWindow>& window)
    {
        return Child<Engine::RecyclingVerticalList>(window->gameObject(), "List")->scrollPosition();
    }
    static Ptr<Views::BattlePassScrollerController> Scroller(const Ptr<BattlePassWindow>& window)
    {
        return Child<Views::BattlePassScrollerController>(window->gameObject(), "Tiers");
    }
    Strings ClaimTypes() const
    {
        Strings types;
        for (const auto& claim : claimEvents)
            types.push_back(claim.ClaimType);
        return types;
    }
    std::string LastError()
    {
        // Calling back() on an empty list is undefined, so no error gives an empty string, in
        // which a search for a message finds nothing.
        const auto errors = Logged(Engine::LogLevel::Error);
        return errors.empty() ? std::string() : errors.back();
    }
    /// A second pass "second" of the same template and tracks.
    Ptr<BattlePassSeasonModule> SecondPassTemplate()
    {
        // Also sets the fixture's secondID, so this has to run before SecondPass or anything else
        // that reads that field.
        secondID = AddModuleID("second");
        auto pass = PassTemplate();
        pass->SetID(secondID);
        return pass;
    }
    // Asks the manager for the running pass instead of handing back the template. The result stays
    // null when no such pass is active.
    Ptr<BattlePassSeasonModule> SecondPass() const
    {
        Ptr<BattlePassSeasonModule> pass;
        manager->TryGetActiveUniqueModule<BattlePassSeasonModule>(secondID.get(), pass);
        return pass;
    }

    Ptr<Vesk::View::WindowManager> windows;
    Ptr<Vesk::View::WindowDefinition> passWindow = Engine::MakeObject<Vesk::View::WindowDefinition>();
    Ptr<Vesk::View::WindowDefinition> unlockWindow = Engine::MakeObject<Vesk::View::WindowDefinition>();
    std::string windowFields = "{}";
    Ptr<SeasonModuleID> secondID;
    // Opening a window fills cells too, so a test sets this to 0 just before the step it watches.
    int cellsFilled = 0;
};

// One pass is taken across the threshold: 120 points leave 2 unclaimed rewards and the button
// hidden, and 130 more, 250 in total, leave 3 and show it. The last opening then presses the
// button.
TEST_F(BattlePassWindowTest, ClaimAllShowsFromThreeUnclaimedRewardsAndItsClickHidesItAndClaimsEverything)
{
    const auto pass = StartSeason({PassTemplate()});
    ASSERT_NE(pass, nullptr);
    struct Case
    {
        int32_t points; // added before opening
        int32_t unclaimed;
        bool shown;
    };
    for (const Case& test : {Case{120, 2, false}, Case{130, 3, true}})
    {
        pass->AddProgressPoints(test.points);
        ASSERT_EQ(pass->GetNumberOfUnclaimedRewards(), test.unclaimed);
        const auto window = OpenPass(passID);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(ClaimAllShown(window), test.shown) << test.unclaimed;
        EXPECT_TRUE(pass->HasSeen());
        windows->CloseAllWindowsImmediately();
    }
    EXPECT_TRUE(claimEvents.empty()) << "the pass claims Single: nothing on opening";

    const auto window = OpenPass(passID);
    ASSERT_NE(window, nullptr);
    Child<Engine::Button>(window->gameObject(), "Claim all")->Press();
    EXPECT_FALSE(ClaimAllShown(window));
    EXPECT_EQ(ClaimTypes(), Strings{"All"});
    EXPECT_EQ(pass->GetNumberOfUnclaimedRewards(), 0);
    // One press makes one grant for the three rewards, with their gold added up into a single
    // entry.
    ASSERT_EQ(claimer->Granted.size(), 1u);
    EXPECT_EQ(RecordingRewardClaimer::Leaves(claimer->Granted[0]), Strings{"gold:60"}) << "free tiers 0 to 2";
}

// One way of setting the claim mode: passDefault and windowFields go in, and claimMode is what the
// window must make of the two.
struct OpeningClaim
{
    std::string what;
    BattlePassClaimMode passDefault;
    std::string windowFields;
    BattlePassClaimMode claimMode;
    // GoogleTest calls this to print a failing case by its name instead of as raw bytes.
    friend void PrintTo(const OpeningClaim& claim, std::ostream* out) { *out << claim.what; }
};

class OpeningClaimTest : public BattlePassWindowTest, public testing::WithParamInterface<OpeningClaim>
{
};

// Opens twice, since the claim belongs to each opening and not just to the first. The scroller's
// mode is compared as well, because ShowPass hands the window's mode on to it.
TEST_P(OpeningClaimTest, AWindowClaimingUponOpenClaimsOnEveryOpening)
{
    const OpeningClaim& test = GetParam();
    windowFields = test.windowFields;
    const auto pass = StartSeason({PassTemplate(test.passDefault)});
    ASSERT_NE(pass, nullptr);
    const bool claims = test.claimMode == BattlePassClaimMode::UponOpen;
    for (int opening = 0; opening < 2; ++opening)
    {
        // New points before each opening bring a new reward. Without them a claiming case would
        // have nothing left to claim the second time, and the check below would stop the test.
        pass->AddProgressPoints(150);
        ASSERT_GT(pass->GetNumberOfUnclaimedRewards(), 0);
        const auto window = OpenPass(passID);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->ClaimMode(), test.claimMode);
        EXPECT_EQ(Scroller(window)->ClaimMode(), test.claimMode);
        // In a claiming case the rewards are gone as soon as the window is open; in the other case
        // they are still waiting.
        EXPECT_EQ(pass->GetNumberOfUnclaimedRewards() == 0, claims) << opening;
        windows->CloseAllWindowsImmediately();
    }
    EXPECT_EQ(ClaimTypes(), claims ? Strings({"UponOpen", "UponOpen"}) : Strings());
}

// In the fields, 4 is UponOpen and 0 is Single. The third case holds a Single override that is
// switched off, so the pass's UponOpen stands; the fourth switches the same override on, and
// Single wins. The case names become test names, so they may hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    BattlePassWindow, OpeningClaimTest,
    testing::Values(
        OpeningClaim{"ThePassDefault", BattlePassClaimMode::UponOpen, "{}", BattlePassClaimMode::UponOpen},
        OpeningClaim{"TheWindowOverride", BattlePassClaimMode::Single,
                     R"({"_OverrideClaimMode": {"_IsToggled": true, "_Field": 4}})", BattlePassClaimMode::UponOpen},
        OpeningClaim{"AnOverrideSwitchedOff", BattlePassClaimMode::UponOpen,
                     R"({"_OverrideClaimMode": {"_IsToggled": false, "_Field": 0}})", BattlePassClaimMode::UponOpen},
        OpeningClaim{"AnOverrideOfSingle", BattlePassClaimMode::UponOpen,
                     R"({"_OverrideClaimMode": {"_IsToggled": true, "_Field": 0}})", BattlePassClaimMode::Single}),
    [](const testing::TestParamInfo<OpeningClaim>& param) { return param.param.what; });

// The points add up to 120, 450 and 1950 over the three openings. Tier 3 begins at 450, and 1950
// is three bank steps of 500 beyond it, which makes tier 6.
TEST_F(BattlePassWindowTest, OnOpeningTheListStopsAtTheCurrentTierOrTheLastTrackTier)
{
    const auto pass = StartSeason({PassTemplate()});
    ASSERT_NE(pass, nullptr);
    struct Case
    {
        int32_t points; // added before opening
        int32_t tier;
        // Tier 1 gives 50 and tier 3 gives 250, so 100 per tier. By that step tier 6 would give
        // 550, but 350 is expected because ScrollToCurrentTier caps the tier it asks for.
        float position; // the cell at the view's middle: 100 per cell, the header first
    };
    // Tier 3 at 450 points, each bank tier 500 more; the list holds cells 0 to 5.
    for (const Case& test : {Case{120, 1, 50}, Case{330, 3, 250}, Case{1500, 6, 350}})
    {
        pass->AddProgressPoints(test.points);
        ASSERT_EQ(pass->CurrentTier(), test.tier);
        const auto window = OpenPass(passID);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(Scroller(window)->Module(), pass);
        EXPECT_FLOAT_EQ(ScrollPosition(window), test.position) << test.tier;
        windows->CloseAllWindowsImmediately();
    }
}

// Four contexts meet the same refusal: none at all, a bare identifier in place of the context, a
// context without an identifier and one whose identifier was invalidated. A season with a pass is
// running, so the refusal cannot come from a missing pass.
TEST_F(BattlePassWindowTest, AMissingOrInvalidIdentifierIsRefused)
{
    ASSERT_NE(StartSeason({PassTemplate()}), nullptr);
    const auto lost = Engine::MakeObject<SeasonModuleID>();
    lost->Invalidate("lost");
    for (const Engine::Any& context :
         {Engine::Any(), Engine::Any(passID), Engine::Any(Engine::MakeObject<BattlePassWindowContext>(nullptr)),
          Engine::Any(Engine::MakeObject<BattlePassWindowContext>(lost))})
    {
        EXPECT_EQ(OpenPass(context), nullptr);
        // The exception does not reach the test: the opening gives null and the message turns up
        // in the error log.
        EXPECT_NE(LastError().find("Invalid BattlePassID in context."), std::string::npos) << LastError();
    }
    EXPECT_TRUE(windows->OpenWindows().empty());
}

TEST_F(BattlePassWindowTest, WithoutAnActivePassTheWindowStillOpensAndShowsNone)
{
    const auto pass = StartSeason({PassTemplate()});
    ASSERT_NE(pass, nullptr);
    // With 250 points the first opening has three rewards and a filled list, so there is something
    // for the next opening to clear away.
    pass->AddProgressPoints(250);
    ASSERT_NE(OpenPass(passID), nullptr);
    windows->CloseAllWindowsImmediately();

    // This identifier is accepted but belongs to no started pass, so the window opens where an
    // invalid one would be refused.
    const auto window = OpenPass(AddModuleID("other"));
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(windows->OpenWindows().size(), 1u);
    EXPECT_TRUE(WasLogged(Engine::LogLevel::Error, "Could not get Battle Pass Module"));
    EXPECT_EQ(window->Module(), nullptr);
    EXPECT_EQ(window->ClaimMode(), BattlePassClaimMode::Single);
    EXPECT_FALSE(ClaimAllShown(window));
    EXPECT_TRUE(Scroller(window)->ItemData().empty()) << "the pass of the last opening is gone";
    // A hidden button can still be pressed from code; the click handler then finds no pass and
    // makes no claim.
    Child<Engine::Button>(window->gameObject(), "Claim all")->Press();
    EXPECT_TRUE(claimEvents.empty());
}

// The first pass has 250 points and 3 unclaimed rewards, the second 120 points and 2. The button
// going from shown to hidden therefore proves that the count comes from the new pass, and the
// scroll position of 50 belongs to its tier 1.
TEST_F(BattlePassWindowTest, ChangingTheDisplayedPassMovesTheListenersTheListAndTheTrackViews)
{
    const auto first = StartSeason({PassTemplate(), SecondPassTemplate()});
    const auto second = SecondPass();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    first->AddProgressPoints(250);
    const auto window = OpenPass(passID);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(ClaimAllShown(window));
    EXPECT_FALSE(second->HasSeen());

    second->AddProgressPoints(120);
    window->OnDisplayedPassChanged(secondID);
    EXPECT_EQ(window->Module(), second);
    EXPECT_TRUE(second->HasSeen());
    EXPECT_FALSE(ClaimAllShown(window)) << "2 unclaimed on the second pass";
    EXPECT_EQ(Scroller(window)->Module(), second);
    EXPECT_FLOAT_EQ(ScrollPosition(window), 50);
    for (const auto& track : window->gameObject()->GetComponentsInChildren<BattlePassTrackController>(true))
        EXPECT_EQ(track->Module(), second) << track->gameObject()->Name();

    cellsFilled = 0;
    // The first pass goes from 250 to 750 points, past tier 3 at 450, so its level-up would refill
    // cells if the window still listened to it.
    first->AddProgressPoints(500);
    EXPECT_EQ(cellsFilled, 0) << "the first pass is no longer followed";
    // The same 500 takes the second pass from 120 to 620 points, also past 450, and this time the
    // list has to follow.
    second->AddProgressPoints(500);
    EXPECT_GT(cellsFilled, 0);

    windows->CloseAllWindowsImmediately();
    cellsFilled = 0;
    // From 620 to 1120 the pass crosses the first bank step at 950, so there is a level-up for the
    // closed window to ignore.
    second->AddProgressPoints(500);
    EXPECT_EQ(cellsFilled, 0) << "a closed window follows no pass";
}

// The window is opened for premium both times. Unlocking elite first shows that a track other than
// the window's own closes it too; elite then stays unlocked, and the window still opens for the
// second round.
TEST_F(BattlePassWindowTest, AnyUnlockedTrackClosesTheUnlockWindow)
{
    const auto elite = AddTrack("elite", 2, false);
    auto passTemplate = PassTemplate();
    passTemplate->SetTracks({Record(free, 10), Record(premium, 100), Record(elite, 1000)});
    const auto pass = StartSeason({passTemplate});
    ASSERT_NE(pass, nullptr);
    for (const auto& unlocked : {elite, premium})
    {
        ASSERT_NE(OpenUnlock(pass, premium), nullptr);
        ASSERT_TRUE(pass->TryUnlockTrack(unlocked));
        EXPECT_TRUE(windows->OpenWindows().empty()) << unlocked->UniqueID();
    }
}

// On the free track tier 0 is claimed beforehand, so the claimable display holds the 20 of tier 1
// alone and the unlockable one the 90 of the tiers after 0. On premium nothing is claimed: tiers 0
// and 1 make 300 of the 1000 in total, though the track has not been bought.
TEST_F(BattlePassWindowTest, TheUnlockWindowShowsTheTracksUnclaimedRewardsNowAndInTotal)
{
    const auto pass = StartSeason({PassTemplate()});
    ASSERT_NE(pass, nullptr);
    pass->AddProgressPoints(120); // tier 1
    ASSERT_TRUE(pass->TryClaimReward(BattlePassClaimMode::Single, 0, free));
    const auto unlockOffer = Engine::MakeObject<FixedOfferProvider>();
    // Set on premium alone, so the free case must leave the offer display empty and the premium
    // case must show this very offer.
    premium->SetOffer(unlockOffer);
    struct Case
    {
        Ptr<BattlePassTrackDefinition> track;
        Strings unlockable;
        Strings claimable;
        Ptr<Vesk::UniversalOffers::IBaseOffer> offer;
    };
    for (const Case& test : {Case{free, {"gold:90"}, {"gold:20"}, nullptr},
                             Case{premium, {"gold:1000"}, {"gold:300"}, unlockOffer->Offer}})
    {
        const auto window = OpenUnlock(pass, test.track);
        ASSERT_NE(window, nullptr);
        const auto windowRoot = window->gameObject();
        EXPECT_EQ(RecordingRewardClaimer::Leaves(Child<ShownReward>(windowRoot, "Unlockable")->Shown), test.unlockable)
            << test.track->UniqueID();
        EXPECT_EQ(RecordingRewardClaimer::Leaves(Child<ShownReward>(windowRoot, "Claimable")->Shown), test.claimable)
            << test.track->UniqueID();
        EXPECT_EQ(Child<OfferDisplay<>>(windowRoot, "Offer")->BaseOffer(), test.offer) << test.track->UniqueID();
        EXPECT_FALSE(Child<PlainToggle>(windowRoot, "Purchase all")->State()) << "a pass of no group";
        windows->CloseAllWindowsImmediately();
    }
}

// The window is opened for the first pass while the purchase is made on the second, so the toggle
// can go off only if the window looks at the whole group.
TEST_F(BattlePassWindowTest, PurchaseAllIsOfferedWhileNoPassOfTheGroupHasABoughtTrack)
{
    auto group = Engine::MakeObject<MultiBattlePassSeasonModule>();
    group->SetID(AddModuleID("group"));
    // Has to come before SetBattlePassModules, because it sets the secondID that the group is
    // given.
    auto secondTemplate = SecondPassTemplate();
    group->SetBattlePassModules({passID, secondID});
    const auto pass = StartSeason({PassTemplate(), secondTemplate, group});
    ASSERT_NE(pass, nullptr);
    // An unlocked track stays unlocked for the rest of the test, so the case without a purchase
    // comes first.
    for (const bool bought : {false, true})
    {
        if (bought)
        {
            ASSERT_TRUE(SecondPass()->TryUnlockTrack(premium));
        }
        const auto window = OpenUnlock(pass, premium);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(Child<PlainToggle>(window->gameObject(), "Purchase all")->State(), !bought);
        windows->CloseAllWindowsImmediately();
    }
}

} // namespace
} // namespace Cogfront::BattlePassWindowTests
