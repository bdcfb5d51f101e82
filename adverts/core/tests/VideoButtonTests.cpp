/*
 * Drives a rewarded video button through clicks and scripted video reports, and compares the
 * signals it sends with an expected list. A click goes from the UI button to the manager and on to
 * the scripted source; the source's reports come back the same way and end in the fixture's list
 * of heard signals. Closing is held back for a short real-time delay so that a late completion
 * still counts. Other tests cover the availability state, which depends on the disabled flag, the
 * network and whether a video is loaded.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "adverts/core/MultiSourceAdsManager.h"
#include "adverts/core/VideoButton.h"
#include "adverts/testing/ScriptedAdverts.h"
#include "core/testing/GameTestSupport.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/Time.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "ui/statecontrols/AMultiStateBehaviour.h"

namespace Vesk::Adverts::VideoButtonTests
{
namespace
{
using namespace Vesk::Adverts::Testing;
using GameTests::AGame;
using Strings = std::vector<std::string>;

/// A visual that records the states applied to it.
class RecordingStates : public StateControls::StateChange::AMultiStateBehaviour
{
public:
    // Recorded before the base class is called, so the list shows each requested state whatever
    // the base answers.
    bool ApplyState(const std::string& stateID) override
    {
        applied.push_back(stateID);
        return AMultiStateBehaviour::ApplyState(stateID);
    }
    std::vector<std::string> GetAvailableStates() const override
    {
        return {"Unavailable", "Loading", "Ready", "Disabled"};
    }
    Strings applied;
};

class VideoButtonTest : public GameTests::GameFixture
{
protected:
    // The journal is shared through a free function and may still hold lines from an earlier test,
    // so it is emptied here. The source is created but reaches a manager only in LoadAds, which
    // lets a test begin without an advert service.
    void SetUp() override
    {
        GameFixture::SetUp();
        CreateGame();
        ScriptedJournal().clear();
        source = MakeScriptedSource<ScriptedRewardedVideo>("Network");
    }

    void TearDown() override
    {
        manager.reset();
        GameFixture::TearDown();
    }

    void LoadAds()
    {
        manager = Engine::GameObject::Create("Ads")->AddComponent<MultiSourceAdsManager>();
        // Assigned before the load, which links the manager to the parts of the sources it finds
        // in this list.
        manager->m_Adverts = {source};
        ASSERT_TRUE(manager->Load(nullptr).IsCompletedSuccessfully());
    }

    Engine::Ptr<ScriptedRewardedVideo> Video() const { return source->Part<ScriptedRewardedVideo>(); }

    /// A shown button of `locationID` with its button and visual on its object; its signals go to `heard`.
    template <class B = VideoButton> Engine::Ptr<B> MakeButton(const std::string& locationID, bool withVisual = true)
    {
        auto object = Engine::GameObject::Create("Button " + locationID);
        // The object stays inactive until the location and the visual are set, so whatever runs on
        // activation finds a complete button.
        object->SetActive(false);
        object->AddComponent<Engine::Button>();
        auto visual = withVisual ? object->AddComponent<RecordingStates>() : nullptr;
        auto button = object->AddComponent<B>();
        button->SetLocationID(locationID);
        button->SetAvailabilityState(visual);
        object->SetActive(true);
        // Copied into each listener, since the listeners run long after this function has
        // returned. The prefix also tells apart the signals of several buttons, as in "shop
        // started" and "chest started".
        const std::string name = locationID + " ";
        button->SignalVideoStarted().AddListener([this, name] { heard.push_back(name + "started"); });
        button->SignalVideoNotAvailable().AddListener([this, name] { heard.push_back(name + "not available"); });
        button->SignalVideoWatched().AddListener([this, name] { heard.push_back(name + "watched"); });
        button->SignalVideoCanceled().AddListener([this, name] { heard.push_back(name + "cancelled"); });
        button->SignalVideoClosed().AddListener(
            [this, name](bool watched) { heard.push_back(name + "closed " + (watched ? "true" : "false")); });
        return button;
    }

    // Goes through the UI button's own click signal, so the link between it and the video button
    // is tested as well.
    static void Click(const Engine::Ptr<VideoButton>& button) { button->Button()->onClick().Dispatch(); }

    Engine::Ptr<ScriptedAdverts> source;
    Engine::Ptr<MultiSourceAdsManager> manager;
    Strings heard;
};

TEST_F(VideoButtonTest, ACompletionWithinTheCloseDelayCountsAndAClosingWithoutOneIsCancelledHalfARealSecondLater)
{
    LoadAds();
    // Paused game time: the delay runs on real time.
    Engine::Time::SetTimeScale(0.0f);
    auto button = MakeButton("shop");
    Click(button);
    EXPECT_EQ(heard, Strings{"shop started"});
    // The video closes before its completion is reported. 16 steps later the completion still
    // counts and is announced at once, while "closed" waits until 32 steps have passed and then
    // carries true.
    Video()->ReportVisible(true);
    Video()->ReportVisible(false);
    Step(16);
    Video()->ReportCompleted();
    EXPECT_EQ(heard, (Strings{"shop started", "shop watched"})) << "closing waits for the delay";
    Step(16);
    EXPECT_EQ(heard, (Strings{"shop started", "shop watched", "shop closed true"}));

    heard.clear();
    Click(button);
    // No completion follows this time. After 31 steps the button is still waiting; after 33 the
    // delay has run out and "cancelled" comes before "closed false".
    Video()->ReportVisible(false);
    Step(31);
    EXPECT_EQ(heard, Strings{"shop started"});
    Step(2);
    EXPECT_EQ(heard, (Strings{"shop started", "shop cancelled", "shop closed false"}));
    // The time scale belongs to the engine and not to this button, so it is put back for whatever
    // runs next.
    Engine::Time::SetTimeScale(1.0f);
}

TEST_F(VideoButtonTest, AnInactiveButtonSendsTheClosedSignalsAtOnceAndButtonsOfOtherIDsStayApart)
{
    LoadAds();
    auto shop = MakeButton("shop");
    auto chest = MakeButton("chest");
    Click(shop);
    // Hidden while its video is open. The button must still hear the reports, and the closing has
    // to arrive without any step in between.
    shop->gameObject()->SetActive(false);
    Video()->ReportCompleted();
    Video()->ReportVisible(false);
    EXPECT_EQ(heard, (Strings{"shop started", "shop watched", "shop closed true"}));
    // The extra steps would bring out a delayed second closing, or a reaction of the chest button
    // to reports meant for "shop". The count stays at the three signals already heard.
    Step(64);
    EXPECT_EQ(heard.size(), 3u) << "the chest button heard nothing";
    EXPECT_EQ(chest->CurrentState(), AdvertState::Ready);
}

TEST_F(VideoButtonTest, ARefusedShowOrAMissingServiceMakesTheVideoNotAvailable)
{
    // Created before any service exists and used again after the load, so the button has to look
    // for the service later and not just once at creation.
    auto early = MakeButton("early");
    EXPECT_EQ(early->CurrentState(), AdvertState::Loading) << "nothing is ready before the advert service";
    Click(early);
    EXPECT_EQ(heard, Strings{"early not available"});
    EXPECT_TRUE(log().Contains("[VideoButton] No advert service - the video for 'early' cannot start"));

    LoadAds();
    Video()->Starts = false;
    heard.clear();
    Click(early);
    EXPECT_EQ(heard, Strings{"early not available"});
    // The refused show must not leave the button waiting for a closing: if it did, this report
    // would produce "cancelled" and "closed false" within the 64 steps.
    Video()->ReportVisible(false);
    Step(64);
    EXPECT_EQ(heard, Strings{"early not available"}) << "a refused show follows no reports";
}

TEST_F(VideoButtonTest, TheDisplayShowsDisabledOverUnavailableOfflineOverReadyOrLoading)
{
    struct Case
    {
        bool disabled, online, loaded;
        AdvertState expected;
    };
    // Each row gives disabled, online, loaded and the expected state. The row {false, false, true}
    // proves that being offline outweighs a loaded video, and {true, false, true} that disabled
    // outweighs being offline.
    const Case cases[] = {
        {false, true, true, AdvertState::Ready},        {false, true, false, AdvertState::Loading},
        {false, false, true, AdvertState::Unavailable}, {true, false, true, AdvertState::Disabled},
        {true, true, true, AdvertState::Disabled},
    };
    LoadAds();
    auto display = MakeButton("shop");
    const auto visual = std::dynamic_pointer_cast<RecordingStates>(display->AvailabilityState());
    for (const auto& [disabled, online, loaded, expected] : cases)
    {
        Engine::Application::SetInternetReachability(online ? Engine::NetworkReachability::ReachableViaLocalAreaNetwork
                                                            : Engine::NetworkReachability::NotReachable);
        Video()->Loaded = loaded;
        display->SetIsDisabled(disabled);
        // Called directly because changing the reachability or the Loaded field sends no report by
        // itself.
        display->UpdateState();
        EXPECT_EQ(display->CurrentState(), expected) << disabled << online << loaded;
        EXPECT_EQ(visual->applied.back(), AdvertStateName(expected));
    }
    Engine::Application::SetInternetReachability(Engine::NetworkReachability::ReachableViaLocalAreaNetwork);

    // An availability report recomputes the state while shown, and not once hidden.
    display->SetIsDisabled(false);
    Video()->LoadedChange.Dispatch(false);
    Step();
    EXPECT_EQ(display->CurrentState(), AdvertState::Loading);
    // While hidden, a report of a loaded video no longer moves the state, so it stays at the
    // Loading reached just before.
    display->SetForceHidden(true);
    Video()->LoadedChange.Dispatch(true);
    Step();
    EXPECT_EQ(display->CurrentState(), AdvertState::Loading);
}

TEST_F(VideoButtonTest, ADisplayWithoutItsVisualNamesItselfAndItsParent)
{
    LoadAds();
    auto parent = Engine::GameObject::Create("Shop panel");
    auto display = Engine::GameObject::Create("Video badge", parent->transform())->AddComponent<VideoDisplay>();
    // The missing visual is only logged. The state is still worked out, and the parent's name in
    // the message helps to find the object in a scene.
    EXPECT_EQ(display->CurrentState(), AdvertState::Ready);
    EXPECT_TRUE(log().Contains("Availability state display not set on -> Video badge with parent -> Shop panel"));
}

} // namespace
} // namespace Vesk::Adverts::VideoButtonTests
