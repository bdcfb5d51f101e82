/*
 * Drives the real news views against a real NewsManager: the list with its preview cards, the
 * countdown line and the full card with its component displays. A test starts the managers with
 * its entries, builds the views in code as small object trees, then presses buttons or moves the
 * clock. It checks the outcome in toggles, texts and object activity, and also in the opened
 * state, the analytics events and the log. Parts of a tree are found again by the names they were
 * created with, so the names in the builders and in the checks must agree.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "liveops/news/NewsActionComponents.h"
#include "liveops/news/NewsComponentDisplays.h"
#include "liveops/news/NewsDetailPopupWindowController.h"
#include "liveops/news/NewsInstancePreviewButtonController.h"
#include "liveops/news/NewsInstanceView.h"
#include "liveops/news/NewsInstancesPreviewsController.h"
#include "liveops/news/NewsTimerInfoView.h"
#include "liveops/news/tests/NewsTestSupport.h"
#include "platform/assets/Prefab.h"
#include "platform/scene/Transform.h"
#include "platform/testing/ScriptedVideoPlayback.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/video/VideoPlayer.h"
#include "presentation/dynamicsprites/DynamicSpriteDisplay.h"
#include "presentation/localization/LocalizedString.h"
#include "progression/timers/BaseTimerController.h"
#include "rewards/core/IRewardInstance.h"
#include "ui/statecontrols/toggles/ToggleObjects.h"
#include "view/views/ParentViewBehaviour.h"

namespace NewsViewTests
{

using namespace Vesk::NewsSystem;
using namespace Vesk::NewsSystem::Testing;
using Engine::GameObject;
using Engine::LogLevel;
using Engine::Ptr;
using Vesk::Core::GlobalManager::AGame;
using Vesk::StateControls::Toggle::ToggleActiveObjects;

// A reward component with nothing to hand out. Claims doubles as the claimed flag, but
// ClaimReward() does not consult it: a second call would raise it to 2, which lets a test see
// whether the display held back a repeated press.
class ViewReward final : public ARewardNewsComponent
{
public:
    Ptr<Vesk::Rewards::Interface::IRewardInstance> Reward() const override { return nullptr; }
    bool IsAlreadyClaimed(NewsInstance& /*owner*/) override { return Claims > 0; }
    bool ClaimReward(NewsInstance& /*owner*/) override
    {
        ++Claims;
        return true;
    }
    int Claims = 0;
};

/// The top of a view tree: records the view events that reach it.
class EventRecorder final : public Vesk::View::ParentViewBehaviour
{
public:
    std::vector<std::string> Events;

protected:
    // Stopping propagation makes this the end of the event's path. The event's parameter is
    // dropped, so tests can compare IDs alone.
    void HandleGameEvent(const std::string& eventID, bool& stopPropagation, const Engine::Any& /*param*/) override
    {
        Events.push_back(eventID);
        stopPropagation = true;
    }
};

// Adds a recording analytics service and builders for view trees to the command fixture. The
// service is registered through static calls on AGame, so TearDown takes it out again, before the
// base fixture destroys the news manager.
class NewsViewTest : public NewsCommandFixture
{
protected:
    void SetUp() override
    {
        NewsCommandFixture::SetUp();
        analytics = Engine::MakeObject<RecordingAnalytics>();
        AGame::RegisterService<Vesk::Analytics::IAnalytics>(analytics);
    }
    void TearDown() override
    {
        AGame::UnregisterService<Vesk::Analytics::IAnalytics>(analytics);
        NewsCommandFixture::TearDown();
    }
    // Makes a child of the given object that holds just the toggle. A test finds it by name
    // through Part() and reads its State().
    static Ptr<ToggleActiveObjects> Toggle(const Ptr<GameObject>& top, const char* name)
    {
        return GameObject::Create(name, top->transform())->AddComponent<ToggleActiveObjects>();
    }
    /// An object made from a template, so that it can be copied (the template is kept for the test).
    Ptr<GameObject> Build(const char* name, Engine::Prefab::Filler filler)
    {
        // Fillers may capture by reference, and BuildList's does so with a local, so the template
        // is instantiated here, while the caller's variables are still alive.
        templates.push_back(Engine::Prefab::FromFiller(name, std::move(filler)));
        return Engine::Instantiate(templates.back());
    }
    // The name must belong to an existing child, because the result of Find() is used straight
    // away.
    static Ptr<GameObject> Part(const Ptr<GameObject>& top, const char* name)
    {
        return top->transform()->Find(name)->gameObject();
    }

