/*
 * Checks the world views against a real WorldManager: the card's labels and bar, the display of
 * the current world, the switch buttons and the world requirement. The fixture builds a card on
 * which WorldDisplay passes a world to a ParentAtomicDisplay, which passes it on to the number and
 * mission displays. Shown condenses what they wrote into one string. Most expected changes arrive
 * through the manager's change signal, so the order of creating, showing and hiding a view
 * matters.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/globalmanager/AGame.h"
#include "data/testing/DataContainerTestSupport.h"
#include "gameplay/GameplayModule.h"
#include "gameplay/worlds/MissionConfig.h"
#include "gameplay/worlds/WorldDefinition.h"
#include "gameplay/worlds/WorldGroup.h"
#include "gameplay/worlds/WorldInstance.h"
#include "gameplay/worlds/WorldManager.h"
#include "gameplay/worlds/WorldProgressSaveDataVariable.h"
#include "gameplay/worlds/requirements/WorldProgressRequirement.h"
#include "gameplay/worlds/views/CurrentWorldDefinitionDisplay.h"
#include "gameplay/worlds/views/WorldDisplay.h"
#include "gameplay/worlds/views/WorldMissionAtomicDisplay.h"
#include "gameplay/worlds/views/WorldNumberAtomicDisplay.h"
#include "gameplay/worlds/views/WorldSwitchController.h"
#include "platform/reflection/RebootRegistry.h"
#include "platform/reflection/TypeRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Lifetime.h"
#include "platform/scene/RectTransform.h"
#include "platform/tasks/Task.h"
#include "platform/ui/Button.h"
#include "platform/ui/RichTextLabel.h"
#include "ui/widgets/atomicdisplays/ParentAtomicDisplay.h"
#include "ui/widgets/progressbars/ABasicProgressBarDisplay.h"

namespace Cogfront::WorldViewsTests
{
namespace
{

using Vesk::Conditions::ComparisonActivationRule;

// Stands in for a drawn progress bar and keeps the last fill it was given. It starts at -1, which
// differs from an empty bar's 0, so a bar that was never filled can be told apart.
class RecordedBar : public Vesk::CustomUI::ABasicProgressBarDisplay
{
public:
    float Fill = -1.0f;
    void SetFill(float fill) override { Fill = fill; }
    void SetFillColor(Engine::Color) override {}
};

// Builds a world with default missions and no visual, so showing it exercises the labels and the
// bar alone.
Engine::Ptr<WorldDefinition> MakeViewedWorld(int missions)
{
    auto world = Engine::MakeObject<WorldDefinition>();
    std::vector<Engine::Ptr<MissionConfig>> configs;
    for (int index = 0; index < missions; ++index)
        configs.push_back(Engine::MakeObject<MissionConfig>());
    world->SetMissions(std::move(configs));
    return world;
}

Engine::Ptr<Engine::RichTextLabel> MakeLabel()
{
    return Engine::GameObject::Create("Label")
        ->AddComponent<Engine::RectTransform>()
        ->gameObject()
        ->AddComponent<Engine::RichTextLabel>();
}

// Wires the whole card in SetUp but starts no manager, because some tests first check what happens
// without one.
class WorldViewsTest : public Vesk::Saving::Testing::DataContainerFixture
{
protected:
    void SetUp() override
    {
        DataContainerFixture::SetUp();
        RegisterGameplayModule(Engine::TypeRegistry::Global(), reboots);
        auto card = Engine::GameObject::Create("WorldCard");
        display = card->AddComponent<WorldDisplay>();
        auto parent = card->AddComponent<Vesk::CustomUI::ParentAtomicDisplay>();
        display->SetParentAtomicDisplay(parent);
        number = card->AddComponent<WorldNumberAtomicDisplay>();
        number->SetNumberText(numberLabel = MakeLabel());
        auto mission = card->AddComponent<WorldMissionAtomicDisplay>();
        mission->SetCurrentMissionNumberText(currentLabel = MakeLabel());
        mission->SetTotalMissionNumberText(totalLabel = MakeLabel());
        mission->SetProgressBar(bar = card->AddComponent<RecordedBar>());
        // The parent hands a world just to the displays listed here; being on the same object is
        // not relied on.
        parent->ChildDisplays() = {number, mission};
    }

    // The managers hold their progress, which holds its variable: destroyed here, they let go of both.
    void TearDown() override
    {
        // Skips managers that are no longer alive, so nothing is destroyed twice.
        for (const auto& started : managers)
            if (Engine::IsAlive(started))
                Engine::DestroyImmediate(started->gameObject());
        managers.clear();
        DataContainerFixture::TearDown();
    }

    Engine::Ptr<WorldManager> StartManager()
    {
        auto group = Engine::MakeObject<WorldGroup>();
        // Two authored worlds of 5 and 3 missions are followed by a looping one of 4, so index 2
        // already loops.
        group->SetWorlds({MakeViewedWorld(5), MakeViewedWorld(3)}, {MakeViewedWorld(4)});
        auto worlds = Engine::GameObject::Create("Worlds")->AddComponent<WorldManager>();
        managers.push_back(worlds);
        worlds->SetWorldGroup(group);
        worlds->SetSaveDataVariable(
            MakeVariable<WorldProgressSaveDataVariable>(MakeDefinition("gameplay"), "worldProgress"));
        Engine::Task<> load = static_cast<Vesk::Loader::ILoadable&>(*worlds).Load(nullptr);
        // Load may need a frame to finish; the check after it guards the tests against half-loaded
        // progress.
        Step();
        EXPECT_TRUE(load.IsCompletedSuccessfully());
        return worlds;
    }
    // Gives "number: mission / total at fill". The fill is cut to three characters, not rounded: 2
    // / 3 becomes "0.666667" and then "0.6".
    std::string Shown() const
    {
        return numberLabel->text() + ": " + currentLabel->text() + " / " + totalLabel->text() + " at " +
               std::to_string(bar->Fill).substr(0, 3);
    }
    // Records the last mission, which completes all before it, and then sets the highest completed
    // index. The second step moves the manager to the next world, as the tests below expect.
    void CompleteWorld(WorldManager& worlds, int index)
    {
        const auto world = worlds.GetOrCreateWorldInstance(index);
        world->RecordMissionCompleted(world->TotalMissionCount() - 1);
        worlds.SetHighestWorldIndexCompleted(index);
    }

    Engine::RebootRegistry reboots;
    std::vector<Engine::Ptr<WorldManager>> managers;
    Engine::Ptr<WorldDisplay> display;
    Engine::Ptr<WorldNumberAtomicDisplay> number;
    Engine::Ptr<Engine::RichTextLabel> numberLabel;
    Engine::Ptr<Engine::RichTextLabel> currentLabel;
    Engine::Ptr<Engine::RichTextLabel> totalLabel;
    Engine::Ptr<RecordedBar> bar;
};

TEST_F(WorldViewsTest, AWorldShowsItsNumberItsMissionToPlayAndTheMissionsDone)
{
    // The instance brings its own five-mission definition for index 2 and takes just the save data
    // from the manager.
    const auto world = Engine::MakeObject<WorldInstance>(MakeViewedWorld(5), 2, StartManager()->SaveData());
    world->SetCompletedMissions(2);
    display->SetWorld(world);
    // Index 2 is shown as world 3, two completed missions make the third the one to play, and the
    // bar stands at 2 / 5.
    EXPECT_EQ(Shown(), "3: 3 / 5 at 0.4");
    world->SetCompletedMissions(5);
    display->SetWorld(world);
    // The mission index stays at 4, so the label reads 5 and the bar 4 / 5 = 0.8, not full.
    EXPECT_EQ(Shown(), "3: 5 / 5 at 0.8") << "a completed world stays at its last mission";
}

TEST_F(WorldViewsTest, TheCurrentWorldIsShownAgainWheneverTheWorldsChange)
{
    // Adding the component to an active object shows it at once, so the missing manager is logged
    // here.
    auto current = Engine::GameObject::Create("Current")->AddComponent<CurrentWorldDefinitionDisplay>();
    EXPECT_TRUE(log().Contains("WorldManager not found!"));
    Engine::DestroyImmediate(current->gameObject());

    const auto worlds = StartManager();
    worlds->GetCurrentWorld()->SetCompletedMissions(1);
    current = Engine::GameObject::Create("Current")->AddComponent<CurrentWorldDefinitionDisplay>();
    current->SetWorldDisplay(display);
    // The world display was set after the first showing, so hiding and showing again is what
    // brings the current world onto the card.
    current->gameObject()->SetActive(false);
    current->gameObject()->SetActive(true);
    EXPECT_EQ(Shown(), "1: 2 / 5 at 0.2");
    CompleteWorld(*worlds, 0);
    EXPECT_EQ(Shown(), "2: 1 / 3 at 0.0");
    current->gameObject()->SetActive(false);
    worlds->GetCurrentWorld()->SetCompletedMissions(2);
    // Had the display still listened, two missions done would have made it "2: 3 / 3 at 0.6".
    EXPECT_EQ(Shown(), "2: 1 / 3 at 0.0") << "a hidden display follows nothing";
}

TEST_F(WorldViewsTest, TheSwitchOpensEarlierWorldsAndTheOneAfterTheHighestCompleted)
{
    const auto worlds = StartManager();
    auto controller = Engine::GameObject::Create("Switch")->AddComponent<WorldSwitchController>();
    auto previous = Engine::GameObject::Create("Previous")->AddComponent<Engine::Button>();
    auto next = Engine::GameObject::Create("Next")->AddComponent<Engine::Button>();
    controller->SetPreviousButton(previous);
    controller->SetNextButton(next);
    // The controller was shown before it had buttons, so their first state has to be asked for by
    // hand.
    controller->Refresh();
    EXPECT_FALSE(previous->interactable());
    EXPECT_FALSE(next->interactable()) << "world 1 is locked in a new save";

    CompleteWorld(*worlds, 0);
    // No Refresh is called here: the change signal updates the buttons. The current world is now
    // 1, so world 0 lies behind it, while world 2 stays locked until world 1 is completed.
    EXPECT_TRUE(previous->interactable());
    EXPECT_FALSE(next->interactable());
    previous->Press();
    EXPECT_EQ(worlds->GetCurrentWorld()->WorldIndex(), 0);
    EXPECT_FALSE(previous->interactable());
    // Going back does not lower the highest completed world, so world 1 is still open.
    EXPECT_TRUE(next->interactable());
    next->Press();
    EXPECT_EQ(worlds->GetCurrentWorld()->WorldIndex(), 1);
}

TEST_F(WorldViewsTest, AWorldRequirementIsMetFromItsWorldAndMissionOn)
{
    auto requirement = Engine::MakeObject<WorldProgressRequirement>();
    requirement->SetActivationValue(WorldProgress(1, 0));
    requirement->SetActivationRule(ComparisonActivationRule::GreaterOrEqualsTo);
    // Registered before a manager exists, yet it must hear the changes of the one started later.
    requirement->RegisterListeners();
    int changes = 0;
    requirement->StateChangedSignal().AddListener(Engine::Signal<>::Callback([&changes] { ++changes; }));
    // Starts from an unlikely value to show that a failed TryGetValue overwrites it with world 0,
    // mission 0.
    WorldProgress value(7, 7);
    EXPECT_FALSE(requirement->TryGetValue(value));
    EXPECT_EQ(value, WorldProgress(0, 0));
    EXPECT_FALSE(requirement->Evaluate());

    const auto worlds = StartManager();
    worlds->GetCurrentWorld()->SetCompletedMissions(4);
    EXPECT_EQ(changes, 1);
    // The world is compared before the mission: (0, 4) is below (1, 0) although its mission is
    // higher.
    EXPECT_FALSE(requirement->Evaluate()) << "world 0, mission 4";
    CompleteWorld(*worlds, 0);
    // Completing world 0 moves progress to exactly (1, 0), which GreaterOrEqualsTo accepts.
    EXPECT_TRUE(requirement->Evaluate()) << "world 1, mission 0";
    requirement->UnregisterListeners();
    const int heard = changes;
    worlds->GetCurrentWorld()->SetCompletedMissions(1);
    // Compared with the count taken after unregistering, so the test does not depend on how many
    // signals completing a world raises.
    EXPECT_EQ(changes, heard);
}

} // namespace
} // namespace Cogfront::WorldViewsTests
