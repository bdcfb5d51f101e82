/*
 * Checks when a player starts, fails or keeps waiting, by scripting the playback's answer per
 * address. Listeners put both signals into one list, so order and number are tested together.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/scene/GameObject.h"
#include "platform/testing/EngineFixture.h"
#include "platform/testing/ScriptedVideoPlayback.h"
#include "platform/video/VideoPlayer.h"

namespace VideoPlayerTests
{

using namespace Engine;

class VideoPlayerTest : public EngineFixture
{
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        playback = std::make_shared<ScriptedVideoPlayback>();
        // In use before a player plays, since the playback is looked up on each Play. The fixture
        // keeps its own pointer to set answers and read requests.
        VideoPlayback::SetCurrent(playback);
        player = GameObject::Create("Screen")->AddComponent<VideoPlayer>();
        player->started().AddListener([this] { events.push_back("started"); });
        player->errorReceived().AddListener([this](std::string error) { events.push_back("error " + error); });
    }

    std::shared_ptr<ScriptedVideoPlayback> playback;
    Ptr<VideoPlayer> player;
    std::vector<std::string> events;
};

TEST_F(VideoPlayerTest, AVideoStartsOrFailsInTheFrameItsPlaybackSays)
{
    playback->Answers["https://cdn.example.com/late.mp4"] = VideoStart{3, std::nullopt, false};
    playback->Answers["https://cdn.example.com/broken.mp4"] = VideoStart{1, "no decoder", false};
    playback->Answers["https://cdn.example.com/stuck.mp4"] = VideoStart{1, std::nullopt, true};

    player->SetUrl("https://cdn.example.com/late.mp4");
    player->Play();
    // Ignored, as the first request is still starting; the request count further down confirms it.
    player->Play();
    // Three frames were asked for, so two updates leave one to go and the third raises the signal.
    Step(2);
    EXPECT_TRUE(events.empty());
    Step();
    EXPECT_EQ(events, std::vector<std::string>{"started"});
    EXPECT_TRUE(player->isPlaying());

    player->SetUrl("https://cdn.example.com/broken.mp4");
    EXPECT_FALSE(player->isPlaying()) << "a new address stops the old video";
    player->Play();
    Step();
    EXPECT_EQ(events.back(), "error no decoder");
    EXPECT_FALSE(player->isPlaying());

    player->SetUrl("https://cdn.example.com/stuck.mp4");
    player->Play();
    Step(10);
    // Still only the start and the error from before: the stuck video raises neither, however many
    // frames pass.
    EXPECT_EQ(events.size(), 2u);
    EXPECT_EQ(playback->Requests.size(), 3u) << "one request per play, none while starting";

    player->SetUrl("");
    player->Play();
    EXPECT_EQ(playback->Requests.size(), 3u) << "nothing to play without an address";
}

TEST_F(VideoPlayerTest, HeadlessAVideoStartsOnTheNextFrame)
{
    // Without a playback the built-in one answers with the default start of one frame and no
    // error.
    VideoPlayback::SetCurrent(nullptr);
    player->SetUrl("https://cdn.example.com/intro.mp4");
    player->Play();
    Step();
    EXPECT_EQ(events, std::vector<std::string>{"started"});
}

} // namespace VideoPlayerTests