    /// A list over a "Content" parent whose previews show a card title and whose last child is the load-more button.
    void BuildList(int first = 3)
    {
        // The title and the "New" toggle hang from the preview's top object and not from the card,
        // which is what lets Part(preview, "New") find the toggle.
        const auto preview = Build("Preview", [](const Ptr<GameObject>& top) {
            auto controller = top->AddComponent<NewsInstancePreviewButtonController>();
            auto card = GameObject::Create("Card", top->transform())->AddComponent<NewsInstanceView>();
            card->SetTitle(GameObject::Create("Title", top->transform())->AddComponent<Engine::Text>());
            card->SetIsNewToggle(Toggle(top, "New"));
            controller->SetNewsView(card);
            controller->SetButton(top->AddComponent<Engine::Button>());
        });
        // The pattern card is switched off so that it does not itself count as a visible preview.
        preview->SetActive(false);
        list = Build("List", [&](const Ptr<GameObject>& top) {
            top->AddComponent<Vesk::View::ParentViewBehaviour>();
            auto content = GameObject::Create("Content", top->transform());
            // Stored in the fixture while the tree is being filled; ShownPreviews() and ShownIDs()
            // depend on it, so BuildList() must run before them.
            listController = top->AddComponent<NewsInstancesPreviewsController>();
            listController->SetDisplayNewsWithoutExpanding(first);
            listController->SetNewsPreviewsInstancer(preview->GetComponent<NewsInstancePreviewButtonController>(),
                                                     content->transform());
            // The button shares its parent with the previews, so it has to be kept behind them as
            // the list grows; the growth test checks this through sibling indexes.
            listController->SetLoadMoreButton(
                GameObject::Create("More", content->transform())->AddComponent<Engine::Button>());
        });
    }
    // The instancer's controllers may include switched-off previews, so only those whose own
    // object is active count as shown. The order is that of the instancer.
    std::vector<Ptr<NewsInstancePreviewButtonController>> ShownPreviews() const
    {
        std::vector<Ptr<NewsInstancePreviewButtonController>> shown;
        for (const auto& preview : listController->NewsPreviewsInstancer()->Controllers())
            if (preview->gameObject()->activeSelf())
                shown.push_back(preview);
        return shown;
    }
    std::vector<std::string> ShownIDs() const
    {
        std::vector<std::string> ids;
        for (const auto& preview : ShownPreviews())
            ids.push_back(preview->LinkedNewsInstance()->ID());
        return ids;
    }
    Ptr<Engine::Button> LoadMore() const
    {
        return Part(list, "Content")->transform()->Find("More")->GetComponent<Engine::Button>();
    }

    std::vector<Ptr<Engine::Prefab>> templates;
    Ptr<RecordingAnalytics> analytics;
    Ptr<GameObject> list;
    Ptr<NewsInstancesPreviewsController> listController;
};

