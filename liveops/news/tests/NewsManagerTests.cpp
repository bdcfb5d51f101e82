/*
 * Drives the news manager through its public calls: which entries become items, their order and
 * priority, the read history, reminders, analytics and address checks. StartManager takes the
 * configured entries and, as a second list, the predefined ones; the tests then look at
 * NewsInstances() by index. Opening and action records go into a saved history, and HasBeenOpened,
 * the count of new items and the choice of the next pop-up all follow from it. Service doubles are
 * registered and removed inside the test that needs them.
 */
#include <algorithm>
#include <string>
#include <typeindex>
#include <vector>

#include <gtest/gtest.h>

#include "backend/api/IRemoteDataManager.h"
#include "liveops/news/tests/NewsTestSupport.h"

namespace NewsManagerTests
{

using namespace Vesk::NewsSystem;
using namespace Vesk::NewsSystem::Testing;
using Engine::LogLevel;
using Vesk::Core::GlobalManager::AGame;
using Vesk::DataStructures::UDateTime;
using Vesk::DataStructures::UTimeSpan;

class NewsManagerTest : public NewsFixture
{
};

TEST_F(NewsManagerTest, TheLoaderStartsItAfterTheServicesItCalls)
{
    StartManager({});
    const std::vector<std::type_index> needed = manager->GetDependencies().ToVector();
    // Looks only for membership, so the manager may list further dependencies and in another
    // order.
    for (const std::type_index type : {std::type_index(typeid(Vesk::WebAssets::WebAssetManager)),
                                       std::type_index(typeid(Vesk::RemoteData::IRemoteDataManager)),
                                       std::type_index(typeid(Vesk::ControlExpressions::ControlExpressionsManager)),
                                       std::type_index(typeid(Vesk::Timer::ITimerManager))})
        EXPECT_NE(std::ranges::find(needed, type), needed.end()) << Engine::TypeName(type);
}

TEST_F(NewsManagerTest, ShownConfigurationEntriesComeInOrderThenEveryPredefinedOne)
{
    auto condition = Engine::MakeObject<SwitchCondition>();
    // The condition is not met, which keeps "locked" out of the list.
    condition->Holds = false;
    NewsEntry devs = Entry("devs");
    devs.SetOnlyForDevs(true);
    NewsEntry locked = Entry("locked");
    locked.SetDisplayCondition(condition);
    NewsEntry reversed = Entry("reversed");
    // The interval runs from day 3 back to day 1. The entry is dropped and the mistake is logged
    // as an error.
    reversed.SetTimeConfig(NewsTimeConfig().WithDisplayInverval(At(3, 0), At(1, 0)));
    NewsEntry outside = Entry("outside");
    outside.SetTimeConfig(NewsTimeConfig().WithDisplayInverval(At(2, 0), At(4, 0)));
    NewsEntry inside = Entry("inside");
    // The interval ends at 12:00 on day 1, exactly the current time, and the item is still listed:
    // the end belongs to the interval.
    inside.SetTimeConfig(NewsTimeConfig().WithDisplayInverval(At(1, 0), At(1, 12)));
    NewsEntry predefinedDevs = Entry("predefined_devs", 5.0f);
    predefinedDevs.SetOnlyForDevs(true);

    StartManager({Entry("first"), devs, locked, reversed, outside, inside},
                 {Entry("predefined", 2.0f), predefinedDevs});

    // The position does not follow the priority: the predefined entries with 2 and 5 stand behind
    // configured ones of about 1. The predefined entry for devs is listed, while the configured
    // one is left out.
    EXPECT_EQ(InstanceIDs(), (std::vector<std::string>{"first", "inside", "predefined", "predefined_devs"}));
    EXPECT_TRUE(WasLogged(LogLevel::Error, "Start time is after end time!"));
    // Predefined entries keep their priority; they are not tested either.
    EXPECT_FLOAT_EQ(manager->NewsInstances()[2]->Priority(), 2.0f);
    EXPECT_FLOAT_EQ(manager->NewsInstances()[3]->Priority(), 5.0f);
    EXPECT_EQ(manager->GetNewsCount(), 4);
    Engine::Ptr<NewsManager> registered;
    EXPECT_TRUE(AGame::TryGetService(registered) && registered == manager);
}

TEST_F(NewsManagerTest, EarlierEntriesOfEqualPriorityAreRaisedByUpToATenth)
{
    StartManager({Entry("a"), Entry("b"), Entry("c")});
    ASSERT_EQ(manager->GetNewsCount(), 3);
    // With three entries the raise is 0.1 times the number of entries that follow, divided by 3.
    // So "a" gets 0.2 / 3 (about 1.067), "b" 0.1 / 3 (about 1.033) and "c" nothing. Equal entries
    // thus keep their order when compared by priority.
    EXPECT_FLOAT_EQ(manager->NewsInstances()[0]->Priority(), 1.0f + 0.2f / 3.0f);
    EXPECT_FLOAT_EQ(manager->NewsInstances()[1]->Priority(), 1.0f + 0.1f / 3.0f);
    EXPECT_FLOAT_EQ(manager->NewsInstances()[2]->Priority(), 1.0f);
}

TEST_F(NewsManagerTest, OpenedItemsStayReadAfterARestartAndOnlyUnopenedPopupsAreOffered)
{
    NewsEntry popupA = Entry("popup_a");
    popupA.SetIsPopup(true);
    NewsEntry popupB = Entry("popup_b");
    popupB.SetIsPopup(true);
    StartManager({Entry("plain"), popupA, popupB});
    EXPECT_EQ(manager->GetNumberOfNewNews(), 3);
    EXPECT_EQ(manager->TryToGetUnopenedPopupNewsInstance()->ID(), "popup_a");

    // Two separate records: "popup_a" counts as opened, "plain" only has its action completed and
    // stays new.
    manager->RecordNewsInstanceOpened("popup_a");
    manager->RecordNewsActionCompleted("plain");
    Step();
    Engine::DateTime openedAt;
    ASSERT_TRUE(manager->HasNewsInstanceBeenOpened("popup_a", openedAt));
    EXPECT_EQ(openedAt, At(1, 12));
    const Engine::Json saved = ContainerJson("progress");
    ASSERT_TRUE(saved.contains("D") && saved["D"].contains("news"));
    // The history is stored as JSON text inside the container's JSON, so it has to be parsed a
    // second time.
    const Engine::Json history = Engine::ParseJson(saved["D"]["news"].get<std::string>());
    EXPECT_TRUE(history["OpenedNews"].contains("popup_a"));
    EXPECT_TRUE(history["ActionCompletedNews"].contains("plain"));

    DropManager();
    NextRun();
    StartTimers();
    StartManager({Entry("plain"), popupA, popupB});
    // "plain" and "popup_b" are left. The completed action of "plain" survived the restart as
    // well, but does not make it read.
    EXPECT_EQ(manager->GetNumberOfNewNews(), 2);
    EXPECT_TRUE(manager->NewsInstances()[1]->HasBeenOpened());
    EXPECT_TRUE(manager->HasNewsActionCompleted("plain", openedAt));
    EXPECT_EQ(manager->TryToGetUnopenedPopupNewsInstance()->ID(), "popup_b");

    // Clears both records: all three items are new again and the completed action is gone.
    manager->ClearHistory();
    EXPECT_EQ(manager->GetNumberOfNewNews(), 3);
    EXPECT_FALSE(manager->HasNewsActionCompleted("plain", openedAt));
}

TEST_F(NewsManagerTest, ADueReminderMakesAnOpenedItemNewAgain)
{
    struct Case
    {
        const char* name;
        Engine::Ptr<ANewsComponent> reminder;
        // Expected answer of HasBeenOpened at the time of the check, not at the time of opening.
        bool opened;
    };
    // The items are opened on 31 May at 01:00 and checked on 1 June at 12:00, 35 hours later. A
    // cycle of 12 hours has passed by then, one of 48 has not. A listed date counts only when it
    // lies after the opening and not after the present: 1 June 06:00 does, 30 May and 2 June do
    // not. An empty list never brings the item back.
    const std::vector<Case> cases = {
        {"none", nullptr, true},
        {"periodic_due", Engine::MakeObject<NewsReminderComponent>(UTimeSpan(12, 0, 0)), false},
        {"periodic_not_due", Engine::MakeObject<NewsReminderComponent>(UTimeSpan(48, 0, 0)), true},
        {"listed_between", Engine::MakeObject<NewsReminderComponent>(std::vector<UDateTime>{UDateTime(At(1, 6))}),
         false},
        {"listed_before_opening",
         Engine::MakeObject<NewsReminderComponent>(
             std::vector<UDateTime>{UDateTime(Engine::DateTime(2026, 5, 30, 0, 0, 0, 0, Engine::DateTimeKind::Utc))}),
         true},
        {"listed_later", Engine::MakeObject<NewsReminderComponent>(std::vector<UDateTime>{UDateTime(At(2, 0))}), true},
        {"list_empty", Engine::MakeObject<NewsReminderComponent>(), true},
    };
    std::vector<NewsEntry> entries;
    for (const auto& c : cases)
    {
        NewsEntry entry = Entry(c.name);
        if (c.reminder != nullptr)
            entry.SetComponents({c.reminder});
        entries.push_back(entry);
    }
    // Opened yesterday at 01:00.
    clock().SetNow(std::chrono::sys_days{std::chrono::year{2026} / 5 / 31} + std::chrono::hours{1});
    StartManager(entries);
    for (const auto& c : cases)
        manager->RecordNewsInstanceOpened(c.name);
    // Only the clock moves, with no reload in between, so whether an item counts as opened is
    // worked out on each request from the current time.
    clock().SetNow(std::chrono::sys_days{std::chrono::year{2026} / 6 / 1} + std::chrono::hours{12});
    for (size_t i = 0; i < cases.size(); ++i)
        EXPECT_EQ(manager->NewsInstances()[i]->HasBeenOpened(), cases[i].opened) << cases[i].name;
}

TEST_F(NewsManagerTest, WithoutItemsNothingIsNewAndNothingIsDrawn)
{
    StartManager({});
    // An empty list is a normal state: the count is 0 and the getters answer null, as does opening
    // a window for a null item.
    EXPECT_EQ(manager->GetNumberOfNewNews(), 0);
    EXPECT_EQ(manager->TryToGetUnopenedPopupNewsInstance(), nullptr);
    EXPECT_EQ(manager->GetRandomNewsInstance(), nullptr);
    EXPECT_EQ(manager->OpenNewsDetailWindow(nullptr, "list", false), nullptr);
}

TEST_F(NewsManagerTest, InteractionsGoToAnalyticsWithTheirParametersInOrder)
{
    StartManager({Entry("a")});
    manager->LogNewsInteraction("a", "list", true); // no analytics service: nothing happens
    auto analytics = Engine::MakeObject<RecordingAnalytics>();
    AGame::RegisterService<Vesk::Analytics::IAnalytics>(analytics);
    manager->LogNewsInteraction("a", "newsWindow", true);
    manager->LogNewsInteraction("a", "taskQueuePopup", false);
    AGame::UnregisterService<Vesk::Analytics::IAnalytics>(analytics);

    // Two events, not three: the interaction logged before the service was there is lost, not kept
    // for later.
    ASSERT_EQ(analytics->Events.size(), 2u);
    const auto& event = analytics->Events[0];
    EXPECT_EQ(event.Name, "news_interaction");
    EXPECT_TRUE(event.Contextual);
    ASSERT_EQ(event.Parameters.size(), 3u);
    EXPECT_EQ(event.Parameters[0]->ParameterName, "news_id");
    EXPECT_EQ(std::get<std::string>(event.Parameters[0]->Value), "a");
    EXPECT_EQ(event.Parameters[1]->ParameterName, "action_invoked");
    // The flag is sent as a 64-bit integer, 1 for true and 0 for false. std::get throws if the
    // value holds another type, so the type is checked along with the number.
    EXPECT_EQ(std::get<int64_t>(event.Parameters[1]->Value), 1);
    EXPECT_EQ(event.Parameters[2]->ParameterName, "location");
    EXPECT_EQ(std::get<std::string>(event.Parameters[2]->Value), "newsWindow");
    EXPECT_EQ(std::get<int64_t>(analytics->Events[1].Parameters[1]->Value), 0);
}

TEST_F(NewsManagerTest, OnlyWellFormedWebAddressesReachTheWebAssetsAndBadOnesAreWarnedAbout)
{
    auto web = Engine::MakeObject<RecordingWebAssets>();
    AGame::RegisterService<Vesk::WebAssets::WebAssetManager>(web);
    NewsEntry good = Entry("good");
    good.SetMainGraphicUrl("https://cdn.example.com/news/a.png");
    good.SetVideoUrl("http://cdn.example.com/a.mp4");
    NewsEntry bad = Entry("bad");
    bad.SetMainGraphicUrl("file:///etc/passwd");
    bad.SetVideoUrl("not an address");
    StartManager({good, bad});
    // The addresses are requested while the manager loads, so the service can go right after the
    // start. The test still owns the double and reads its records below.
    AGame::UnregisterService<Vesk::WebAssets::WebAssetManager>(web);

    EXPECT_EQ(web->Addresses, (std::vector<std::string>{"https://cdn.example.com/news/a.png"}));
    // The item uses the very picture object that the web assets hand out for this address, not one
    // of its own.
    EXPECT_EQ(manager->NewsInstances()[0]->MainGraphic(), web->Shared["https://cdn.example.com/news/a.png"]);
    EXPECT_TRUE(manager->NewsInstances()[0]->IsVideoNews());
    EXPECT_EQ(manager->NewsInstances()[1]->MainGraphic(), nullptr);
    EXPECT_FALSE(manager->NewsInstances()[1]->IsVideoNews());
    EXPECT_TRUE(WasLogged(LogLevel::Warning, "MainGraphicUrl that is not a web address"));
    EXPECT_TRUE(WasLogged(LogLevel::Warning, "VideoUrl that is not a web address"));
}

TEST_F(NewsManagerTest, AddressChecksAcceptOnlyWellFormedAddresses)
{
    struct Case
    {
        const char* text;
        bool absolute;
        bool web;
    };
    // An absolute address needs a scheme that starts with a letter, and no blanks. A web address
    // also needs http or https in either case, two slashes and a host. One slash, nothing after
    // the slashes, or a port without a host therefore still passes as absolute but not as web. In
    // every row a web address is absolute too.
    const Case cases[] = {
        {"https://example.com/a.png", true, true},
        {"HTTP://example.com", true, true},
        {"https://user@example.com:8080/x?y#z", true, true},
        {"ftp://example.com/a", true, false},
        {"mailto:someone@example.com", true, false},
        {"https:/example.com", true, false},
        {"https://", true, false},
        {"https://:80/a", true, false},
        {"https://exa mple.com", false, false},
        {"/relative/path", false, false},
        {"", false, false},
        {"1http://example.com", false, false},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(NewsManager::IsAbsoluteAddress(c.text), c.absolute) << c.text;
        EXPECT_EQ(NewsManager::IsWebAddress(c.text), c.web) << c.text;
    }
    NewsManager::TestUri("https://example.com");
    // TestUri writes its result at error level even when the address is valid, so this entry marks
    // a success.
    EXPECT_TRUE(WasLogged(LogLevel::Error, "[NewsManager] Valid URI -> True"));
}

TEST_F(NewsManagerTest, APeriodicReminderWithoutAPositiveCycleIsWarnedAboutAtLoad)
{
    NewsEntry entry = Entry("forever");
    // A cycle of zero is due again as soon as the item was opened. The warning appears on loading,
    // without the item being opened first.
    entry.SetComponents({Engine::MakeObject<NewsReminderComponent>(UTimeSpan(0, 0, 0))});
    StartManager({entry});
    EXPECT_TRUE(WasLogged(LogLevel::Warning, "[NewsManager] The news 'forever' has a periodic reminder whose cycle"));
}

} // namespace NewsManagerTests
