/*
 * Opens a three-page tutorial window through the real window manager and checks its paging and the
 * event it reports on opening. The window is put together in a prefab builder that also stores its
 * parts in the fixture, so the tests can press buttons and read the page directly. Each opening
 * builds new parts and overwrites the stored ones, so they are valid only for the latest window.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/events/EventHandler.h"
#include "core/events/IGlobalEventAggregator.h"
#include "core/globalmanager/AGame.h"
#include "meta/tutorials/TutorialEvents.h"
#include "meta/tutorials/TutorialWindowController.h"
#include "meta/tutorials/tests/GameTutorialTestSupport.h"
#include "ui/statecontrols/AMultiStateBehaviour.h"
#include "view/windows/WindowDefinition.h"

namespace Cogfront::TutorialWindowTests
{
namespace
{

using Entities::View::Window::Scripts::TutorialWindowController;
using Vesk::Core::GlobalManager::AGame;

// The state names must match the step IDs given to the window in Open, as the pages are switched
// by name.
class PageStates final : public Vesk::StateControls::StateChange::AMultiStateBehaviour
{
public:
    std::vector<std::string> GetAvailableStates() const override { return {"first", "second", "third"}; }
};

class TutorialWindowTest : public GameTutorialTesting::GameTutorialFixture
{
protected:
    /// Opens the paged window with `conversionId` and keeps its parts.
    void Open(const std::string& conversionId)
    {
        auto definition = Engine::MakeObject<Vesk::View::WindowDefinition>();
        definition->SetUniqueID("TutorialWindow");
        // Runs when the window is created, hence the ID is captured by value. The object stays
        // inactive until buttons, pages and conversion ID are set, so the controller is first
        // activated with its full setup.
        definition->SetPrefab(Engine::Prefab::FromBuilder("TutorialWindow", [this, conversionId] {
            auto object = Engine::GameObject::Create("TutorialWindow");
            object->SetActive(false);
            object->AddComponent<Engine::RectTransform>();
            window = object->AddComponent<TutorialWindowController>();
            next = Engine::GameObject::Create("Next", object->transform())->AddComponent<Engine::Button>();
            close = Engine::GameObject::Create("Close", object->transform())->AddComponent<Engine::Button>();
            pages = object->AddComponent<PageStates>();
            window->SetButtons(next, close);
            window->SetStepsMultiState(pages);
            window->SetStepStateIds({"first", "second", "third"});
            window->SetConversionTutorialId(conversionId);
            object->SetActive(true);
            return object;
        }));
        windows->OpenWindowOnRoot(definition);
        Step(30);
        ASSERT_NE(window, nullptr);
    }
    /// "<page> <next shown> <close shown>".
    std::string Shown() const
    {
        // std::to_string turns the flags into 1 or 0, so the first page with only the next button
        // showing reads "first 1 0".
        return pages->CurrentState() + " " + std::to_string(next->gameObject()->activeSelf()) + " " +
               std::to_string(close->gameObject()->activeSelf());
    }

    Engine::Ptr<TutorialWindowController> window;
    Engine::Ptr<Engine::Button> next;
    Engine::Ptr<Engine::Button> close;
    Engine::Ptr<PageStates> pages;
};

TEST_F(TutorialWindowTest, TheNextButtonTurnsThePagesUntilTheLastShowsOnlyTheCloseButton)
{
    Open("");
    std::vector<std::string> shown{Shown()};
    // Two presses reach the last page; the third shows that a further press leaves it there and
    // does not wrap round to the first.
    for (int press = 0; press < 3; ++press)
    {
        next->onClick().Dispatch();
        shown.push_back(Shown());
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"first 1 0", "second 1 0", "third 0 1", "third 0 1"}));

    // Each opening starts at the first page.
    windows->CloseAllWindowsImmediately();
    Step(30);
    Open("");
    EXPECT_EQ(Shown(), "first 1 0");
}

TEST_F(TutorialWindowTest, OnlyAConversionIdentifierIsReportedWhenTheWindowOpens)
{
    std::vector<std::string> triggered;
    // Kept in a named variable because the same handler is needed again to unregister it.
    const Vesk::Core::Events::EventHandler<Entities::Tutorial::Scripts::EventTutorialTriggered> onTriggered(
        [&triggered](Entities::Tutorial::Scripts::EventTutorialTriggered& event) {
            triggered.push_back(event.TutorialId);
        });
    // Registered before the first opening, so a report for the empty ID would be caught too.
    AGame::GlobalEventAggregator()->Register(onTriggered);
    Open("");
    windows->CloseAllWindowsImmediately();
    Step(30);
    Open("tutorial_merge");
    // The handler refers to the local list, so it has to leave the global aggregator before the
    // test returns.
    AGame::GlobalEventAggregator()->Unregister(onTriggered);
    EXPECT_EQ(triggered, (std::vector<std::string>{"tutorial_merge"}));
}

} // namespace
} // namespace Cogfront::TutorialWindowTests