// Ten entries with a page of three: the list shows 3, 6 and 9 items, and the third press stops at
// 10 instead of 12. The button goes away at that point because nothing is left to load.
TEST_F(NewsViewTest, TheListGrowsWithEachLoadMorePressUntilEveryItemShows)
{
    std::vector<NewsEntry> entries;
    for (int i = 0; i < 10; ++i)
        entries.push_back(Entry("n" + std::to_string(i)));
    StartManager(entries);
    BuildList();
    const auto more = LoadMore();
    // The first field is the total number of presses so far, not the number to add in that step.
    const struct
    {
        int presses;
        size_t shown;
        bool button;
    } steps[] = {{0, 3, true}, {1, 6, true}, {2, 9, true}, {3, 10, false}};
    int pressed = 0;
    for (const auto& step : steps)
    {
        // Makes up the difference to the step's total; since the counter outlives the step, each
        // step after the first presses once.
        for (; pressed < step.presses; ++pressed)
            more->Press();
        EXPECT_EQ(ShownPreviews().size(), step.shown) << step.presses << " presses";
        EXPECT_EQ(more->gameObject()->activeSelf(), step.button) << step.presses << " presses";
        // The last child has the index childCount - 1, so this holds only while the button stays
        // behind the previews added to the same parent.
        EXPECT_EQ(more->transform()->GetSiblingIndex(), Part(list, "Content")->transform()->childCount() - 1);
    }
    EXPECT_EQ(ShownIDs().front(), "n0") << "earlier entries of equal priority first";

    // The presses are kept when the list is shown again.
    list->SetActive(false);
    list->SetActive(true);
    EXPECT_EQ(ShownPreviews().size(), 10u);
}

// Traces the whole order with six entries. "read" has the highest priority, 5, but goes last
// because it was opened. "mid" leads the unread ones with 2. The others share priority 1:
// "timed_late" starts at 13:00, ahead of the two that start at 11:00, and "plain" has no start and
// follows them. "timed_early" and "shown_late" tie and come out as authored.
TEST_F(NewsViewTest, UnreadItemsComeFirstThenPriorityThenTheLatestStarts)
{
    const auto timed = [](const std::string& id, Engine::DateTime start) {
        NewsEntry entry = Entry(id);
        entry.SetTimeConfig(NewsTimeConfig().WithLimitedDuration(start, At(2, 0)));
        return entry;
    };
    // Its 11:00 start comes from a display interval and not from a limited duration, so the test
    // covers both ways of giving an entry a start.
    NewsEntry shown = Entry("shown_late");
    shown.SetTimeConfig(NewsTimeConfig().WithDisplayInverval(At(1, 11), At(2, 0)));
    // Predefined entries keep their priorities as authored.
    StartManager({}, {Entry("plain"), Entry("read", 5.0f), timed("timed_early", At(1, 11)), shown,
                      timed("timed_late", At(1, 13)), Entry("mid", 2.0f)});
    // Recorded before the list is built, so the first build already sees the item as opened.
    manager->RecordNewsInstanceOpened("read");
    // Ten is more than the six entries, so everything shows at once and the load-more button has
    // no work left.
    BuildList(10);
    EXPECT_EQ(ShownIDs(),
              (std::vector<std::string>{"mid", "timed_late", "timed_early", "shown_late", "plain", "read"}));
    EXPECT_FALSE(LoadMore()->gameObject()->activeSelf());

    // A change of the news rebuilds the list.
    manager->ClearHistory();
    // With the history cleared, "read" counts as unread again, and its priority of 5 puts it ahead
    // of "mid" with 2.
    manager->OnNewsChanged().Dispatch();
    EXPECT_EQ(ShownIDs().front(), "read");
}

