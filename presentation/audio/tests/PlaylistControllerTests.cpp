/*
 * Drives a PlaylistController through simulated frames and checks the current song, the playback
 * state and what its two audio sources do. The fixture fills the playlist with three one-second
 * songs, so Intro has index 0, Battle 1 and Outro 2. A test starts a song, lets time pass with
 * Step (frames) or StepSeconds, then reads Front and Back, which trade places when the song
 * changes.
 */
#include <memory>

#include <gtest/gtest.h>

#include "platform/audio/AudioClip.h"
#include "platform/scene/GameObject.h"
#include "platform/testing/EngineFixture.h"
#include "presentation/audio/PlaylistController.h"

namespace PlaylistControllerTestSupport
{

using namespace Engine;
using namespace Vesk::Audio;

// Frames are 1/64 s; every song lasts one second.
class PlaylistControllerTest : public EngineFixture
{
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        playlist = GameObject::Create("Music")->AddComponent<PlaylistController>();
        for (const char* name : {"Intro", "Battle", "Outro"})
        {
            PlaylistItem item;
            item.m_AudioClip = MakeObject<AudioClip>(name, 1.0f);
            playlist->Playlist().push_back(item);
        }
    }

    // Both eases are linear, so the volume expected partway through a fade is a plain proportion
    // of the time passed.
    static PlaybackOptions Fade(float seconds)
    {
        return PlaybackOptions(std::make_shared<TransitionParameters>(seconds, Ease::Linear, Ease::Linear), false);
    }

    // Looked up anew on each call because a song change swaps the sources; a test that follows one
    // source across a change must hold on to it itself.
    const Ptr<AudioSource>& Front() const { return playlist->FrontSource()->Source(); }
    const Ptr<AudioSource>& Back() const { return playlist->BackSource()->Source(); }

    Ptr<PlaylistController> playlist;
};

TEST_F(PlaylistControllerTest, SongsAreFoundByNameIgnoringCaseAndStartAtOnceWithoutOptions)
{
    EXPECT_TRUE(playlist->IsInitialized());
    EXPECT_EQ(playlist->GetComponents<EnhancedAudioSource>().size(), 2u);
    playlist->PlaySong("bATTLE");
    EXPECT_EQ(playlist->CurrentClipIndex(), 1);
    EXPECT_EQ(playlist->GetPlaybackState(), PlaybackState::Playing);
    EXPECT_EQ(Front()->clip()->Name(), "Battle");
    Step(1);
    EXPECT_EQ(Front()->volume(), 1.0f);

    // An unknown name logs one error and must leave Battle as the current song.
    playlist->PlaySong("Credits");
    EXPECT_EQ(log().Count(LogLevel::Error, "[PlaylistController] Song with name Credits not found in the playlist"), 1);
    EXPECT_EQ(playlist->CurrentClipIndex(), 1);
}

TEST_F(PlaylistControllerTest, NextAndPreviousStopAtTheEndsUnlessTheyWrapAround)
{
    struct Case
    {
        bool wrap;
        const char* start;
        bool next;
        int expected;
    };
    // Without wrapping, next from Outro stays at 2 and previous from Intro stays at 0; with
    // wrapping they land on 0 and 2.
    const Case cases[] = {
        {false, "Outro", true, 2}, {false, "Intro", false, 0}, {false, "Battle", true, 2},
        {true, "Outro", true, 0},  {true, "Intro", false, 2},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.start) + (c.next ? " next" : " previous") + (c.wrap ? " wrapping" : ""));
        playlist->m_WrapAround = c.wrap;
        playlist->PlaySong(c.start);
        // Index and source are noted before the skip. Next from Battle goes from 1 to 2, so the
        // front source must differ; next from Outro without wrapping stays at 2, so it must be the
        // same.
        const int started = playlist->CurrentClipIndex();
        const auto front = playlist->FrontSource();
        if (c.next)
            playlist->PlayNext();
        else
            playlist->PlayPrevious();
        EXPECT_EQ(playlist->CurrentClipIndex(), c.expected);
        // Staying on the song swaps no source.
        EXPECT_EQ(playlist->FrontSource() == front, c.expected == started);
    }
}

TEST_F(PlaylistControllerTest, ACrossFadeIsHalfwayAtTheMiddleOfItsDuration)
{
    playlist->Playlist()[1].m_Volume = 0.8f;
    playlist->Play();
    Step(2);
    // Kept by itself, since Front() means Battle's source after PlayNext.
    const auto intro = playlist->FrontSource();
    ASSERT_EQ(intro->Source()->volume(), 1.0f);

    playlist->PlayNext(Fade(1.0f));
    EXPECT_EQ(playlist->BackSource(), intro);
    EXPECT_EQ(Front()->volume(), 0.0f);
    // Half of the one-second fade has passed: Intro has fallen from 1.0 to 0.5 and Battle has
    // risen to half of its own 0.8, which is 0.4. The tolerance is slightly more than one frame's
    // change of 1/64.
    StepSeconds(0.5);
    EXPECT_NEAR(Back()->volume(), 0.5f, 0.02f);
    EXPECT_NEAR(Front()->volume(), 0.4f, 0.02f);

    StepSeconds(0.55);
    EXPECT_EQ(Front()->volume(), 0.8f);
    EXPECT_EQ(Back()->volume(), 0.0f);
    EXPECT_FALSE(Back()->isPlaying());
    EXPECT_EQ(Back()->clip(), nullptr);
    EXPECT_EQ(intro->GetPlaybackState(), PlaybackState::Stopped);
}

