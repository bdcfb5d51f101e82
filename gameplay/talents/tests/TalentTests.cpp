/*
 * Tests the talent manager on a small chain with known numbers, then the views over it. The base
 * fixture starts modifier, currency and world managers on one object; a test then adds the talent
 * manager with its own lists and loads it. Restart helpers end the run and begin another over the
 * saved data or over a hand-written save, while the talent objects themselves live on in the
 * fixture. The view tests build rows, list and screen in code and drive them through button
 * presses, simulated mouse input and stepped time.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/events/EventHandler.h"
#include "core/events/IGlobalEventAggregator.h"
#include "core/globalmanager/AGame.h"
#include "currency/model/BaseCurrencyManager.h"
#include "currency/model/CurrencyDefinitionInt.h"
#include "currency/testing/CurrencyTestSupport.h"
#include "data/testing/DataContainerTestSupport.h"
#include "gameplay/GameplayModule.h"
#include "gameplay/modifiers/DamageModifier.h"
#include "gameplay/root/TalentUpgradeEvent.h"
#include "gameplay/smallparts/LevelPricingDefinition.h"
#include "gameplay/talents/TalentDefinition.h"
#include "gameplay/talents/TalentManager.h"
#include "gameplay/talents/TalentsSaveDataVariable.h"
#include "gameplay/talents/views/TalentDisplayController.h"
#include "gameplay/talents/views/TalentDisplayItem.h"
#include "gameplay/talents/views/TalentUpgradeRow.h"
#include "gameplay/talents/views/ToggleablePopup.h"
#include "currency/displays/PurchaseWithCurrencyButton.h"
#include "meta/api/VisualInfoBubbleButton.h"
#include "platform/input/Input.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/events/EventSystem.h"
#include "presentation/visualpresets/VisualPresetBundle.h"
#include "platform/assets/Prefab.h"
#include "platform/scene/RectTransform.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/RecyclingVerticalList.h"
#include "platform/ui/RichTextLabel.h"
#include "platform/ui/ScrollRect.h"
#include "gameplay/utils/functions/LinearFunction.h"
#include "gameplay/worlds/MissionConfig.h"
#include "gameplay/worlds/WorldDefinition.h"
#include "gameplay/worlds/WorldGroup.h"
#include "gameplay/worlds/WorldManager.h"
#include "gameplay/worlds/WorldProgressSaveDataVariable.h"
#include "platform/reflection/RebootRegistry.h"
#include "platform/reflection/TypeRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Lifetime.h"
#include "presentation/notificationicons/GlobalNotificationHolder.h"
#include "progression/modifiers/IModifier.h"
#include "progression/modifiers/LinearLevelableModifierTemplate.h"
#include "progression/modifiers/ModifierManager.h"

namespace Cogfront::TalentTests
{
namespace
{

using Vesk::Core::GlobalManager::AGame;
using Vesk::CurrencySystem::CurrencyDefinitionInt;

// Makes a talent whose identifiers differ on purpose: the save ID is the bare id, as in the
// modifier name "talent_a", while the analytics ID is "talent-a", as in the upgrade event. Its
// damage modifier grows by 2 per level, so level 1 reads "2" and level 0 reads "0".
Engine::Ptr<TalentDefinition> MakeTalent(const std::string& id)
{
    auto talent = Engine::MakeObject<TalentDefinition>();
    talent->SetName(id);
    talent->SetSaveID(id);
    talent->SetAnalyticsID("talent-" + id);
    auto levelled = Engine::MakeObject<Vesk::Modifiers::LinearLevelableModifierTemplate>();
    levelled->SetModifier(Engine::MakeObject<DamageModifier>());
    levelled->SetValuePerLevel(2.0);
    talent->SetModifier(levelled);
    return talent;
}

// Chain P = [A, B, A], R = [C, A] over one world, priced 10 per level in soft currency (100 held).
class TalentTest : public Vesk::Saving::Testing::DataContainerFixture
{
protected:
    void SetUp() override
    {
        DataContainerFixture::SetUp();
        // The types must be registered before the services are created, and each restart helper
        // repeats this after moving to the next run.
        RegisterGameplayModule(Engine::TypeRegistry::Global(), reboots);
        StartServices();
    }

    void TearDown() override
    {
        // The services are destroyed before the base fixture tears down the saving set-up that
        // their variables use.
        StopServices();
        DataContainerFixture::TearDown();
    }

    void StartServices()
    {
        // Nothing here resolves load dependencies, so the order is kept by hand: modifiers,
        // currencies and worlds are loaded before a test adds the talent manager. The single world
        // has one mission and is not yet completed, which leaves the first five positions open.
        services = Engine::GameObject::Create("Services");
        modifiers = services->AddComponent<Vesk::Modifiers::ModifierManager>();
        ASSERT_TRUE(modifiers->Load(nullptr).IsCompletedSuccessfully());
        currencies = services->AddComponent<Vesk::CurrencySystem::BaseCurrencyManager>();
        currencies->m_CurrencyDefinitions = {soft};
        ASSERT_TRUE(currencies->Load(nullptr).IsCompletedSuccessfully());
        auto group = Engine::MakeObject<WorldGroup>();
        auto world = Engine::MakeObject<WorldDefinition>();
        world->SetSaveID("meadow");
        world->SetMissions({Engine::MakeObject<MissionConfig>()});
        group->SetWorlds({world}, {world});
        worlds = services->AddComponent<WorldManager>();
        worlds->SetWorldGroup(group);
        worlds->SetSaveDataVariable(MakeVariable<WorldProgressSaveDataVariable>(MakeDefinition("gameplay"), "worlds"));
        ASSERT_TRUE(static_cast<Vesk::Loader::ILoadable&>(*worlds).Load(nullptr).IsCompletedSuccessfully());
    }

    // Adds a talent manager to the running services and loads it. Everything is set before Load,
    // because the load checks the chain and rebuilds the levels from the lists, the maximum and
    // the saved length. Call it once per start of the services, since each call adds another
    // component.
    Engine::Ptr<TalentManager> StartTalents(std::vector<Engine::Ptr<TalentDefinition>> predefined,
                                            std::vector<Engine::Ptr<TalentDefinition>> repeating, int maxLevel = 100)
    {
        talents = services->AddComponent<TalentManager>();
        talents->SetTalentDefinitions(std::move(predefined), std::move(repeating));
        talents->SetMaxLevel(maxLevel);
        auto pricing = Engine::MakeObject<LevelPricingDefinition>();
        auto curve = Engine::MakeObject<LinearFunction>();
        // The price rises by 10 per position: index 0 costs 10 and index 4 costs 50.
        curve->m_Increment = 10.0f;
        pricing->SetPriceFunction(curve);
        pricing->SetCurrencyDefinition(soft);
        talents->SetPricingDefinition(pricing);
        talents->SetTalentUnlockableNotification(dot);
        // The container name "gameplay" and the key "talents" must match those in
        // RestartWithSavedLevel, or the hand-written save would not reach this variable.
        talents->SetSaveData(MakeVariable<TalentsSaveDataVariable>(MakeDefinition("gameplay"), "talents"));
        // A gtest ASSERT returns without a value and so cannot be used in a function that returns
        // a pointer; a failed load is recorded here and the test goes on.
        EXPECT_TRUE(static_cast<Vesk::Loader::ILoadable&>(*talents).Load(nullptr).IsCompletedSuccessfully());
        return talents;
    }
    Engine::Ptr<TalentManager> StartExampleChain() { return StartTalents({a, b, a}, {c, a}); }

    // Destroys the services, then drops the fixture's own pointers so that none of them keeps a
    // component of the ended run. The check for a living object allows the call after a start that
    // failed early or a stop already done.
    void StopServices()
    {
        if (Engine::IsAlive(services))
            Engine::DestroyImmediate(services);
        talents.reset();
        worlds.reset();
        currencies.reset();
        modifiers.reset();
    }
    // Ends the run and starts the services again over what was saved. The talent manager is not
    // part of this; the test adds a new one with StartTalents.
    void Restart()
    {
        // A changed chain length is saved at the end of the frame, so one frame passes before the
        // services go.
        Step();
        StopServices();
        NextRun();
        RegisterGameplayModule(Engine::TypeRegistry::Global(), reboots);
        StartServices();
    }
    // The next run starts over a save holding only this chain length.
    void RestartWithSavedLevel(const std::string& level)
    {
        StopServices();
        NextRun();
        Engine::Json text = Engine::Json::object();
        // The variable's value is itself JSON text held as a string inside the container's "D"
        // object: level "4" gives the string {"TalentLevel": 4}. The level is passed as text and
        // inserted unchanged.
        text["D"]["talents"] = R"({"TalentLevel": )" + level + "}";
        // The file is written between the two runs, before any service starts, so that the next
        // load reads it.
        WriteContainer("gameplay", text.dump());
        RegisterGameplayModule(Engine::TypeRegistry::Global(), reboots);
        StartServices();
    }
    // The levels in the order a, b, c, to be compared with a count of each talent's places in the
    // bought part of the chain.
    std::vector<int> Levels() const { return {a->CurrentLevel(), b->CurrentLevel(), c->CurrentLevel()}; }

    Engine::RebootRegistry reboots;
    // The currency and the talents belong to the fixture and not to the services, so the same
    // objects, with the levels they hold, pass from one run to the next.
    Engine::Ptr<CurrencyDefinitionInt> soft = CurrencyTesting::MakeCurrency<CurrencyDefinitionInt>("soft", 100);
    Engine::Ptr<TalentDefinition> a = MakeTalent("a");
    Engine::Ptr<TalentDefinition> b = MakeTalent("b");
    Engine::Ptr<TalentDefinition> c = MakeTalent("c");
    Engine::Ptr<Vesk::NotificationIcons::GlobalNotificationHolder> dot =
        Engine::MakeObject<Vesk::NotificationIcons::GlobalNotificationHolder>();
    Engine::Ptr<Engine::GameObject> services;
    Engine::Ptr<Vesk::Modifiers::ModifierManager> modifiers;
    Engine::Ptr<Vesk::CurrencySystem::BaseCurrencyManager> currencies;
    Engine::Ptr<WorldManager> worlds;
    Engine::Ptr<TalentManager> talents;
};

TEST_F(TalentTest, TheChainCyclesThroughTheRepeatingTalentsAfterTheFixedStart)
{
    const auto manager = StartExampleChain();
    // The chain reads a, b, a, then c, a, c, a and so on. The cycle continues the counts of the
    // fixed start: a already has two places there, so its first place in the cycle, index 4, gives
    // level 3.
    const std::vector<std::pair<Engine::Ptr<TalentDefinition>, int>> expected = {{a, 1}, {b, 1}, {a, 2}, {c, 1},
                                                                                 {a, 3}, {c, 2}, {a, 4}};
    for (size_t index = 0; index < expected.size(); ++index)
    {
        const TalentEntryData entry = manager->GetOrderedTalentDefinitionByIndex(static_cast<int>(index));
        EXPECT_EQ(entry.TalentDefinition, expected[index].first) << index;
        EXPECT_EQ(entry.Level, expected[index].second) << index;
    }
    // Index 2004 lies 2001 past the fixed start, which is 1000 full cycles of two and then the
    // second entry, a. Its level is 2 from the start, 1000 from the full cycles and 1 for this
    // place: 1003.
    EXPECT_EQ(manager->GetOrderedTalentDefinitionByIndex(3 + 2 * 1000 + 1).Level, 1 + 1000 + 1 + 1);
}

TEST_F(TalentTest, ANewSaveOffersTheFirstPositionAndEachWorldOpensFiveMore)
{
    const auto manager = StartExampleChain();
    EXPECT_EQ(manager->GetTalentState(1), TalentState::Purchasable);
    // Levels 2 to 5 lie within the five open positions but are still Locked, because only the next
    // position can be Purchasable. Level 6 lies beyond the open ones as well.
    for (int level = 2; level <= 6; ++level)
        EXPECT_EQ(manager->GetTalentState(level), TalentState::Locked) << level;
    EXPECT_EQ(manager->MaxTalentLevelAvailableForPurchase(), 5);
    // Completing world index 0 means a second world is reached, so 2 times 5 positions are open.
    worlds->SetHighestWorldIndexCompleted(0);
    EXPECT_EQ(manager->MaxTalentLevelAvailableForPurchase(), 10);

    // The first level needs no world. Levels 2 and 6 both name world 1, and the number goes up at
    // level 7, one past a multiple of five.
    const std::vector<std::pair<int, int>> required = {{1, 0}, {2, 1}, {6, 1}, {7, 2}};
    for (const auto& [level, world] : required)
        EXPECT_EQ(manager->GetWorldRequiredForTalent(level), world) << level;
    EXPECT_EQ(manager->GetTalentCost(0)->Value(), 10);
    EXPECT_EQ(manager->GetTalentCost(4)->Value(), 50);
}

TEST_F(TalentTest, BuyingTheNextPositionLevelsItsTalentReportsItAndRenamesTheModifiers)
{
    const auto manager = StartExampleChain();
    // Loading alone makes the manager a provider; no purchase is needed for that.
    EXPECT_TRUE(modifiers->HasProvider(manager.get()));
    std::vector<TalentUpgradeEvent> events;
    AGame::GlobalEventAggregator()->Register(Vesk::Core::Events::EventHandler<TalentUpgradeEvent>(
        [&events](TalentUpgradeEvent& upgrade) { events.push_back(upgrade); }));
    // The counters start after the load, so they count only what the purchase below raises.
    int unlocked = 0;
    int updates = 0;
    manager->NewTalentUnlockedSignal().AddListener(Engine::Signal<>::Callback([&unlocked] { ++unlocked; }));
    manager->ModifiersUpdatedSignal().AddListener(
        Engine::Signal<Vesk::Modifiers::IModifierProvider*>::Callback([&updates](auto*) { ++updates; }));
    // The first position costs 10 and 100 is held, so the load already sets the dot.
    EXPECT_EQ(dot->OwnNotificationsCount(), 1) << "the first position is affordable";

    manager->UpgradeTalent(a);
    EXPECT_EQ(manager->CurrentTalentLevel(), 1);
    EXPECT_EQ(Levels(), (std::vector<int>{1, 0, 0}));
    EXPECT_EQ(unlocked, 1);
    EXPECT_EQ(updates, 1);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].TalentID, "talent-a");
    EXPECT_EQ(events[0].Level, 1);
    // The event reports the price of the position just bought, index 0, and not the price of the
    // next one, which would be 20.
    EXPECT_EQ(events[0].CurrencySpent->GetValue<int32_t>(), 10);

    std::vector<std::string> names;
    for (const auto& modifier : manager->GetCurrentModifiers())
    {
        names.push_back(modifier->ID() + "=" + modifier->GetStringValue());
        EXPECT_EQ(modifier->Provider().get(), manager.get());
    }
    // No translator exists in this fixture, so the talents come from the two lists in order, each
    // once: a, b, c, although a appears three times in them.
    EXPECT_EQ(names, (std::vector<std::string>{"talent_a=2", "talent_b=0", "talent_c=0"}));

    // Resetting clears both the saved length and the levels held by the talent objects, which the
    // two checks below look at separately.
    manager->RemoveTalentProgress();
    EXPECT_EQ(manager->CurrentTalentLevel(), 0);
    EXPECT_EQ(Levels(), (std::vector<int>{0, 0, 0}));
}

TEST_F(TalentTest, OnlyThePurchasableNextPositionIsBought)
{
    const auto manager = StartExampleChain();
    // Position 0 belongs to a, so asking for b is refused: an error is logged, and neither the
    // chain length nor b's level moves.
    manager->UpgradeTalent(b);
    EXPECT_TRUE(log().ContainsFragment("Talent 'b' is not the purchasable next position 0: nothing bought"));
    EXPECT_EQ(manager->CurrentTalentLevel(), 0);
    EXPECT_EQ(b->CurrentLevel(), 0);

    // Five positions are open before the first world is completed: the sixth is refused.
    for (const auto& talent : {a, b, a, c, a})
        manager->UpgradeTalent(talent);
    // UpgradeTalent leaves spending to its caller, so the balance does not limit the loop: the
    // five prices add up to 150 while only 100 is held. What stops the sixth purchase is the world
    // limit.
    EXPECT_EQ(manager->CurrentTalentLevel(), 5);
    // c does stand at the next position, index 5, so the refusal comes from the position being
    // Locked and not from a wrong talent.
    EXPECT_FALSE(manager->CanUpgradeTalent(c.get()));
    manager->UpgradeTalent(c);
    EXPECT_EQ(manager->CurrentTalentLevel(), 5);
    EXPECT_EQ(Levels(), (std::vector<int>{3, 1, 1}));
}

TEST_F(TalentTest, TheLevelSurvivesARestartAndASavedLevelRebuildsEveryTalent)
{
    auto manager = StartExampleChain();
    manager->UpgradeTalent(a);
    manager->UpgradeTalent(b);
    Restart();
    // The talent objects outlive the restart with their levels, so they are reset first; the
    // levels checked below can then only come from the saved length.
    a->Reset();
    b->Reset();
    manager = StartExampleChain();
    EXPECT_EQ(manager->CurrentTalentLevel(), 2);
    EXPECT_EQ(Levels(), (std::vector<int>{1, 1, 0}));

    // This time the talents are not reset and still hold 1, 1, 0. The rebuild must replace these
    // levels and not add to them: the first four positions a, b, a, c give 2, 1, 1.
    RestartWithSavedLevel("4");
    manager = StartExampleChain();
    EXPECT_EQ(Levels(), (std::vector<int>{2, 1, 1}));
}

TEST_F(TalentTest, DamagedSavesAndBrokenChainsAreReportedAndKeptInBounds)
{
    // The saved length is far above the maximum of 10, so it is limited to 10 before the levels
    // are rebuilt from it.
    RestartWithSavedLevel("2000000000");
    auto manager = StartTalents({a, b, a}, {c, a}, 10);
    EXPECT_TRUE(log().ContainsFragment("Saved \"TalentLevel\" 2000000000 is outside 0 to 10 - using 10"));
    EXPECT_EQ(manager->CurrentTalentLevel(), 10);
    // Ten positions read a, b, a, c, a, c, a, c, a, c, which makes five of a, one of b and four of
    // c.
    EXPECT_EQ(Levels(), (std::vector<int>{5, 1, 4}));
    EXPECT_FALSE(manager->HasEnoughCurrencyForTalent(10));
    // The log is cleared before each further start, so a message found afterwards belongs to that
    // start.
    log().Clear();
    RestartWithSavedLevel("5");
    // With nothing to repeat, the chain ends after its two fixed positions. The saved length 5 is
    // within the default maximum of 100, so the load has to cope with bought positions that have
    // no talent.
    manager = StartTalents({a, b}, {});
    EXPECT_TRUE(log().ContainsFragment("No '_RepeatingTalentDefinitions': positions past 2 have no talent"));
    EXPECT_EQ(manager->GetOrderedTalentDefinitionByIndex(2).TalentDefinition, nullptr);
    log().Clear();
    RestartWithSavedLevel("0");
    // Without a fixed start the repeating list is not used either: index 0 gives no talent and
    // level 0, although c is in the cycle.
    manager = StartTalents({}, {c});
    EXPECT_TRUE(log().ContainsFragment("No '_InitialPredefinedTalentDefinitions': the chain has no talents"));
    EXPECT_EQ(manager->GetOrderedTalentDefinitionByIndex(0).Level, 0);
}

// A row of 100 units: its item with a purchase button, the world-requirement text and the marker.
Engine::Ptr<Engine::GameObject> BuildTalentRow()
{
    const auto root = Engine::GameObject::Create("Row");
    // The height of 100 is what the scroll position in the list test is calculated from.
    root->AddComponent<Engine::RectTransform>()->SetSizeDelta({200, 100});
    const auto row = root->AddComponent<TalentUpgradeRow>();
    const auto itemObject = Engine::GameObject::Create("Item", root->transform());
    const auto item = itemObject->AddComponent<TalentDisplayItem>();
    const auto buttonObject = Engine::GameObject::Create("Buy", itemObject->transform());
    const auto purchase = buttonObject->AddComponent<Vesk::CurrencySystem::View::PurchaseWithCurrencyButton>();
    purchase->SetPurchaseButton(buttonObject->AddComponent<Engine::Button>());
    item->SetCurrencyDisplay(purchase);
    const auto requirement = Engine::GameObject::Create("World", root->transform());
    const auto text = requirement->AddComponent<Engine::RichTextLabel>();
    row->Setup(item, text, nullptr, requirement, Engine::GameObject::Create("Marker", root->transform()));
    return root;
}

TEST_F(TalentTest, TappingItsOwnPurchaseButtonKeepsTheItemSelectedAndItsBubbleTakesTheTalentsLook)
{
    const auto manager = StartExampleChain();
    // The look is set before SetData, which hands the talent's visual to the bubble button.
    a->SetVisual(std::make_shared<Vesk::VisualPresets::VisualPresetBundle>());
    const auto events = Engine::GameObject::Create("EventSystem")->AddComponent<Engine::EventSystem>();
    const auto canvas = Engine::GameObject::Create("Canvas")->AddComponent<Engine::RectTransform>();
    canvas->gameObject()->AddComponent<Engine::Canvas>();
    // A 200 x 100 rectangle catching rays, `y` above its parent's centre.
    const auto widget = [](const char* name, const Engine::Ptr<Engine::RectTransform>& parent, float y) {
        const auto rect = Engine::GameObject::Create(name, parent)->AddComponent<Engine::RectTransform>();
        rect->SetSizeDelta({200, 100});
        rect->SetAnchoredPosition({0, y});
        rect->gameObject()->AddComponent<Engine::Image>();
        return rect;
    };
    const auto itemRect = widget("Item", canvas, 0);
    const auto item = itemRect->gameObject()->AddComponent<TalentDisplayItem>();
    const auto buy = widget("Buy", itemRect, 0);
    const auto purchase = buy->gameObject()->AddComponent<Vesk::CurrencySystem::View::PurchaseWithCurrencyButton>();
    purchase->SetPurchaseButton(buy->gameObject()->AddComponent<Engine::Button>());
    // The price is a child of the button, which is a child of the item. A press there hits an
    // object two levels below the item, and the item must still count as the selected one.
    widget("Price", buy, 0);
    widget("Elsewhere", canvas, -400);
    item->SetCurrencyDisplay(purchase);
    // The bubble button sits 200 above the item's centre, clear of both points pressed below.
    item->SetBubbleButton(widget("Info", itemRect, 200)
                              ->gameObject()
                              ->AddComponent<Entities::InfoBubbles::VisualInfoBubble::VisualInfoBubbleButton>());
    item->SetData(manager->GetOrderedTalentDefinitionByIndex(0), 0, TalentState::Purchasable,
                  manager->GetTalentCost(0));
    EXPECT_EQ(item->BubbleButtonComponent()->DynamicAdditiveVisual(), a->Visual());
    Step();

    // One press: a label for the failure message, the height on screen, and whether the item stays
    // selected.
    struct Case
    {
        const char* pressed;
        float y;
        bool keepsItem;
    };
    // The canvas centre is at 540, 960, where the item and its button lie. "Elsewhere" is 400
    // lower, at 560, and its height of 100 keeps it well away from the item.
    for (const Case& press : {Case{"the price inside the button", 960, true}, Case{"elsewhere", 560, false}})
    {
        // The selection is set anew for each case, so no case depends on what the press before it
        // left selected.
        events->SetSelectedGameObject(item->gameObject());
        Engine::Input::SimulateMousePosition({540, press.y});
        Engine::Input::SimulateMouseButton(0, true);
        // A frame passes after the press and another after the release, so that the event system
        // sees them as two separate changes.
        Step();
        Engine::Input::SimulateMouseButton(0, false);
        Step();
        EXPECT_EQ(events->currentSelectedGameObject() == item->gameObject(), press.keepsItem) << press.pressed;
    }
}

class TalentViewTest : public TalentTest
{
protected:
    void TearDown() override
    {
        // Tweens are ended first, so none goes on animating objects of a finished test while the
        // base tears down.
        Engine::TweenManager::KillAll();
        TalentTest::TearDown();
    }
    // Builds a view 300 high, room for three rows of 100, and the controller that fills its list.
    // The tests that read rows start the talent chain before calling this.
    void OpenScreen()
    {
        const auto view = Engine::GameObject::Create("View")->AddComponent<Engine::RectTransform>();
        view->SetSizeDelta({200, 300});
        scroll = view->gameObject()->AddComponent<Engine::ScrollRect>();
        scroll->SetHorizontal(false);
        scroll->SetVertical(true);
        scroll->SetContent(Engine::GameObject::Create("Content", view)->AddComponent<Engine::RectTransform>());
        list = view->gameObject()->AddComponent<Engine::RecyclingVerticalList>();
        // Set up on an inactive object, so that the controller wakes with its parts in place.
        const auto screen = Engine::GameObject::Create("Talents");
        screen->SetActive(false);
        controller = screen->AddComponent<TalentDisplayController>();
        controller->Setup(list, scroll, Engine::Prefab::FromBuilder("TalentRow", BuildTalentRow), nullptr, nullptr);
        screen->SetActive(true);
        Step();
    }
    // Scrolls to a data row before asking for it, because a recycling list keeps only rows near
    // the view built. The result is null when the row is not built. Fetch a row again after a jump
    // or a reload instead of keeping the pointer.
    Engine::Ptr<TalentUpgradeRow> Row(int dataIndex)
    {
        list->JumpToRow(dataIndex);
        const auto row = list->GetBuiltRow(dataIndex);
        return row ? row->GetComponent<TalentUpgradeRow>() : nullptr;
    }
    static Engine::Ptr<Engine::Button> BuyButton(const Engine::Ptr<TalentUpgradeRow>& row)
    {
        return row->TalentDisplayItemComponent()->PurchaseButton();
    }

    Engine::Ptr<Engine::ScrollRect> scroll;
    Engine::Ptr<Engine::RecyclingVerticalList> list;
    Engine::Ptr<TalentDisplayController> controller;
};

TEST_F(TalentViewTest, TheListShowsEveryPositionTopDownAndOpensAtTheNextOne)
{
    StartExampleChain();
    OpenScreen();
    EXPECT_EQ(list->rowCount(), 100);
    // A hundred rows of 100 less the view of 300 put the scroll at 9700, the very end, where the
    // next position, 0, is shown.
    EXPECT_NEAR(list->scrollPosition(), 100 * 100 - 300, 0.01f);
    // Data rows run from the top while the chain grows upwards, so data row 99 is position 0, and
    // position p is data row 99 - p.
    const auto bottom = list->GetBuiltRow(99)->GetComponent<TalentUpgradeRow>();
    EXPECT_EQ(bottom->Index(), 0);
    EXPECT_EQ(bottom->TalentDisplayItemComponent()->TalentEntry().TalentDefinition, a);
    EXPECT_TRUE(BuyButton(bottom)->IsInteractable());
    EXPECT_FALSE(bottom->LevelRequirementObject()->activeSelf());

    // A row names a world where a new group of five begins: positions 5, 10 and 15 show 1, 2 and
    // 3, the position divided by five.
    const std::vector<std::pair<int, std::string>> boundaries = {{5, "1"}, {10, "2"}, {15, "3"}};
    for (const auto& [position, world] : boundaries)
    {
        const auto row = Row(99 - position);
        ASSERT_NE(row, nullptr) << position;
        EXPECT_EQ(row->Index(), position);
        EXPECT_TRUE(row->LevelRequirementObject()->activeSelf()) << position;
        EXPECT_EQ(row->LevelRequirementText()->text(), world);
    }
}

TEST_F(TalentViewTest, OnlyTheNextPositionsButtonSpendsAndBuys)
{
    StartExampleChain();
    OpenScreen();
    // Data row 98 is position 1. Its price of 20 could be paid from 100, so the press does nothing
    // because the position is locked and not for lack of money.
    const auto second = Row(98);
    BuyButton(second)->Press();
    EXPECT_EQ(talents->CurrentTalentLevel(), 0);
    EXPECT_EQ(currencies->GetCurrencyPocket<int32_t>(soft)->Value(), 100) << "a locked row spends nothing";

    BuyButton(Row(99))->Press();
    EXPECT_EQ(talents->CurrentTalentLevel(), 1);
    EXPECT_EQ(a->CurrentLevel(), 1);
    // Here the price of 10 does leave the balance: the purchase button spends it, and
    // UpgradeTalent then moves the chain.
    EXPECT_EQ(currencies->GetCurrencyPocket<int32_t>(soft)->Value(), 90);
    // Both rows are fetched again after the purchase. Position 1 is now the next one and its 20 is
    // covered by the remaining 90; position 0 is bought and can no longer be pressed.
    EXPECT_TRUE(BuyButton(Row(98))->IsInteractable()) << "the list reloads on a purchase";
    EXPECT_FALSE(BuyButton(Row(99))->IsInteractable());
}

TEST_F(TalentViewTest, APopupHidesItselfAfterItsDelayAndIgnoresAClickWhileScaling)
{
    const auto popupObject = Engine::GameObject::Create("Popup");
    const auto popup = popupObject->AddComponent<ToggleablePopup>();
    const auto target = Engine::GameObject::Create("Bubble", popupObject->transform());
    const auto button = Engine::GameObject::Create("Open")->AddComponent<Engine::Button>();
    popup->SetTargetRoot(target);
    popup->SetButton(button);
    // The popup is put into its hidden state first, so the press below is the one that shows it
    // and starts the delay.
    popup->SetCurrentStateEditor(false);
    EXPECT_FALSE(target->activeSelf());

    button->Press();
    EXPECT_TRUE(popup->CurrentStateEditor());
    // At 0.1 s the popup is still scaling up; a click accepted at this moment would toggle it back
    // to hidden.
    StepSeconds(0.1);
    button->Press();
    EXPECT_TRUE(popup->CurrentStateEditor()) << "the click during the scale tween is ignored";
    // This reaches 1.15 s after the first press, just short of the 1.2 s delay. It also shows that
    // the ignored click did not hide the popup.
    StepSeconds(1.05);
    EXPECT_TRUE(target->activeSelf());
    EXPECT_TRUE(popup->CurrentStateEditor());
    // At 1.25 s the delay has passed and the state is already hidden. The target object is checked
    // only 0.25 s later, which leaves time for the scaling down before it is switched off.
    StepSeconds(0.1);
    EXPECT_FALSE(popup->CurrentStateEditor()) << "hidden 1.2 s after it was shown";
    StepSeconds(0.25);
    EXPECT_FALSE(target->activeSelf());
}

} // namespace
} // namespace Cogfront::TalentTests
