/*
 * Checks how reward instances get their displays and how those displays are reused. A preset hands
 * out a display made from its template or taken from the pool, and releasing a display parks it
 * under the pool in a stack kept for its preset. The controller tests first fill the preset list
 * that `SetUp` leaves empty, then show a reward of several parts and look at the parent and the
 * pool after cleaning up. The last tests follow what a display sets off once its content changes
 * or its button is pressed.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/scene/Lifetime.h"
#include "rewards/core/EmptyRewardInstance.h"
#include "platform/ui/Button.h"
#include "rewards/core/MultiRewardInstance.h"
#include "view/views/EventBehaviour.h"
#include "rewards/displays/RewardDisplayUpdatedAction.h"
#include "rewards/testing/RewardTestDoubles.h"
#include "ui/statecontrols/StatePreset.h"
#include "rewards/displays/RewardDefinitionDisplays.h"
#include "rewards/displays/tests/DisplayTestSupport.h"

namespace RewardInstanceDisplayTests
{
namespace
{

using namespace RewardDisplayTesting;
using Vesk::CurrencySystem::View::CurrencyDisplay;
using Vesk::Rewards::EmptyRewardInstance;
using Vesk::Rewards::MultiRewardInstance;
using Vesk::Rewards::CurrencyRewards::CurrencyIntRewardInstance;
using Vesk::Rewards::CurrencyRewards::Display::Instances::CurrencyRewardInstanceDisplay;
using Vesk::Rewards::Testing::NamedReward;

// A state preset that counts how often it was applied.
class CountingPreset : public Vesk::StateControls::StateChange::BaseStatePreset
{
public:
    void Apply() const override { ++applied; }
    // Mutable because `Apply` is const and still has to count.
    mutable int applied = 0;
};

// Records the game events that reach it.
class EventRecorder : public Vesk::View::EventBehaviour
{
public:
    void HandleGameEvent(const std::string& eventID, bool& stopPropagation, const Engine::Any& param) override
    {
        // The event is noted whatever it carries, while a payload is kept only if it holds a
        // reward instance, so the two lists can differ in length.
        events.push_back(eventID);
        if (Ptr<IRewardInstance> reward; param.TryGet(reward))
            payloads.push_back(reward);
        // Ends the event's way upwards at this object.
        stopPropagation = true;
    }
    std::vector<std::string> events;
    std::vector<Ptr<IRewardInstance>> payloads;
};

// The message expected when the pool comes across a parked display that no longer exists; it has
// to stay in step with the text the pool logs.
constexpr const char* DESTROYED = "[RewardDisplaysPool] Pooled object contained reference to destroyed object";

class RewardInstanceDisplayTest : public DisplayFixture
{
protected:
    void SetUp() override
    {
        DisplayFixture::SetUp();
        namedTemplate =
            MakeTemplate("Named", [](const Ptr<GameObject>& root) { root->AddComponent<NamedRewardDisplay>(); });
        // The CurrencyDisplay sits on the template's root, where `ShownCurrencies` looks for it.
        currencyTemplate = MakeTemplate("Currency", [](const Ptr<GameObject>& root) {
            auto display = root->AddComponent<CurrencyRewardInstanceDisplay>();
            display->CurrencyDisplay = root->AddComponent<CurrencyDisplay>();
        });
        currencyPreset = MakePreset<RewardInstanceDisplayPreset>(currencyTemplate);
        controller = GameObject::Create("Controller")->AddComponent<RewardInstanceDisplayController>();
        controller->m_ParentTransform = parent;
        // No preset is listed yet; a test that shows something through the controller adds its
        // own, and their order matters.
        controller->m_AvailableDisplays = Engine::MakeObject<AvailableRewardInstanceDisplays>();
    }

    // A reward of two parts whose amounts differ, so that a mixed-up order or currency shows in
    // the "coins 20", "gems 5" texts.
    Ptr<IRewardInstance> CoinsAndGems() const
    {
        return Engine::MakeObject<MultiRewardInstance>(
            std::vector<Ptr<IRewardInstance>>{Engine::MakeObject<CurrencyIntRewardInstance>(coins, 20),
                                              Engine::MakeObject<CurrencyIntRewardInstance>(gems, 5)});
    }
    // The currency and value each child of `transform` shows, as "coins 20".
    static std::vector<std::string> ShownCurrencies(const Ptr<Engine::Transform>& transform)
    {
        std::vector<std::string> shown;
        // Expects a CurrencyDisplay on each child, so it suits just those transforms that hold
        // currency displays and nothing else.
        for (const auto& child : Children(transform))
        {
            const auto& amount = child->gameObject()->GetComponent<CurrencyDisplay>()->CurrentAmount();
            shown.push_back(amount->CurrencyDefinition()->Name() + " " + amount->GetFormattedValue(false));
        }
        return shown;
    }

    Ptr<GameObject> namedTemplate;
    Ptr<GameObject> currencyTemplate;
    Ptr<RewardInstanceDisplayPreset> currencyPreset;
    Ptr<RewardInstanceDisplayController> controller;
};

TEST_F(RewardInstanceDisplayTest, APoolParksUpToTheMaximumOfItsPresetAndDestroysTheRest)
{
    auto preset = MakePreset<RewardInstanceDisplayPreset>(namedTemplate);
    std::vector<Ptr<ABaseRewardInstanceDisplay>> made;
    // All nine are taken before the first is released; releasing in between would hand the same
    // display out again and the stack would never pass its maximum of 8.
    for (int index = 0; index < 9; ++index)
        made.push_back(preset->GetRewardInstanceDisplay(parent, false));
    for (const auto& display : made)
        pool->ReleaseDisplay(display);
    // Lets the scene advance before the checks, which expect the ninth display to be gone.
    Step();

    EXPECT_EQ(pool->PooledCount(*preset), 8);
    EXPECT_EQ(pool->transform()->childCount(), 8);
    for (int index = 0; index < 8; ++index)
    {
        // Parked displays are switched off and moved under the pool, so they neither show nor
        // count among the children of `parent`.
        EXPECT_FALSE(made[static_cast<size_t>(index)]->gameObject()->activeSelf());
        EXPECT_EQ(made[static_cast<size_t>(index)]->transform()->parent(), pool->transform());
    }
    // Just the component goes, not its object, which is why `parent` still has one child below and
    // that child no longer has a NamedRewardDisplay.
    EXPECT_FALSE(Engine::IsAlive(made[8])) << "the ninth display's component is destroyed";
    ASSERT_EQ(parent->childCount(), 1) << "its object stays where it was";
    EXPECT_FALSE(parent->GetChild(0)->gameObject()->GetComponent<NamedRewardDisplay>());

    // The stack holds made[0] to made[7], so made[7] is on top. Taking it must also undo the
    // parking: active again and back under the requested parent.
    EXPECT_EQ(preset->GetRewardInstanceDisplay(parent, false), made[7]) << "last parked, first taken";
    EXPECT_TRUE(made[7]->gameObject()->activeSelf());
    EXPECT_EQ(made[7]->transform()->parent(), parent);
}

TEST_F(RewardInstanceDisplayTest, PresetsOverOneTemplateKeepSeparateStacksAndOnlyPooledOnesTake)
{
    // All three presets share one template, so whatever separates their displays must come from
    // the preset and not from the template.
    auto first = MakePreset<RewardInstanceDisplayPreset>(namedTemplate);
    auto second = MakePreset<RewardInstanceDisplayPreset>(namedTemplate);
    auto unpooled = MakePreset<RewardInstanceDisplayPreset>(namedTemplate, false);
    auto fromFirst = first->GetRewardInstanceDisplay(parent, false);
    auto fromUnpooled = unpooled->GetRewardInstanceDisplay(parent, false);
    pool->ReleaseDisplay(fromFirst);
    pool->ReleaseDisplay(fromUnpooled);

    EXPECT_EQ(pool->PooledCount(*first), 1);
    EXPECT_EQ(pool->PooledCount(*second), 0);
    EXPECT_EQ(pool->PooledCount(*unpooled), 1) << "a display is parked whatever its preset's flag";
    // The stack of `second` is empty, so it makes a new display even though one of the same
    // template is parked for `first`.
    EXPECT_NE(second->GetRewardInstanceDisplay(parent, false), fromFirst);
    // An unpooled preset makes a new display even while one of its own is parked.
    EXPECT_NE(unpooled->GetRewardInstanceDisplay(parent, false), fromUnpooled);
    // Comes last to show that neither request above took the display parked for `first`.
    EXPECT_EQ(first->GetRewardInstanceDisplay(parent, false), fromFirst);
}

TEST_F(RewardInstanceDisplayTest, AParkedDisplayDestroyedFromOutsideIsReplacedByANewOne)
{
    auto preset = MakePreset<RewardInstanceDisplayPreset>(namedTemplate);
    auto parked = preset->GetRewardInstanceDisplay(parent, false);
    pool->ReleaseDisplay(parked);
    // Destroys the object behind the pool's back, so the stack keeps an entry that points to a
    // dead display.
    Engine::DestroyImmediate(parked->gameObject());

    // Taking from the stack meets the dead entry, logs it once, drops it and falls back to making
    // a display, so the caller still gets a live one.
    auto fresh = preset->GetRewardInstanceDisplay(parent, false);
    EXPECT_EQ(log().Count(DESTROYED), 1);
    ASSERT_TRUE(Engine::IsAlive(fresh));
    EXPECT_NE(fresh, parked);
    EXPECT_EQ(fresh->Preset(), preset);
    EXPECT_EQ(pool->PooledCount(*preset), 0) << "the dead entry is dropped";
}

TEST_F(RewardInstanceDisplayTest, ThePoolMakesTheListedPooledPresetsDisplaysInAdvance)
{
    auto listed = MakePreset<RewardInstanceDisplayPreset>(namedTemplate);
    listed->InitInstances = 3;
    auto unpooled = MakePreset<RewardInstanceDisplayPreset>(namedTemplate, false);
    auto starting = GameObject::Create("Starting");
    // The object stays inactive while the pool is added and its list filled, so that the pool
    // starts with the complete list when the object is switched on.
    starting->SetActive(false);
    auto early = starting->AddComponent<RewardDisplaysPool>();
    // Of the three entries just the first leads to displays made ahead, 3 as set in
    // `InitInstances`; the unpooled preset gets none, and a null entry must do no harm.
    early->m_RewardDisplayPresets = {listed, unpooled, nullptr};
    starting->SetActive(true);
    Step();
    EXPECT_EQ(early->PooledCount(*listed), 3);
    EXPECT_EQ(early->PooledCount(*unpooled), 0);
}

TEST_F(RewardInstanceDisplayTest, NestedPresetListsFollowTheModificationRule)
{
    auto a = MakePreset<RewardInstanceDisplayPreset>(namedTemplate);
    auto b = MakePreset<RewardInstanceDisplayPreset>(namedTemplate);
    auto c = MakePreset<RewardInstanceDisplayPreset>(namedTemplate);
    auto d = MakePreset<RewardInstanceDisplayPreset>(namedTemplate);
    // Removing b from {a, b, c} leaves {a, c}. Adding {c, d} then appends d alone, because c is
    // already there, which gives {a, c, d}.
    auto given = Engine::MakeObject<RewardInstanceDisplayPresetList>(RewardInstanceDisplayPresetList{a, b, c});
    auto container = MakePreset<RewardInstanceDisplayPreset>(namedTemplate);
    container->RemoveDisplayPresets =
        Engine::MakeObject<RewardInstanceDisplayPresetList>(RewardInstanceDisplayPresetList{b});
    container->AddDisplayPresets =
        Engine::MakeObject<RewardInstanceDisplayPresetList>(RewardInstanceDisplayPresetList{c, d});
    // An empty list, not null: under the Replace rule it takes the place of all three given
    // presets, so nested displays have none left.
    container->ReplaceByDisplayPresets = Engine::MakeObject<RewardInstanceDisplayPresetList>();

    // With the rule a new preset starts with, the very same list object comes back, not an equal
    // copy.
    EXPECT_EQ(container->GetDisplayPresetsForNestedDisplays(given), given);
    container->DisplayListModification = DisplayListModificationType::AddAndRemove;
    EXPECT_EQ(*container->GetDisplayPresetsForNestedDisplays(given), (RewardInstanceDisplayPresetList{a, c, d}));
    EXPECT_EQ(given->size(), 3u) << "the given list is copied";
    container->DisplayListModification = DisplayListModificationType::Replace;
    EXPECT_TRUE(container->GetDisplayPresetsForNestedDisplays(given)->empty());
}

TEST_F(RewardInstanceDisplayTest, AMultiRewardWithoutAContainerPresetSpreadsItsChildrenUnderTheParent)
{
    // Nothing listed can show a reward of several parts as a whole, so the parts are placed one by
    // one, directly under `parent`.
    controller->m_AvailableDisplays->Displays->push_back(currencyPreset);
    int assigned = 0;
    controller->OnDisplayAssignedEvent().AddListener(
        [&assigned](Ptr<IRewardInstance>, Ptr<ABaseRewardInstanceDisplay>) { ++assigned; });

    controller->SetRewardInstance(CoinsAndGems());
    EXPECT_EQ(ShownCurrencies(parent), (std::vector<std::string>{"coins 20", "gems 5"}));
    // One event for each part; the multi reward has no display here and so raises none.
    EXPECT_EQ(assigned, 2);

    // Cleaning returns both displays to the pool, which also takes them out from under `parent`.
    controller->CleanDisplay();
    EXPECT_EQ(pool->PooledCount(*currencyPreset), 2);
    EXPECT_EQ(parent->childCount(), 0);
}

TEST_F(RewardInstanceDisplayTest, AContainerWithACustomParentHoldsTheChildrenAndIsParkedAfterThem)
{
    auto containerTemplate = MakeTemplate("Container", [](const Ptr<GameObject>& root) {
        auto inner = GameObject::Create("Inner", root->transform());
        // Children go under "Inner" and not beside the container, so `parent` ends up with the
        // container as its one child.
        root->AddComponent<JournalingMultiDisplay>()->m_CustomParentTransform = inner->transform();
    });
    auto containerPreset = MakePreset<RewardInstanceDisplayPreset>(containerTemplate);
    *controller->m_AvailableDisplays->Displays = {containerPreset, currencyPreset};
    int assigned = 0;
    controller->OnDisplayAssignedEvent().AddListener(
        [&assigned](Ptr<IRewardInstance>, Ptr<ABaseRewardInstanceDisplay>) { ++assigned; });

    controller->SetRewardInstance(CoinsAndGems());
    ASSERT_EQ(parent->childCount(), 1);
    auto container = parent->GetChild(0)->gameObject()->GetComponent<JournalingMultiDisplay>();
    ASSERT_TRUE(container);
    EXPECT_EQ(ShownCurrencies(container->m_CustomParentTransform.lock()),
              (std::vector<std::string>{"coins 20", "gems 5"}));
    EXPECT_EQ(assigned, 3) << "the container counts as a placed display";

    // The children must leave "Inner" before the container is parked. Otherwise they would go into
    // the pool inside it and turn up again with its next use.
    controller->Hide();
    EXPECT_EQ(GameTests::Journal(), (std::vector<std::string>{"release container"}));
    EXPECT_EQ(pool->PooledCount(*currencyPreset), 2) << "the children were parked first";
    EXPECT_EQ(pool->PooledCount(*containerPreset), 1);
    EXPECT_EQ(container->m_CustomParentTransform.lock()->childCount(), 0);
}

TEST_F(RewardInstanceDisplayTest, PresetOrderDecidesAndHiddenOrUnknownRewardsPlaceNothing)
{
    auto chestTemplate = MakeTemplate(
        "Chest", [](const Ptr<GameObject>& root) { root->AddComponent<NamedRewardDisplay>()->Only = "chest"; });
    // The narrow preset comes first in the list. A "chest" fits both presets and gets the first,
    // while a "key" is turned down by `Only` and falls to the second; with the order reversed, the
    // general preset would take both.
    auto chestPreset = MakePreset<RewardInstanceDisplayPreset>(chestTemplate);
    auto anyPreset = MakePreset<RewardInstanceDisplayPreset>(namedTemplate);
    auto presets =
        Engine::MakeObject<RewardInstanceDisplayPresetList>(RewardInstanceDisplayPresetList{chestPreset, anyPreset});

    EXPECT_TRUE(MultiRewardInstanceDisplay::DisplayRewardInstance(Engine::MakeObject<NamedReward>("chest"), parent,
                                                                  presets, nullptr));
    EXPECT_TRUE(MultiRewardInstanceDisplay::DisplayRewardInstance(Engine::MakeObject<NamedReward>("key"), parent,
                                                                  presets, nullptr));
    ASSERT_EQ(parent->childCount(), 2);
    EXPECT_EQ(parent->GetChild(0)->gameObject()->GetComponent<NamedRewardDisplay>()->Preset(), chestPreset);
    EXPECT_EQ(parent->GetChild(1)->gameObject()->GetComponent<NamedRewardDisplay>()->Preset(), anyPreset);

    // A multi reward made of nothing but empty parts places no display, and the answer is false.
    auto empties = Engine::MakeObject<MultiRewardInstance>(std::vector<Ptr<IRewardInstance>>{
        Engine::MakeObject<EmptyRewardInstance>(), Engine::MakeObject<EmptyRewardInstance>()});
    EXPECT_FALSE(MultiRewardInstanceDisplay::DisplayRewardInstance(empties, parent, presets, nullptr));
    // Both presets show named rewards, so a currency reward finds no match. Unlike the empty
    // parts, it is reported in the log, once and with its class name.
    EXPECT_FALSE(MultiRewardInstanceDisplay::DisplayRewardInstance(
        Engine::MakeObject<CurrencyIntRewardInstance>(coins, 1), parent, presets, nullptr));
    EXPECT_EQ(parent->childCount(), 2);
    EXPECT_EQ(log().Count("[MultiRewardInstanceDisplay] RewardInstanceDisplay not found in AvailableDisplays for "
                          "'CurrencyIntRewardInstance'"),
              1);
}

TEST_F(RewardInstanceDisplayTest, AnUpdatedActionForBothAppliesItsPresetAfterEitherDisplayChanges)
{
    auto object = GameObject::Create("Both");
    // Kept inactive until the action has its target and its preset, so that both are in place when
    // the object is switched on.
    object->SetActive(false);
    auto instanceDisplay = object->AddComponent<NamedRewardDisplay>();
    auto definitionDisplay = object->AddComponent<RandomRewardDefinitionDisplay>();
    auto action = object->AddComponent<RewardDisplayUpdatedAction>();
    action->TargetDisplay = RewardDisplayUpdatedAction::TargetDisplayType::Both;
    auto preset = std::make_shared<CountingPreset>();
    action->StatePreset = preset;
    object->SetActive(true);

    instanceDisplay->SetRewardInstance(Engine::MakeObject<NamedReward>("a"));
    EXPECT_EQ(preset->applied, 1);
    definitionDisplay->SetRewardDefinition(Engine::MakeObject<Vesk::Rewards::Testing::NamedRewardDefinition>("a"),
                                           0.0f);
    EXPECT_EQ(preset->applied, 3) << "the definition display reports its probability and then its change";
    // Once destroyed, the action must no longer listen to the displays: the count stays at 3
    // although another reward is set.
    Engine::DestroyImmediate(action);
    instanceDisplay->SetRewardInstance(Engine::MakeObject<NamedReward>("b"));
    EXPECT_EQ(preset->applied, 3);
}

TEST_F(RewardInstanceDisplayTest, AButtonDisplaySendsItsInstanceUpOncePerClickHoweverOftenItIsShown)
{
    auto recorder = GameObject::Create("Window")->AddComponent<EventRecorder>();
    // The button is a child of the window, so the event has to travel up the hierarchy to reach
    // the recorder.
    auto object = GameObject::Create("Button", recorder->transform());
    auto button = object->AddComponent<Engine::Button>();
    auto display = object->AddComponent<RewardInstanceButtonDisplay>();
    display->m_Button = button;
    // Switching off and on makes the display start up again with its button assigned. If that
    // added a second click listener, the single press below would record two events.
    object->SetActive(false);
    object->SetActive(true);
    auto reward = Engine::MakeObject<NamedReward>("a");
    display->SetRewardInstance(reward);

    button->Press();
    EXPECT_EQ(recorder->events, (std::vector<std::string>{"RewardDisplayClicked"}));
    // Stops the test here if no payload came, because the next check reads the first entry.
    ASSERT_EQ(recorder->payloads.size(), 1u);
    EXPECT_EQ(recorder->payloads[0], reward);
}

} // namespace
} // namespace RewardInstanceDisplayTests
