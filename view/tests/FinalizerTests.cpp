/*
 * Checks how a load is finished by changing the screen or opening a window, alone and as entries
 * of a sequential list. The Boolean result of TryFinalizeLoad tells whether an entry took the
 * load: true ends a list, false lets it go on to the next entry. The finalizers are not handed a
 * manager; they find the one registered by LoadedManager, so the tests load managers first, or
 * late on purpose.
 */
#include "ViewTestSupport.h"

#include "core/loader/SequentialLoadFinalizer.h"
#include "platform/tasks/Tasks.h"
#include "view/loader/ScreenLoadFinalizer.h"
#include "view/loader/WindowOnScreenLoadFinalizer.h"

namespace ViewTests
{

using Vesk::Loader::ILoadFinalizer;
using Vesk::Loader::ScreenLoadFinalizer;
using Vesk::Loader::SequentialLoadFinalizer;
using Vesk::Loader::WindowOnScreenLoadFinalizer;

/// A finalizer that records that it was asked and answers true.
class RecordingFinalizer : public Engine::Object, public ILoadFinalizer
{
public:
    Engine::Task<bool> TryFinalizeLoad() override
    {
        // The journal entry is the only trace that a list reached this entry, since the task it
        // returns is already complete.
        Journal().push_back("asked");
        return Engine::Task<bool>::FromResult(true);
    }
};

Engine::Task<bool> RunList(std::vector<Engine::Ptr<ILoadFinalizer>> entries)
{
    auto list = Engine::MakeObject<SequentialLoadFinalizer>();
    list->SetFinalizers(std::move(entries));
    return list->TryFinalizeLoad();
}

TEST_F(ViewFixture, AScreenFinalizerWithoutScreenDeclinesAtOnce)
{
    // No screen manager is loaded either, so the missing screen has to be noticed before any
    // waiting starts.
    Engine::Task<bool> task = Engine::MakeObject<ScreenLoadFinalizer>()->TryFinalizeLoad();
    ASSERT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_FALSE(task.Result());
}

TEST_F(ViewFixture, AScreenFinalizerWaitsForTheScreenManagerThenChangesTheScreen)
{
    auto finalizer = Engine::MakeObject<ScreenLoadFinalizer>(Screen("menu", "Menu"));
    Engine::Task<bool> task = finalizer->TryFinalizeLoad();
    // Two frames without a manager must leave the task pending, neither failed nor declined.
    Step(2);
    EXPECT_FALSE(task.IsCompleted()); // no screen manager yet

    // Loading registers the manager, which lets the waiting finalizer go on.
    auto screens = LoadedManager<ScreenManager>("Screens");
    StepUntil(task);
    ASSERT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_TRUE(task.Result());
    EXPECT_EQ(screens->CurrentScreenID(), "menu");
}

TEST_F(ViewFixture, AScreenFinalizerFinishesEvenWhenTheChangeIsRefused)
{
    auto screens = LoadedManager<ScreenManager>("Screens");
    // The empty scene path is refused without a frame being stepped. The result is still true,
    // because it says that the finalizer did its part, not that the screen changed.
    Engine::Task<bool> task = Engine::MakeObject<ScreenLoadFinalizer>(Screen("broken", ""))->TryFinalizeLoad();
    ASSERT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_TRUE(task.Result());
    EXPECT_FALSE(screens->CurrentScreenID().has_value());
}

TEST_F(ViewFixture, AWindowOnScreenFinalizerChangesTheScreenThenOpensTheWindow)
{
    auto screens = LoadedManager<ScreenManager>("Screens");
    auto windows = LoadedManager<WindowManager>("Windows");
    auto finalizer = Engine::MakeObject<WindowOnScreenLoadFinalizer>(Screen("menu", "Menu"), Window("Welcome"));
    Engine::Task<bool> task = finalizer->TryFinalizeLoad();
    EXPECT_TRUE(windows->OpenWindows().empty()); // the screen comes first
    StepUntil(task);
    ASSERT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_TRUE(task.Result());
    EXPECT_EQ(screens->CurrentScreenID(), "menu");
    ASSERT_EQ(windows->OpenWindows().size(), 1u);
    EXPECT_EQ(windows->OpenWindows()[0]->Definition()->UniqueID(), "Welcome");
    EXPECT_TRUE(windows->OpenWindows()[0]->IsOpen()); // its life is not awaited
}

TEST_F(ViewFixture, AWindowOnScreenFinalizerWithoutWindowChangesTheScreenAndDeclines)
{
    auto screens = LoadedManager<ScreenManager>("Screens");
    // The screen change still runs, but the missing window turns the answer into false, so the
    // list goes on to the recording entry.
    auto noWindow = Engine::MakeObject<WindowOnScreenLoadFinalizer>(Screen("menu", "Menu"), nullptr);
    Engine::Task<bool> task = RunList({noWindow, Engine::MakeObject<RecordingFinalizer>()});
    StepUntil(task);
    ASSERT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_TRUE(task.Result()); // from the next entry, which was tried
    EXPECT_EQ(Journal(), (std::vector<std::string>{"asked"}));
    EXPECT_EQ(screens->CurrentScreenID(), "menu");

    // With neither screen nor window there is nothing to wait for, so it declines at once.
    Engine::Task<bool> neither = Engine::MakeObject<WindowOnScreenLoadFinalizer>()->TryFinalizeLoad();
    ASSERT_TRUE(neither.IsCompletedSuccessfully());
    EXPECT_FALSE(neither.Result());
}

TEST_F(ViewFixture, ASequentialListTriesTheNextScreenFinalizerAfterOneDeclines)
{
    auto screens = LoadedManager<ScreenManager>("Screens");
    // The first entry has no screen and answers false, the second changes to "shop" and answers
    // true, and that ends the list.
    Engine::Task<bool> task = RunList({Engine::MakeObject<ScreenLoadFinalizer>(),
                                       Engine::MakeObject<ScreenLoadFinalizer>(Screen("shop", "Shop")),
                                       Engine::MakeObject<RecordingFinalizer>()});
    StepUntil(task);
    ASSERT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_TRUE(task.Result());
    EXPECT_EQ(screens->CurrentScreenID(), "shop");
    EXPECT_TRUE(Journal().empty()); // the third is never asked
}

} // namespace ViewTests