// One press on a direct-action card runs its commands, marks the item as opened, refreshes the
// card and logs one event. All of this is checked right after Press(), without stepping a frame,
// so it has to happen within the press.
TEST_F(NewsViewTest, ADirectActionItemRunsEveryDirectActionThenRecordsAndReportsIt)
{
    StartExpressions();
    int commandsRun = 0;
    // Counts attempts, because the scripted action calls this before it returns its result. It
    // refers to a local, so the commands must run while the test body does.
    handler->OnInvoke = [&commandsRun] { ++commandsRun; };
    NewsEntry direct = Entry("direct");
    direct.SetIsDirectAction(true);
    // The failing command comes first on purpose of the count below: in the reverse order, a count
    // of 2 would not show that a failure leaves the later commands running.
    direct.SetComponents({Engine::MakeObject<ControlExpressionNewsComponent>("fail", "", nullptr),
                          Engine::MakeObject<ControlExpressionNewsComponent>("ok", "", nullptr)});
    StartManager({direct, Entry("plain")});
    BuildList();
    const auto previews = ShownPreviews();
    ASSERT_EQ(previews.size(), 2u);
    ASSERT_EQ(previews[0]->LinkedNewsInstance()->ID(), "direct");
    const auto isNew = Part(previews[0]->gameObject(), "New")->GetComponent<ToggleActiveObjects>();
    EXPECT_TRUE(isNew->State());

    previews[0]->gameObject()->GetComponent<Engine::Button>()->Press();
    EXPECT_EQ(commandsRun, 2) << "the second runs after the first failed";
    // One success among the two commands is enough here for the item to be recorded as opened.
    EXPECT_TRUE(manager->NewsInstances()[0]->HasBeenOpened());
    EXPECT_FALSE(isNew->State()) << "the card is refreshed";
    ASSERT_EQ(analytics->Events.size(), 1u);
    // Parameters are read by position, the item's ID being first. std::get throws if the value
    // holds another type, so these lines check the types as well as the values.
    EXPECT_EQ(std::get<std::string>(analytics->Events[0].Parameters[0]->Value), "direct");
    EXPECT_EQ(std::get<int64_t>(analytics->Events[0].Parameters[1]->Value), 1);
    EXPECT_EQ(std::get<std::string>(analytics->Events[0].Parameters[2]->Value), "newsWindow");

    // Without a window manager a plain item opens nothing and records nothing.
    previews[1]->gameObject()->GetComponent<Engine::Button>()->Press();
    EXPECT_FALSE(manager->NewsInstances()[1]->HasBeenOpened());
    EXPECT_EQ(analytics->Events.size(), 1u);
}

// The sale runs from 13:00 to 14:00 and the clock starts at 12:00. Moving on one hour per stage
// gives 12:00 before the start (green), 13:00 running (yellow) and 14:00 ended (red). The stages
// fall exactly on the limits, so the start time already counts as running and the end time as
// ended.
TEST_F(NewsViewTest, TheCountdownLineTurnsFromGreenToYellowToRedWithTheEndedMarker)
{
    NewsEntry sale = Entry("sale");
    sale.SetTimeConfig(NewsTimeConfig().WithLimitedDuration(At(1, 13), At(1, 14)));
    StartManager({sale, Entry("plain")});
    const auto startsIn = Engine::MakeObject<Vesk::Localization::LocalizedString>();
    startsIn->SetFallbackValue("Starts in");
    const auto endsIn = Engine::MakeObject<Vesk::Localization::LocalizedString>();
    endsIn->SetFallbackValue("Ends in");
    // Declared outside the filler, which assigns it while Build() runs; the test then uses it to
    // switch the line between items.
    Ptr<NewsTimerInfoView> line;
    const auto top = Build("Countdown", [&](const Ptr<GameObject>& holder) {
        line = holder->AddComponent<NewsTimerInfoView>();
        line->SetTimerTitleText(GameObject::Create("Title", holder->transform())->AddComponent<Engine::Text>());
        line->SetTimerDisplayText(GameObject::Create("Time", holder->transform())->AddComponent<Engine::Text>());
        line->SetDefinedTimerEnded(Toggle(holder, "Ended"));
        line->SetNewsDynamicTimer(
            GameObject::Create("Timer", holder->transform())->AddComponent<Vesk::Timer::BaseTimerController>());
        line->SetTimerStartsInLocalization(startsIn);
        line->SetTimerEndsInLocalization(endsIn);
    });
    const auto title = Part(top, "Title")->GetComponent<Engine::Text>();
    const auto time = Part(top, "Time")->GetComponent<Engine::Text>();
    const auto ended = Part(top, "Ended")->GetComponent<ToggleActiveObjects>();
    line->SetNews(manager->NewsInstances()[0]);
    // The timer's ID is "News_" followed by the item's ID.
    EXPECT_EQ(Part(top, "Timer")->GetComponent<Vesk::Timer::BaseTimerController>()->TimerID(), "News_sale");

    // The title stays "Ends in" after the end, so the last two stages differ just in colour and
    // marker.
    const struct
    {
        const char* title;
        Engine::Color color;
        bool ended;
    } stages[] = {{"Starts in", Engine::Color::green(), false},
                  {"Ends in", Engine::Color::yellow(), false},
                  {"Ends in", Engine::Color::red(), true}};
    for (const auto& stage : stages)
    {
        SCOPED_TRACE(stage.title);
        EXPECT_TRUE(top->activeSelf());
        EXPECT_EQ(title->text(), stage.title);
        EXPECT_EQ(time->color(), stage.color);
        EXPECT_EQ(ended->State(), stage.ended);
        // The clock moves after the checks, so a pass sees the state left by the one before. The
        // two frames let the timer and the line catch up. The last pass leaves the clock at 15:00,
        // past the end.
        clock().AdvanceSeconds(3600);
        Step(2);
    }

    // An item without a countdown hides the line; a timed one shows it again.
    line->SetNews(manager->NewsInstances()[1]);
    EXPECT_FALSE(top->activeSelf());
    line->SetNews(manager->NewsInstances()[0]);
    EXPECT_TRUE(top->activeSelf());
    // The marker is on directly after the item is set again, with no frame stepped: the ended
    // state is worked out when the item is set.
    EXPECT_TRUE(ended->State());
}

