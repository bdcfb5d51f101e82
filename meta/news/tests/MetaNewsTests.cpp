/*
 * Tests the news service and the pop-up task together, on top of the shared news fixture.
 * StartGameNews builds a service from a list of entries, the task asks that service for a pop-up,
 * and a recording window notes what it was opened with. Windows and tasks move on only as the
 * tests step the engine, so the checks come after a few steps.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "liveops/news/NewsDetailWindowContext.h"
#include "liveops/news/tests/NewsTestSupport.h"
#include "meta/news/NewsManagerExtended.h"
#include "meta/news/TryOpenNewsPopup.h"
#include "platform/assets/Prefab.h"
#include "presentation/notificationicons/GlobalNotificationHolder.h"
#include "view/windows/WindowController.h"
#include "view/windows/WindowDefinition.h"
#include "view/windows/WindowManager.h"

namespace Cogfront::MetaNewsTests
{
namespace
{

using Vesk::NewsSystem::NewsDetailWindowContext;
using Vesk::NewsSystem::NewsEntry;

// The list is a function-local static that outlives a single test, so SetUp clears it; entries
// left by an earlier test would otherwise break the exact comparisons.
std::vector<std::string>& Opened()
{
    static std::vector<std::string> opened;
    return opened;
}

// Records what it was opened with.
class RecordingNewsWindow final : public Vesk::View::WindowController<NewsDetailWindowContext>
{
protected:
    void PrepareToOpenWindow(const NewsDetailWindowContext& context) override
    {
        Opened().push_back(context.News->ID() + "@" + context.Location + (context.IsPopup ? ":popup" : ""));
    }
};

// The game's news service over the save folder, with its dot holder, a window manager and the news window.
class MetaNewsTest : public Vesk::NewsSystem::Testing::NewsFixture
{
protected:
    void SetUp() override
    {
        NewsFixture::SetUp();
        Opened().clear();
        windows = Engine::GameObject::Create("Windows")->AddComponent<Vesk::View::WindowManager>();
        ASSERT_TRUE(windows->Load(nullptr).IsCompletedSuccessfully());
        task->m_WindowDefinition = Engine::MakeObject<Vesk::View::WindowDefinition>();
        task->m_WindowDefinition->SetUniqueID("NewsWindow");
        task->m_WindowDefinition->SetPrefab(
            Engine::Prefab::FromFiller("NewsWindow", [](const Engine::Ptr<Engine::GameObject>& top) {
                top->AddComponent<RecordingNewsWindow>();
            }));
    }

    void StartGameNews(std::vector<NewsEntry> entries)
    {
        config = Engine::MakeObject<Vesk::NewsSystem::NewsConfig>();
        config->SetNews(std::move(entries));
        const auto object = Engine::GameObject::Create("News");
        // The object stays inactive until the holder, config and data variable are set, so that
        // activating it finds all three in place.
        object->SetActive(false);
        extended = object->AddComponent<NewsManagerExtended>();
        extended->m_NewNewsNotifHolder = holder;
        extended->SetConfig(config);
        extended->SetNewsData(MakeVariable<Vesk::NewsSystem::NewsDataVariable>(MakeDefinition("progress"), "news"));
        object->SetActive(true);
        manager = extended;
        ASSERT_TRUE(manager->Load(nullptr).IsCompletedSuccessfully());
    }

    static NewsEntry Popup(const std::string& id)
    {
        NewsEntry entry = Entry(id);
        entry.SetIsPopup(true);
        return entry;
    }

    Engine::Ptr<Vesk::View::WindowManager> windows;
    Engine::Ptr<TryOpenNewsPopup> task = Engine::MakeObject<TryOpenNewsPopup>();
    Engine::Ptr<Vesk::NotificationIcons::GlobalNotificationHolder> holder =
        Engine::MakeObject<Vesk::NotificationIcons::GlobalNotificationHolder>();
    Engine::Ptr<NewsManagerExtended> extended;
};

TEST_F(MetaNewsTest, WithoutAnUnopenedPopupTheTaskEndsWithoutAWindow)
{
    // The order of the passes matters: the first runs before any service exists, and the second
    // adds one whose only entry is not a pop-up. Both early exits of the task must finish without
    // suspending.
    for (const bool withService : {false, true})
    {
        if (withService)
            StartGameNews({Entry("plain")});
        Engine::Task<> run = task->Execute({});
        EXPECT_TRUE(run.IsCompletedSuccessfully());
        EXPECT_TRUE(windows->OpenedWindows().empty());
    }
}

TEST_F(MetaNewsTest, TheFirstUnopenedPopupOpensAsAPopupAndTheTaskWaitsForItsWindow)
{
    StartGameNews({Entry("plain"), Popup("first"), Popup("second")});
    Engine::Ptr<Vesk::NewsSystem::NewsManager> service;
    ASSERT_TRUE(Vesk::Core::GlobalManager::AGame::TryGetService(service));
    EXPECT_EQ(service, manager);

    Engine::Task<> run = task->Execute({});
    Step(3);
    // The text is the entry's ID, "@", the task's POPUP_LOCATION and ":popup" for the context's
    // pop-up flag. "plain" comes first in the list but is passed over because it is not a pop-up.
    EXPECT_EQ(Opened(), (std::vector<std::string>{"first@NewsPopup:popup"}));
    EXPECT_FALSE(run.IsCompleted());
    windows->CloseAllWindowsImmediately();
    Step(3);
    EXPECT_TRUE(run.IsCompletedSuccessfully());
    // Still one entry after the window has closed: a single run opens a single item, so "second"
    // is left for another run.
    EXPECT_EQ(Opened().size(), 1u);
}

TEST_F(MetaNewsTest, TheNewNewsCountIsTheHoldersOwnCount)
{
    StartGameNews({Entry("a"), Entry("b"), Popup("c")});
    EXPECT_EQ(holder->OwnNotificationsCount(), 3);
    manager->RecordNewsInstanceOpened("b");
    // Three unopened entries give 3, and opening "b" leaves 2. The test does not request an update
    // itself, so recording the opening has to refresh the holder too.
    EXPECT_EQ(holder->OwnNotificationsCount(), 2);
}

} // namespace
} // namespace Cogfront::MetaNewsTests