TEST_F(PlaylistControllerTest, AutoplayGoesOnToTheNextShownSongAndNotPastTheEndWithoutWrapping)
{
    playlist->m_Autoplay = true;
    playlist->Playlist()[1].m_HideFromAutoplay = true;
    playlist->Play();
    // One second brings Intro to its end, and Battle is hidden from autoplay, so the index goes
    // from 0 straight to 2.
    StepSeconds(1.0);
    EXPECT_EQ(playlist->CurrentClipIndex(), 2);
    EXPECT_EQ(Front()->clip()->Name(), "Outro");

    StepSeconds(1.5);
    EXPECT_EQ(playlist->CurrentClipIndex(), 2);
    EXPECT_EQ(playlist->GetPlaybackState(), PlaybackState::Stopped);
}

TEST_F(PlaylistControllerTest, StopCancelsAutoplaySoThatNoNextSongStarts)
{
    playlist->m_Autoplay = true;
    playlist->Play();
    // Eight frames are 0.125 s, so the stop arrives while Intro is still playing. The two seconds
    // stepped later outlast both the 0.25 s fade and the rest of Intro, when autoplay would have
    // moved on.
    Step(8);
    playlist->Stop(Fade(0.25f));
    EXPECT_EQ(playlist->GetPlaybackState(), PlaybackState::Pausing);
    StepSeconds(2.0);
    EXPECT_EQ(playlist->CurrentClipIndex(), 0);
    EXPECT_EQ(playlist->GetPlaybackState(), PlaybackState::Stopped);
    EXPECT_FALSE(Front()->isPlaying());
    EXPECT_FALSE(Back()->isPlaying());
}

TEST_F(PlaylistControllerTest, PauseActsOnlyWhilePlayingAndResumeFadesAPausingSongBackIn)
{
    // The steps below add up to more than the song's one second, so it has to loop for the states
    // to come from Pause and Resume alone.
    playlist->Playlist()[0].m_LoopUntilSkipped = true;
    playlist->Play();
    Step(2);
    playlist->Pause(Fade(1.0f));
    StepSeconds(0.5);
    const float halfway = Front()->volume();
    EXPECT_NEAR(halfway, 0.5f, 0.02f);
    playlist->Pause(Fade(0.0f)); // already pausing: nothing
    Step(1);
    // A second pause with no fade time would be finished by now, so Pausing shows that the first
    // fade is still in charge.
    EXPECT_EQ(playlist->GetPlaybackState(), PlaybackState::Pausing);

    playlist->Resume(Fade(1.0f));
    EXPECT_EQ(playlist->GetPlaybackState(), PlaybackState::Playing);
    StepSeconds(1.1);
    EXPECT_EQ(Front()->volume(), 1.0f);
    EXPECT_TRUE(Front()->isPlaying());

    playlist->Pause();
    Step(2);
    EXPECT_EQ(playlist->GetPlaybackState(), PlaybackState::Paused);
    EXPECT_FALSE(Front()->isPlaying());
    playlist->Resume();
    Step(2);
    EXPECT_TRUE(Front()->isPlaying());
}

TEST_F(PlaylistControllerTest, ARandomStartPointIsUsedUnlessPlayingFromTheBeginningIsForced)
{
    PlaylistItem& battle = playlist->Playlist()[1];
    battle.m_RandomizeStartPoints = true;
    // With a single start point the random choice has one outcome, so the time can be compared
    // exactly.
    battle.m_RandomStartPoints.resize(1);
    battle.m_RandomStartPoints[0].SetTime(0.75f);
    playlist->PlaySong("Battle");
    EXPECT_EQ(Front()->time(), 0.75f);
    playlist->PlaySong("Battle", PlaybackOptions(nullptr, true));
    EXPECT_EQ(Front()->time(), 0.0f);
}

TEST_F(PlaylistControllerTest, AnEmptyPlaylistIgnoresEverySkip)
{
    playlist->Playlist().clear();
    playlist->Play();
    playlist->PlayNext();
    playlist->PlayPrevious();
    playlist->Resume();
    EXPECT_EQ(playlist->GetPlaybackState(), PlaybackState::Stopped);
    // Four calls were made on the empty playlist, yet the error may appear just once among them.
    EXPECT_EQ(
        log().Count(LogLevel::Error, "[PlaylistController] Attempted to play song at index 0 which is out of range"),
        1);
}

} // namespace PlaylistControllerTestSupport