// Fills one card with a picture, a video, a command and a reward, then uses its buttons. The
// services and the video playback are put in place before the card receives its item, since
// setting the item is what requests the picture and the video.
TEST_F(NewsViewTest, TheCardShowsItsPartsAndEachComponentInItsDisplay)
{
    StartExpressions();
    auto web = Engine::MakeObject<RecordingWebAssets>();
    // The checks below are EXPECTs, which do not leave the function, so a failed one still lets
    // the test reach the call that unregisters this service.
    AGame::RegisterService<Vesk::WebAssets::WebAssetManager>(web);
    auto playback = std::make_shared<Engine::ScriptedVideoPlayback>();
    playback->Default = Engine::VideoStart{2, std::nullopt, false};
    Engine::VideoPlayback::SetCurrent(playback);
    auto reward = Engine::MakeObject<ViewReward>();
    NewsEntry entry = Entry("card");
    entry.SetMainGraphicUrl("https://cdn.example.com/main.png");
    entry.SetVideoUrl("https://cdn.example.com/clip.mp4");
    // The command is set on the entry and not in its component list, yet the command display shows
    // it below: the item offers a command component made from these two values.
    entry.SetControlExpression("ok_close");
    entry.SetControlText("Go card");
    entry.SetComponents({reward});
    StartManager({entry});
    const auto news = manager->NewsInstances()[0];

    Ptr<NewsInstanceView> card;
    Ptr<ControlExpressionNewsComponentDisplay> commandDisplay;
    const auto top = Build("Card", [&](const Ptr<GameObject>& holder) {
        // Sits on the object above the view and the displays, so events they send upwards arrive
        // here.
        holder->AddComponent<EventRecorder>();
        const auto part = [&](const char* name) { return GameObject::Create(name, holder->transform()); };
        card = part("View")->AddComponent<NewsInstanceView>();
        card->SetTitle(part("Title")->AddComponent<Engine::Text>());
        card->SetDescription(part("Desc")->AddComponent<Engine::Text>());
        card->SetShortDescription(part("Short")->AddComponent<Engine::Text>());
        card->SetIsNewToggle(Toggle(holder, "New"));
        auto picture = part("Picture")->AddComponent<Vesk::DynamicSprites::DynamicSpriteDisplay>();
        picture->Setup(part("Image")->AddComponent<Engine::Image>(), nullptr, nullptr);
        card->SetMainImageDisplay(picture);
        card->SetShowVideoIfPossible(true);
        card->SetVideoPlayer(part("Video")->AddComponent<Engine::VideoPlayer>());
        card->SetIsVideoNewsToggle(Toggle(holder, "IsVideo"));
        commandDisplay = part("CommandDisplay")->AddComponent<ControlExpressionNewsComponentDisplay>();
        commandDisplay->SetEnabledToggle(Toggle(holder, "CommandOn"));
        commandDisplay->SetButton(part("CommandButton")->AddComponent<Engine::Button>());
        commandDisplay->SetButtonText(part("CommandText")->AddComponent<Engine::Text>());
        // Has no matching component in this entry, to show that such a display is switched off.
        auto pictureDisplay = part("PictureDisplay")->AddComponent<NewsImageOnlyWindowComponentDisplay>();
        pictureDisplay->SetEnabledToggle(Toggle(holder, "PictureOn"));
        auto rewardDisplay = part("RewardDisplay")->AddComponent<RewardNewsComponentDisplay>();
        rewardDisplay->SetEnabledToggle(Toggle(holder, "RewardOn"));
        rewardDisplay->SetClaimedToggle(Toggle(holder, "Claimed"));
        rewardDisplay->SetClaimButton(part("ClaimButton")->AddComponent<Engine::Button>());
        card->SetDisplays({commandDisplay, pictureDisplay, rewardDisplay});
    });
    // Both helpers look the part up again on each call, so they give its present state before and
    // after a step or a press.
    const auto toggle = [&](const char* name) { return Part(top, name)->GetComponent<ToggleActiveObjects>()->State(); };
    const auto text = [&](const char* name) { return Part(top, name)->GetComponent<Engine::Text>()->text(); };
    card->SetNewsInstance(news);

    EXPECT_EQ(text("Title"), "title card");
    EXPECT_EQ(text("Desc"), "desc card");
    EXPECT_EQ(text("Short"), "short card");
    EXPECT_TRUE(toggle("New"));
    // Compares pointers: the display must hold the very source that the web service shares for
    // this address.
    EXPECT_EQ(Part(top, "Picture")
                  ->GetComponent<Vesk::DynamicSprites::DynamicSpriteDisplay>()
                  ->CurrentSpriteAssetController(),
              web->Shared["https://cdn.example.com/main.png"]);
    EXPECT_FALSE(toggle("IsVideo"));
    // The video starts during these frames and not when the item is set, so the toggle is checked
    // on both sides of the step.
    Step(2);
    EXPECT_TRUE(toggle("IsVideo")) << "on once the video has started";
    EXPECT_EQ(playback->Requests, std::vector<std::string>{"https://cdn.example.com/clip.mp4"});
    EXPECT_TRUE(toggle("CommandOn"));
    EXPECT_EQ(text("CommandText"), "Go card");
    EXPECT_FALSE(toggle("PictureOn")) << "no picture-only component";
    EXPECT_TRUE(toggle("RewardOn"));
    EXPECT_FALSE(toggle("Claimed"));

    const auto claim = Part(top, "ClaimButton")->GetComponent<Engine::Button>();
    // The second press finds the reward claimed already. As ViewReward counts every claim call, a
    // count of 1 shows that the display did not pass that press on.
    claim->Press();
    claim->Press();
    EXPECT_TRUE(toggle("Claimed"));
    EXPECT_EQ(reward->Claims, 1);

    // "ok_close" succeeds and asks for its window to close, so the press sends the close event up
    // the tree. Comparing the whole vector also shows that the two claim presses sent nothing that
    // reached the recorder.
    Part(top, "CommandButton")->GetComponent<Engine::Button>()->Press();
    EXPECT_EQ(top->GetComponent<EventRecorder>()->Events,
              std::vector<std::string>{NewsDetailPopupWindowController::CLOSE_NEWS_DETAIL_EVENT});
    Engine::DateTime at;
    // The command's completion is stored under the entry's ID; the time is received but not
    // checked.
    EXPECT_TRUE(manager->HasNewsActionCompleted("card", at));

    // A reward given to the command display must be refused with an error that names both the
    // component's type and the display's.
    commandDisplay->DisplayComponent(reward, news);
    EXPECT_TRUE(WasLogged(LogLevel::Error, "Cannot display news component of type ViewReward in component display "
                                           "ControlExpressionNewsComponent"));
    // Switching the display off also leaves it without an active component, so the press that
    // follows logs an error instead of running "ok_close" again.
    commandDisplay->ToggleEnabled(false);
    Part(top, "CommandButton")->GetComponent<Engine::Button>()->Press();
    EXPECT_TRUE(WasLogged(LogLevel::Error, "Clicked on control expression button without active component"));
    AGame::UnregisterService<Vesk::WebAssets::WebAssetManager>(web);
}

} // namespace NewsViewTests
