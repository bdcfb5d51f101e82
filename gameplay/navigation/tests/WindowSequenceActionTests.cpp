/*
 * Queues two window steps on the global sequencer and checks that the second window opens only
 * after the first has closed. The steps run as coroutines, so the tests advance frames between an
 * action and its check. What is open is read from the window manager, and whether a step has
 * finished from the step itself.
 */
#include <string>

#include <gtest/gtest.h>

#include "core/testing/GameTestSupport.h"
#include "gameplay/navigation/WindowSequenceAction.h"
#include "platform/assets/Prefab.h"
#include "platform/scene/GameObject.h"
#include "progression/sequences/GlobalSequencer.h"
#include "view/windows/WindowController.h"
#include "view/windows/WindowManager.h"

namespace Cogfront::WindowSequenceActionTests
{
namespace
{

using Vesk::View::WindowDefinition;

// A root object with the global sequencer and the window manager loaded.
class WindowSequenceActionTest : public GameTests::GameFixture
{
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        CreateGame();
        sequencer = Engine::GameObject::Create("Sequencer")->AddComponent<Vesk::SequenceActions::GlobalSequencer>();
        // Both loads must be finished when they return, as nothing here waits for them; a failure
        // ends the set-up at once.
        ASSERT_TRUE(sequencer->Load(nullptr).IsCompletedSuccessfully());
        windows = Engine::GameObject::Create("Windows")->AddComponent<Vesk::View::WindowManager>();
        ASSERT_TRUE(windows->Load(nullptr).IsCompletedSuccessfully());
        Step();
    }

    // Builds a window definition without asset files: the prefab's filler adds a plain
    // WindowController to the root. The name also becomes the definition's ID, which OpenWindow
    // returns.
    static Engine::Ptr<WindowDefinition> Window(const std::string& name)
    {
        auto window = Engine::MakeObject<WindowDefinition>();
        window->SetUniqueID(name);
        window->SetPrefab(Engine::Prefab::FromFiller(name, [](const Engine::Ptr<Engine::GameObject>& root) {
            root->AddComponent<Vesk::View::WindowController<>>();
        }));
        return window;
    }

    // The one open window's definition name, "none" or "several".
    std::string OpenWindow() const
    {
        const auto& open = windows->OpenedWindows();
        if (open.size() != 1)
            return open.empty() ? "none" : "several";
        return open.front()->WindowDefinition()->ID();
    }

    // Needs an open window, since front() on an empty list is undefined.
    void CloseOpenWindow() { windows->CloseWindowImmediately(windows->OpenedWindows().front()); }

    Engine::Ptr<Vesk::SequenceActions::GlobalSequencer> sequencer;
    Engine::Ptr<Vesk::View::WindowManager> windows;
};

TEST_F(WindowSequenceActionTest, WindowStepsOfOneTrackOpenOneAfterTheOtherClosed)
{
    const auto first = Engine::MakeObject<WindowSequenceAction>(Window("First"), Engine::Any());
    const auto second = Engine::MakeObject<WindowSequenceAction>(Window("Second"), Engine::Any());
    // Both steps are queued before any frame runs, so only the sequencer's order holds the second
    // one back.
    sequencer->Append(first);
    sequencer->Append(second);
    Step(3);
    EXPECT_EQ(OpenWindow(), "First");
    // Ten more frames give the second step ample time to open its window, should it not wait for
    // the first.
    Step(10);
    EXPECT_EQ(OpenWindow(), "First") << "the second waits while the first is open";
    EXPECT_FALSE(first->IsComplete());

    // Closing calls the step's closed-callback, which clears the flag its coroutine polls once a
    // frame. The frames after it let the first step finish and the second open its window.
    CloseOpenWindow();
    Step(3);
    EXPECT_TRUE(first->IsComplete());
    EXPECT_EQ(OpenWindow(), "Second");
    CloseOpenWindow();
    Step(3);
    EXPECT_TRUE(second->IsComplete());
    EXPECT_EQ(OpenWindow(), "none");
}

} // namespace
} // namespace Cogfront::WindowSequenceActionTests
