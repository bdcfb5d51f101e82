/*
 * Drives the battle pass list, summary and skip window through real scene objects and reads the
 * results back from their texts, states and toggles. The fixtures build on each other: the list
 * fixture makes the cell templates and the list, and the summary and skip window fixtures derive
 * from it and add their own screens. A test starts a season first in most cases, then adds points
 * and looks parts up by the names the templates gave them. The shared pass has tracks of four
 * tiers, indexed 0 to 3, reached at 0, 100, 250 and 450 points, followed by bank tiers of 500.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "liveops/seasons/views/BattlePassBonusBankDisplay.h"
#include "liveops/seasons/views/BattlePassDisplay.h"
#include "currency/model/BaseCurrencyManager.h"
#include "liveops/seasons/views/BattlePassScrollerController.h"
#include "liveops/seasons/views/BattlePassSkipTierWindow.h"
#include "liveops/seasons/views/BattlePassWindowContexts.h"
#include "liveops/seasons/views/BattlePassTierDisplay.h"
#include "liveops/testing/BattlePassTestSupport.h"
#include "liveops/testing/ViewTestDoubles.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/assets/AssetLoadContext.h"
#include "platform/json/Json.h"
#include "platform/localization/Variable.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"
#include "progression/unlockables/ABoolRequirement.h"
#include "view/windows/WindowDetail.h"
#include "view/windows/WindowManager.h"

namespace BattlePassViewTests
{

using namespace Vesk::Seasonality;
using namespace Vesk::Seasonality::Testing;
using namespace Vesk::Seasonality::Views;
using Engine::Ptr;

/// Keeps the reward it was given last.
class ShownReward final : public Vesk::Rewards::Display::ARewardInstanceDisplayController
{
public:
    void SetRewardInstance(const Ptr<Vesk::Rewards::Interface::IRewardInstance>& reward) override { Shown = reward; }
    void Hide() override {}
    // Cleaning drops the reward while Hide keeps it, so Shown is null after a clean but not after
    // a mere hide.
    void CleanDisplay() override { Shown = nullptr; }
    Ptr<Vesk::Rewards::Interface::IRewardInstance> Shown;
};

// Makes a named child under the root and puts one component on it. The name is the handle by which
// Child and StateOf find the part later, so the two sides have to agree on it.
template <class T> Ptr<T> Part(const Ptr<Engine::GameObject>& cellRoot, const std::string& name)
{
    return Engine::GameObject::Create(name, cellRoot->transform())->AddComponent<T>();
}

/// The summer pass in a tall vertical list: a header of 120, tier cells of 100 (a reward and claim button for the
/// free and the premium track), the bank cell of 150.
class BattlePassListTest : public BattlePassFixture
{
protected:
    void SetUp() override
    {
        BattlePassFixture::SetUp();
        // One gold a point: skipping a step of 150 points costs 150 gold.
        battlePassTemplate->SetSkipTierCost(Vesk::CurrencySystem::CurrencyAmountField(gold, 1.0));
    }

    static Ptr<Engine::GameObject> SizedRoot(const std::string& name, float height)
    {
        auto rect = Engine::GameObject::Create(name)->AddComponent<Engine::RectTransform>();
        rect->SetSizeDelta({200, height});
        return rect->gameObject();
    }
    Ptr<Engine::Prefab> TierTemplate()
    {
        // The filler reads the fixture's tracks through this, so the prefab must not be
        // instantiated after the fixture is gone.
        return Engine::Prefab::FromFiller("Tier", [this](const Ptr<Engine::GameObject>& cellRoot) {
            cellRoot->AddComponent<Engine::RectTransform>()->SetSizeDelta({200, 100});
            auto cell = cellRoot->AddComponent<BattlePassTierDisplay>();
            cell->SetTierText(Part<Engine::Text>(cellRoot, "Number"));
            cell->SetCurrentTierState(Part<PlainStates>(cellRoot, "State"));
            cell->SetToggles(Part<PlainToggle>(cellRoot, "Last"), Part<PlainToggle>(cellRoot, "Skippable"));
            cell->SetSkipTierButton(Part<Engine::Button>(cellRoot, "Skip"));
            std::vector<RewardDisplayPair> pairs;
            // Names the parts after the track, which gives "free claim", "free state" and "free
            // reward" and the same for premium. The tests depend on these exact strings.
            for (const auto& track : {free, premium})
            {
                auto display = Part<BattlePassRewardDisplay>(cellRoot, track->UniqueID());
                display->SetRewardDisplay(Part<ShownReward>(cellRoot, track->UniqueID() + " reward"));
                display->SetClaimButton(Part<Engine::Button>(cellRoot, track->UniqueID() + " claim"));
                display->SetRewardState(Part<PlainStates>(cellRoot, track->UniqueID() + " state"));
                pairs.emplace_back(track, display);
            }
            // The pairs tie a track to its display, so the cell can tell which reward belongs
            // where; a track left out here would have no display.
            cell->SetRewardDisplays(std::move(pairs));
        });
    }
    static Ptr<Engine::Prefab> BankTemplate()
    {
        return Engine::Prefab::FromFiller("Bank", [](const Ptr<Engine::GameObject>& cellRoot) {
            cellRoot->AddComponent<Engine::RectTransform>()->SetSizeDelta({200, 150});
            auto bank = cellRoot->AddComponent<BattlePassBonusBankDisplay>();
            bank->SetMainState(Part<PlainStates>(cellRoot, "State"));
            bank->SetDescParams(Part<Engine::LocalizeStringEvent>(cellRoot, "Description"));
            bank->SetRewardDisplay(Part<ShownReward>(cellRoot, "Reward"));
            bank->SetClaimButton(Part<Engine::Button>(cellRoot, "Claim"));
        });
    }
    // The list over a view of `viewHeight`, showing the summer pass.
    void ShowList(float viewHeight, BattlePassClaimMode mode = BattlePassClaimMode::Single)
    {
        // The height decides which rows get built. Tests that read cells all over the list pass
        // 1000, more than the 670 the content needs; a smaller view may leave rows without a cell.
        auto view = Engine::GameObject::Create("View")->AddComponent<Engine::RectTransform>();
        view->SetSizeDelta({200, viewHeight});
        scroll = view->gameObject()->AddComponent<Engine::ScrollRect>();
        scroll->SetHorizontal(false);
        scroll->SetContent(Engine::GameObject::Create("Content", view)->AddComponent<Engine::RectTransform>());
        list = view->gameObject()->AddComponent<Engine::RecyclingVerticalList>();
        const auto holder = Engine::GameObject::Create("Tiers");
        // Kept inactive while the parts are wired, so that the controller is enabled only once it
        // has its scroller, direction, templates and claim mode.
        holder->SetActive(false);
        controller = holder->AddComponent<BattlePassScrollerController>();
        controller->SetScroller(list);
        controller->SetScrollerDirection(ScrollerDirection::Vertical);
        // FromBuilder takes a function that returns a finished root, whereas FromFiller, used for
        // the other two, fills a root it is given.
        controller->SetCellTemplates(Engine::Prefab::FromBuilder("Header", [] { return SizedRoot("Header", 120); }),
                                     TierTemplate(), BankTemplate());
        controller->SetClaimMode(mode);
        holder->SetActive(true);
        // The pass is set after activation, on a controller that is already enabled.
        controller->SetBattlePass(passID);
    }
    Ptr<BattlePassTierDisplay> TierCell(int32_t tier) const
    {
        // Row 0 is the header, so tier 2 sits in row 3. A row that is not built gives null, which
        // the tests check before they use the cell.
        const auto cell = list->GetBuiltRow(tier + 1);
        return cell ? cell->GetComponent<BattlePassTierDisplay>() : nullptr;
    }
    Ptr<BattlePassBonusBankDisplay> BankCell() const
    {
        // The bank is the last row whatever the number of tiers.
        const auto cell = list->GetBuiltRow(list->rowCount() - 1);
        return cell ? cell->GetComponent<BattlePassBonusBankDisplay>() : nullptr;
    }
    static std::string StateOf(const Ptr<Engine::GameObject>& cellRoot, const std::string& name)
    {
        for (const auto& states : cellRoot->GetComponentsInChildren<PlainStates>())
            if (states->gameObject()->Name() == name)
                return states->CurrentState();
        // A missing part then fails a comparison with readable text instead of ending the test run
        // on a null pointer.
        return "<none>";
    }
    template <class T> static Ptr<T> Child(const Ptr<Engine::GameObject>& cellRoot, const std::string& name)
    {
        for (const auto& part : cellRoot->GetComponentsInChildren<T>())
            if (part->gameObject()->Name() == name)
                return part;
        // Most callers use the result at once, so a name that no part carries is an error in the
        // test itself.
        return nullptr;
    }

    Ptr<Engine::ScrollRect> scroll;
    Ptr<Engine::RecyclingVerticalList> list;
    Ptr<BattlePassScrollerController> controller;
};

// Checks the list's data, then its layout, then its scrolling, in a view of 300 that is too short
// for the whole content.
TEST_F(BattlePassListTest, TheListHoldsAHeaderATierCellPerTrackTierAndTheBankAndCentresTheTierAsked)
{
    ASSERT_NE(StartSeason({PassTemplate()}), nullptr);
    ShowList(300);
    const auto& items = controller->ItemData();
    // One header, four tiers and the bank.
    ASSERT_EQ(items.size(), 6u);
    EXPECT_NE(std::dynamic_pointer_cast<BattlePassScrollerHeaderData>(items.front()), nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<BattlePassScrollerFooterData>(items.back()), nullptr);
    // The header shifts the tiers by one, so item 4 is tier 3.
    EXPECT_EQ(std::dynamic_pointer_cast<BattlePassScrollerTierData>(items[4])->TierIndex, 3);
    EXPECT_EQ(list->GetRowStartPosition(1), 120);
    // The header's 120 and four tier cells of 100 put the bank at 520; its own 150 bring the
    // content to 670.
    EXPECT_EQ(list->GetRowStartPosition(5), 520) << "the cells take their templates' heights";
    EXPECT_EQ(scroll->content()->sizeDelta().y, 670);

    // The argument 3 leads to the cell of tier index 2, the one that displays "3". It starts at
    // 120 + 2 * 100 = 320, and half the view is 150, so the list comes to rest at 170.
    controller->ScrollToTier(3);
    Step(16);
    // Checked after a first step to see that the glide has begun; the final position is compared
    // only after the second.
    EXPECT_GT(list->scrollPosition(), 0.0f);
    Step(16); // the glide lasts 0.5 s
    EXPECT_NEAR(list->scrollPosition(), 320 - 150, 0.01f) << "the start of the cell of tier 2 mid-view";
    ASSERT_NE(TierCell(2), nullptr);
    EXPECT_EQ(Child<Engine::Text>(TierCell(2)->gameObject(), "Number")->text(), "3");
}

// With tier 1 current, the four cells cover the cases below, at, just above and further above the
// current tier.
TEST_F(BattlePassListTest, TierCellsShowWhereTheyStandAndClaimInTheListsMode)
{
    const auto pass = StartSeason({PassTemplate()});
    ASSERT_NE(pass, nullptr);
    // Passes the 100 of tier 1 and stays below the 250 of tier 2.
    pass->AddProgressPoints(120); // tier 1
    ShowList(1000, BattlePassClaimMode::UpToTier);

    struct Case
    {
        int32_t tier;
        std::string state;
        bool last;
        bool skippable;
        std::string freeReward;
    };
    // Free rewards are claimable at tiers 0 and 1 and locked above. Only the last track tier is
    // marked last, and it is the only one not skippable.
    for (const Case& test :
         {Case{0, "Unlocked", false, true, "Unclaimed"}, Case{1, "Current", false, true, "Unclaimed"},
          Case{2, "Next", false, true, "Locked"}, Case{3, "Locked", true, false, "Locked"}})
    {
        const auto cell = TierCell(test.tier);
        ASSERT_NE(cell, nullptr) << test.tier;
        const auto cellRoot = cell->gameObject();
        EXPECT_EQ(Child<Engine::Text>(cellRoot, "Number")->text(), std::to_string(test.tier + 1));
        EXPECT_EQ(StateOf(cellRoot, "State"), test.state) << test.tier;
        EXPECT_EQ(Child<PlainToggle>(cellRoot, "Last")->State(), test.last) << test.tier;
        EXPECT_EQ(Child<PlainToggle>(cellRoot, "Skippable")->State(), test.skippable) << test.tier;
        EXPECT_EQ(StateOf(cellRoot, "free state"), test.freeReward) << test.tier;
        // The premium track was not unlocked, so its state is the same whatever the tier.
        EXPECT_EQ(StateOf(cellRoot, "premium state"), "NotPurchased") << test.tier;
        // The free reward is ten gold times the displayed number, for example gold:30 at tier 2.
        EXPECT_EQ(RecordingRewardClaimer::Leaves(Child<ShownReward>(cellRoot, "free reward")->Shown),
                  std::vector<std::string>{"gold:" + std::to_string(10 * (test.tier + 1))});
    }

    // In UpToTier mode a claim on tier 1 also takes tier 0: 10 + 20 = 30 gold, granted as a single
    // reward.
    Child<Engine::Button>(TierCell(1)->gameObject(), "free claim")->Press();
    ASSERT_EQ(claimer->Granted.size(), 1u);
    EXPECT_EQ(RecordingRewardClaimer::Leaves(claimer->Granted[0]), std::vector<std::string>{"gold:30"})
        << "tiers 0 and 1 claimed together, as the list says";
    EXPECT_EQ(StateOf(TierCell(1)->gameObject(), "free state"), "Claimed");
    // The cell that was pressed is checked before this call, the other one after it, once the list
    // has redrawn its cells.
    controller->Refresh();
    EXPECT_EQ(StateOf(TierCell(0)->gameObject(), "free state"), "Claimed");
}

// Walks one bank cell through its states, from disabled to completed, by adding points and
// claiming.
TEST_F(BattlePassListTest, TheBankCellFollowsTheBankAndNamesItsSize)
{
    const auto pass = StartSeason({PassTemplate()});
    ASSERT_NE(pass, nullptr);
    ShowList(1000);
    const auto bank = BankCell();
    ASSERT_NE(bank, nullptr);
    const auto cellRoot = bank->gameObject();
    const auto parameter = [&](const std::string& name) {
        const auto text = Child<Engine::LocalizeStringEvent>(cellRoot, "Description")->StringReference();
        const auto value = text ? std::dynamic_pointer_cast<Engine::Variable<std::string>>(text->Find(name)) : nullptr;
        return value ? value->Value() : std::string("<none>");
    };
    // The last track tier has index 3 and is shown as 4; 500 is the size of one bank tier.
    EXPECT_EQ(parameter("MAXTIER"), "4");
    EXPECT_EQ(parameter("APVALUE"), "500");

    struct Case
    {
        int32_t points; // added before the step
        bool claim;
        std::string state;
    };
    // Tier 3 at 450 points, each bank tier 500 more, the top (6) at 1950.
    for (const Case& test : {Case{0, false, "Disabled"}, Case{450, false, "Empty"}, Case{500, false, "ReadyToClaim"},
                             Case{0, true, "Empty"}, Case{1000, true, "Completed"}})
    {
        // The points add up over the cases: 0, 450, 950, 950 and 1950. At 450 the bank opens
        // empty, at 950 its first tier is full, and at 1950 it has reached the top.
        pass->AddProgressPoints(test.points);
        // Has to come before the press, so that the claim button already reflects the points just
        // added.
        bank->UpdateDisplay();
        if (test.claim)
            Child<Engine::Button>(cellRoot, "Claim")->Press();
        // No update follows the press, so in the claiming cases this is the state the cell shows
        // after the claim by itself.
        EXPECT_EQ(StateOf(cellRoot, "State"), test.state) << pass->CurrentTier();
        EXPECT_EQ(Child<Engine::Button>(cellRoot, "Claim")->interactable(), test.state == "ReadyToClaim");
    }
    // One event for each of the two presses.
    ASSERT_EQ(bankEvents.size(), 2u);
    // The second claim covers tiers 5 and 6 at once, hence two bonuses in one grant; the locked
    // premium track adds none.
    EXPECT_EQ(RecordingRewardClaimer::Leaves(claimer->Granted.back()),
              (std::vector<std::string>{"free bonus", "free bonus"}));
}

/// A pass summary with its texts, bar and states.
class BattlePassSummaryTest : public BattlePassListTest
{
protected:
    // Wires the summary while its holder is inactive and enables it last, as ShowList does. It
    // gives the display no pass yet, so a test can look at it before SetModule. Text, State and
    // Bar read the stored summary and need this call first.
    Ptr<BattlePassDisplay> ShowSummary()
    {
        const auto holder = Engine::GameObject::Create("Summary");
        holder->SetActive(false);
        summary = holder->AddComponent<BattlePassDisplay>();
        summary->SetTexts(Part<Engine::Text>(holder, "Tier"), Part<Engine::Text>(holder, "Progress"));
        summary->SetSlider(Part<Engine::Slider>(holder, "Bar"));
        summary->SetStates(Part<PlainStates>(holder, "Season"), Part<PlainStates>(holder, "Progress state"),
                           Part<PlainStates>(holder, "Highest"));
        holder->SetActive(true);
        return summary;
    }
    std::string Text(const std::string& name) const { return Child<Engine::Text>(summary->gameObject(), name)->text(); }
    std::string State(const std::string& name) const { return StateOf(summary->gameObject(), name); }
    float Bar() const { return Child<Engine::Slider>(summary->gameObject(), "Bar")->value(); }

    Ptr<BattlePassDisplay> summary;
};

// The first half checks the numbers inside a tier, the second the order in which the states of the
// pass take precedence.
TEST_F(BattlePassSummaryTest, TheSummaryShowsTheTierTheProgressInItAndTheStateOfThePass)
{
    const auto pass = StartSeason({PassTemplate()});
    ASSERT_NE(pass, nullptr);
    ShowSummary()->SetModule(passID);
    // The texts below are checked without a call to UpdateData, so the summary must follow added
    // points on its own.
    pass->AddProgressPoints(300); // tier 2 at 250
    // Tier 2 runs from 250 to 450: 300 points are 50 into a step of 200, a quarter of the bar. The
    // tier text shows index 2 as "3".
    EXPECT_EQ(Text("Progress"), "50 / 200");
    EXPECT_EQ(Text("Tier"), "3");
    EXPECT_FLOAT_EQ(Bar(), 0.25f);
    EXPECT_EQ(State("Season"), "InProgress");
    EXPECT_EQ(State("Highest"), "0");

    // Receive the results of the claims in the steps. The lambdas hold them by reference, so they
    // must outlive the loop.
    BattlePassSeasonModule::MultiRewardPtr received;
    BattlePassSeasonModule::TrackList claimed;
    // The steps build on each other and cannot be reordered. From 300 points the first addition
    // leads to 950, in the bank, and the next to 1950, the top. The comma operator makes sure the
    // points are added before the claim.
    const std::vector<std::pair<std::string, std::function<void()>>> steps = {
        {"unseen", [] {}},
        {"seen, with rewards to claim", [&] { pass->MarkAsSeen(); }},
        {"all claimed", [&] { pass->TryClaimAllRewards(received, claimed, nullptr); }},
        {"in the bank", [&] { pass->AddProgressPoints(650), pass->TryClaimAllRewards(received, claimed, nullptr); }},
        {"at the top", [&] { pass->AddProgressPoints(1000), pass->TryClaimAllRewards(received, claimed, nullptr); }},
        {"at the top with a reward to claim", [&] { pass->TryUnlockTrack(premium); }},
    };
    // Matches the steps by index, so a step added above needs its state here. A pass not yet seen
    // shows "NewSeason" although rewards are waiting, and even at the top an unclaimed reward
    // shows before "Completed".
    const std::vector<std::string> expected = {"NewSeason",   "ClaimReward", "InProgress",
                                               "InBonusBank", "Completed",   "ClaimReward"};
    for (size_t index = 0; index < steps.size(); ++index)
    {
        // Act first, then update, so that the state compared is the one after the step.
        steps[index].second();
        summary->UpdateData();
        EXPECT_EQ(State("Progress state"), expected[index]) << steps[index].first;
    }
    EXPECT_EQ(State("Highest"), "1");
}

TEST_F(BattlePassSummaryTest, AGatedPassIsLockedTheTopWithoutBankFillsTheBarAndNoManagerShowsNoSeason)
{
    // Shown before any season starts, when there is no manager to find; this has to stay ahead of
    // StartSeason.
    ShowSummary();
    EXPECT_TRUE(WasLogged(Engine::LogLevel::Error, "SeasonalityManager not found!"));
    EXPECT_EQ(State("Season"), "Undefined");

    // A requirement that is never met, which keeps the pass locked whatever its points.
    class Gate final : public Vesk::Unlockables::ABoolRequirement
    {
    public:
        bool GetValue() override { return false; }
    };
    // Without a bank the last track tier is also the top of the pass.
    battlePassTemplate->SetBonusBank(false, 0, 0);
    auto gated = PassTemplate();
    gated->SetUnlockRequirement(Engine::MakeObject<Gate>());
    const auto pass = StartSeason({gated});
    ASSERT_NE(pass, nullptr);
    summary->SetModule(passID);
    // Marked as seen so that "NewSeason" cannot stand in for the locked state.
    pass->MarkAsSeen();
    // Exactly the threshold of tier 3. There is no next step to measure against, which is why the
    // text reads "0 / 0" and the bar is expected to be full.
    pass->AddProgressPoints(450);
    summary->UpdateData();
    EXPECT_EQ(State("Progress state"), "Locked");
    EXPECT_EQ(Text("Progress"), "0 / 0");
    EXPECT_EQ(Bar(), 1.0f) << "the top track tier needs nothing more: full, not a division by zero";
}

// Reads a summary that has a bundle of its own next to separate switcher fields and expects one
// bundle afterwards.
TEST_F(BattlePassSummaryTest, TheSwitchersOfTheOlderLayoutMoveIntoTheSwitcherBundle)
{
    Engine::AssetDatabase assets(dataFolder() / "content");
    Engine::AssetLoadContext context(assets, Engine::TypeRegistry::Global(), "Summary.json", nullptr);
    const auto display = Engine::GameObject::Create("Summary")->AddComponent<BattlePassDisplay>();
    // The bundle brings one switcher with one element, the colours add one with two, and the
    // sprites have no elements.
    display->ReadFields(Engine::ParseJson(R"({
        "_VisualSwitcher": {"_Switchers": [{"$type": "Vesk.VisualPresets.StringVisualSwitcher", "_Elements": [{}]}]},
        "_GraphicColors": {"$type": "Vesk.VisualPresets.ColorVisualSwitcher", "_Elements": [{}, {}]},
        "_ImageSprites": {"$type": "Vesk.VisualPresets.SpriteVisualSwitcher", "_Elements": []}})"),
                        context);
    ASSERT_NE(display->VisualSwitcher(), nullptr);
    const auto& switchers = display->VisualSwitcher()->Switchers();
    ASSERT_EQ(switchers.size(), 2u) << "an empty older switcher is left behind";
    // 1 + 2 = 3 elements. The sum does not depend on the order in which the switchers are stored.
    EXPECT_EQ(switchers[0]->ElementsCount() + switchers[1]->ElementsCount(), 3);
    EXPECT_FALSE(context.HasErrors());
}

// Here the context names an owning asset, and the display must keep its switchers after that asset
// has released its references.
TEST_F(BattlePassSummaryTest, ReleasingTheAssetOfTheOlderLayoutsSwitchersWritesOnlyWhereTheDisplayKeepsThem)
{
    Engine::AssetDatabase assets(dataFolder() / "content");
    const auto asset = Engine::MakeObject<Engine::ScriptableObject>();
    Engine::AssetLoadContext context(assets, Engine::TypeRegistry::Global(), "Summary.json", asset);
    const auto display = Engine::GameObject::Create("Summary")->AddComponent<BattlePassDisplay>();
    display->ReadFields(Engine::ParseJson(R"({
        "_LocalizedStrings": {"$type": "Vesk.VisualPresets.StringVisualSwitcher", "_Elements": [{}]},
        "_Prefabs": {"$type": "Vesk.VisualPresets.StringVisualSwitcher", "_Elements": [{}, {}]}})"),
                        context);
    ASSERT_FALSE(context.HasErrors());
    ASSERT_NE(display->VisualSwitcher(), nullptr);
    ASSERT_EQ(display->VisualSwitcher()->Switchers().size(), 2u);
    // A copy of the list, not a reference to it: it gives the later comparison something
    // independent and keeps the switchers alive for the final count.
    const std::vector<Vesk::VisualPresets::VisualSwitcherBundle::SwitcherPtr> before =
        display->VisualSwitcher()->Switchers();
    asset->ReleaseReferences();
    // Compares pointers, so the switchers have to be the same objects, not equal replacements.
    EXPECT_EQ(display->VisualSwitcher()->Switchers(), before) << "the bundle holds its own";
    EXPECT_EQ(before[0]->ElementsCount() + before[1]->ElementsCount(), 3);
}

/// The list with a window manager, 1000 gold in the currency manager and the skip window (its purchase button and
/// the display of what the skip reaches) behind the tier cells' skip buttons.
class BattlePassSkipTierWindowTest : public BattlePassListTest
{
protected:
    // A failed assertion here ends the set-up, and GoogleTest then skips the test body.
    void SetUp() override
    {
        BattlePassListTest::SetUp();
        services = Engine::GameObject::Create("Services");
        windows = services->AddComponent<Vesk::View::WindowManager>();
        ASSERT_TRUE(windows->Load(nullptr).IsCompletedSuccessfully());
        // Set before the currency manager loads; the tests measure what was spent against this
        // 1000.
        gold->SetInitialAmount(1000);
        currencies = services->AddComponent<Vesk::CurrencySystem::BaseCurrencyManager>();
        currencies->m_CurrencyDefinitions = {gold};
        ASSERT_TRUE(currencies->Load(nullptr).IsCompletedSuccessfully());
        skipWindow->SetUniqueID("SkipTier");
        // The filler uses no fixture state. The names "Purchase" and "Reached" are the ones Buy
        // and the tests look up.
        skipWindow->SetPrefab(Engine::Prefab::FromFiller("SkipTier", [](const Ptr<Engine::GameObject>& cellRoot) {
            auto window = cellRoot->AddComponent<BattlePassSkipTierWindow>();
            auto purchase = Part<Vesk::CurrencySystem::View::PurchaseWithCurrencyButton>(cellRoot, "Purchase");
            // The button sits on the same object as the purchase component, so the name "Purchase"
            // finds both.
            purchase->SetPurchaseButton(purchase->gameObject()->AddComponent<Engine::Button>());
            window->SetPurchaseButton(purchase);
            window->SetTierRewards(Part<ShownReward>(cellRoot, "Reached"));
        }));
    }
    // Lets go of the fixture's own hold on the managers before the base class tears down the rest.
    void TearDown() override
    {
        windows.reset();
        currencies.reset();
        BattlePassListTest::TearDown();
    }

    int32_t Gold() const { return currencies->GlobalWallet()->GetCurrencyPocket<int32_t>(gold)->Value(); }
    Ptr<BattlePassSkipTierWindow> OpenWindow() const
    {
        const auto& open = windows->OpenWindows();
        // Takes the window listed last, or null when none is open.
        return open.empty() ? nullptr : open.back()->Instance()->GetComponent<BattlePassSkipTierWindow>();
    }
    std::string LastError()
    {
        const auto errors = Logged(Engine::LogLevel::Error);
        return errors.empty() ? std::string() : errors.back();
    }
    void Buy()
    {
        const auto window = OpenWindow();
        // An assertion in a helper leaves only the helper, so after a failure here the calling
        // test still goes on to its own checks.
        ASSERT_NE(window, nullptr);
        Child<Engine::Button>(window->gameObject(), "Purchase")->Press();
        // Gives the purchase time to run through before the caller looks at gold and tier.
        Step(30);
    }

    Ptr<Engine::GameObject> services;
    Ptr<Vesk::View::WindowManager> windows;
    Ptr<Vesk::CurrencySystem::BaseCurrencyManager> currencies;
    Ptr<Vesk::View::WindowDefinition> skipWindow = Engine::MakeObject<Vesk::View::WindowDefinition>();
};

// Follows a skip all the way from the cell's button to the closed window, with both tracks
// unlocked so that two rewards have to appear.
TEST_F(BattlePassSkipTierWindowTest, ASkipOpenedFromATierCellShowsWhatItReachesChargesItsStepAndCloses)
{
    const auto pass = StartSeason({PassTemplate()});
    ASSERT_NE(pass, nullptr);
    ASSERT_TRUE(pass->TryUnlockTrack(premium));
    pass->AddProgressPoints(120); // tier 1, 20 into the step of 150
    ShowList(1000);
    // The cell needs its window before the press, since the template does not set one.
    TierCell(1)->SetSkipTierWindow(skipWindow);
    Child<Engine::Button>(TierCell(1)->gameObject(), "Skip")->Press();
    const auto window = OpenWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->Module(), pass);
    // Tier 2 gives 30 gold on the free track and 300 on the premium one, in that order.
    EXPECT_EQ(RecordingRewardClaimer::Leaves(Child<ShownReward>(window->gameObject(), "Reached")->Shown),
              (std::vector<std::string>{"gold:30", "gold:300"}))
        << "tier 2 on both unlocked tracks";

    Buy();
    // The full step of 150 is charged, not the 130 points still missing.
    EXPECT_EQ(Gold(), 1000 - 150);
    EXPECT_EQ(pass->CurrentTier(), 2);
    // The 20 points already made in tier 1 carry over into tier 2.
    EXPECT_EQ(pass->ProgressPoints(), 20);
    EXPECT_TRUE(windows->OpenWindows().empty());
    ASSERT_EQ(skipEvents.size(), 1u);
}

// Opens the window with contexts it has to turn down and expects no window, a fitting error and no
// charge.
TEST_F(BattlePassSkipTierWindowTest, TheWindowRefusesAContextThatIsNoPassStillBelowItsLastTrackTier)
{
    const auto pass = StartSeason({PassTemplate()});
    ASSERT_NE(pass, nullptr);
    pass->AddProgressPoints(950); // tier 4, in the bank

    struct Case
    {
        Engine::Any context;
        std::string error;
    };
    // An ID that exists but belongs to no pass of the running season, so the lookup itself has to
    // fail.
    const auto otherID = AddModuleID("other");
    // The second case passes the right ID without its context struct: the type is checked before
    // the value. The last has a valid pass, turned down because it stands at tier 4, past the last
    // track tier.
    for (const Case& test :
         {Case{Engine::Any(), "Invalid context type."}, Case{Engine::Any(passID), "Invalid context type."},
          Case{Engine::Any(BattlePassWindowContext{otherID}), "Invalid BattlePassID."},
          Case{Engine::Any(BattlePassWindowContext{passID}), "Battle Pass is already at max tier."}})
    {
        EXPECT_EQ(windows->OpenWindowOnRoot(skipWindow, test.context), nullptr) << test.error;
        EXPECT_NE(LastError().find(test.error), std::string::npos) << LastError();
    }
    // After the end of the season the ID that was valid a moment ago finds no pass, so the error
    // changes from the tier to the ID.
    MoveClockTo(Utc(2024, 1, 12));
    EXPECT_EQ(windows->OpenWindowOnRoot(skipWindow, Engine::Any(BattlePassWindowContext{passID})), nullptr);
    EXPECT_NE(LastError().find("Invalid BattlePassID."), std::string::npos) << "the season has ended";
    EXPECT_EQ(Gold(), 1000);
}

// One situation in which the window opens but the purchase must come to nothing. The points are
// split into those added before and after opening, so that a case can change the pass behind an
// open window.
struct RefusedSkip
{
    // Serves as the printed value and as the name of the test, so it may hold only letters, digits
    // and underscores and has to be unique.
    std::string what;
    bool bank;
    int32_t bankTiers;
    int32_t pointsBeforeOpening;
    int32_t pointsWhileOpen;
    int32_t tierAfter;
    // GoogleTest finds this by argument-dependent lookup and prints the name instead of the bytes
    // of the struct.
    friend void PrintTo(const RefusedSkip& skip, std::ostream* out) { *out << skip.what; }
};

class RefusedSkipTest : public BattlePassSkipTierWindowTest, public testing::WithParamInterface<RefusedSkip>
{
};

TEST_P(RefusedSkipTest, NothingIsChargedForASkipThatCannotHappen)
{
    const RefusedSkip& test = GetParam();
    // Each bank tier is 500 points; the case decides whether there is a bank and how many tiers it
    // has.
    battlePassTemplate->SetBonusBank(test.bank, test.bankTiers, 500);
    const auto pass = StartSeason({PassTemplate()});
    ASSERT_NE(pass, nullptr);
    pass->AddProgressPoints(test.pointsBeforeOpening);
    // Opening has to succeed in each case, at tier 3 too: the refusal under test comes with the
    // purchase.
    ASSERT_NE(windows->OpenWindowOnRoot(skipWindow, Engine::Any(BattlePassWindowContext{passID})), nullptr);
    // Added with the window open, so the purchase must look at the pass anew and not rely on what
    // held at opening.
    pass->AddProgressPoints(test.pointsWhileOpen);
    Buy();
    EXPECT_EQ(Gold(), 1000);
    EXPECT_EQ(pass->CurrentTier(), test.tierAfter);
    EXPECT_TRUE(skipEvents.empty());
    // Refusing the purchase is logged as a warning, whereas refusing to open the window is logged
    // as an error.
    EXPECT_TRUE(WasLogged(Engine::LogLevel::Warning, "Battle Pass is already at max tier."));
}

// The first case opens at tier 2 with 260 points and then jumps to 5260, well past the 1950 of
// tier 6. The other two stand at 450, tier 3, with no bank tier ahead: one has a bank of zero
// tiers, the other none.
INSTANTIATE_TEST_SUITE_P(SkipWindow, RefusedSkipTest,
                         testing::Values(RefusedSkip{"TopReachedWhileOpen", true, 3, 260, 5000, 6},
                                         RefusedSkip{"LastTrackTierOfABankOfNoTiers", true, 0, 450, 0, 3},
                                         RefusedSkip{"LastTrackTierWithoutABankIsFreeAndSkipsNothing", false, 0, 450, 0,
                                                     3}),
                         [](const testing::TestParamInfo<RefusedSkip>& param) { return param.param.what; });

} // namespace BattlePassViewTests
