/*
 * Steps the engine's frames with a one-second clip on a source and checks position, state and log;
 * the last test covers the mixer. Each test starts with a new, stopped source from SetUp.
 * Positions are compared exactly, which works because the multiples of 1/64 used here have exact
 * float values.
 */
#include <limits>

#include <gtest/gtest.h>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/diagnostics/Exceptions.h"
#include "platform/scene/GameObject.h"
#include "platform/testing/EngineFixture.h"

namespace AudioSourceTestSupport
{

using namespace Engine;

// Steps are 1/64 s.
class AudioSourceTest : public EngineFixture
{
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        source = GameObject::Create("Speaker")->AddComponent<AudioSource>();
        source->SetClip(MakeObject<AudioClip>("Click", 1.0f));
    }

    Ptr<AudioSource> source;
};

TEST_F(AudioSourceTest, PitchTwoReachesTheEndOfAOneSecondClipAfterHalfASecondAndStops)
{
    source->SetPitch(2.0f);
    source->Play();
    // 31 steps of 2/64 give 62/64. The 32nd lands exactly on 1, which already counts as the end,
    // so the source stops and rewinds.
    Step(31);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(source->time(), 62.0f / 64.0f);
    Step(1);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(source->time(), 0.0f);
}

TEST_F(AudioSourceTest, ALoopingSourceWrapsAndKeepsPlaying)
{
    source->SetLoop(true);
    source->Play();
    // 80 steps are 1.25 s; the wrap takes off one whole length and leaves 16/64.
    Step(80);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(source->time(), 16.0f / 64.0f);
}

TEST_F(AudioSourceTest, PauseHoldsThePositionAndStopRewinds)
{
    source->Play();
    Step(8);
    source->Pause();
    // These 8 steps must not count: 8 before the pause make 0.125, and 8 after it make 0.25.
    Step(8);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(source->time(), 0.125f);
    source->UnPause();
    Step(8);
    EXPECT_EQ(source->time(), 0.25f);
    source->SetTime(0.75f);
    EXPECT_EQ(source->time(), 0.75f);
    // Clamped to the clip's end. No frame runs before the Stop, so the position can still be read
    // as 1.
    source->SetTime(5.0f);
    EXPECT_EQ(source->time(), 1.0f);
    source->Stop();
    // After a Stop there is no pause to end, so the source must stay silent.
    source->UnPause();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(source->time(), 0.0f);
}

TEST_F(AudioSourceTest, BadValuesAndDisabledSourcesAreRefused)
{
    source->SetVolume(3.0f);
    EXPECT_EQ(source->volume(), 1.0f);
    source->SetPitch(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(source->pitch(), 1.0f);
    // Logs the one error counted at the end; the volume and pitch setters refuse or clamp without
    // logging.
    source->SetTime(std::numeric_limits<float>::infinity());
    EXPECT_EQ(source->time(), 0.0f);
    EXPECT_THROW(AudioClip("Bad", -1.0f), ArgumentException);

    source->Play();
    // Disabling stops the source at once, with no frame step needed.
    source->SetEnabled(false);
    EXPECT_FALSE(source->isPlaying());
    // Logs the one warning counted below, since the source is disabled by now.
    source->Play();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(log().Messages(LogLevel::Error).size(), 1u);
    EXPECT_EQ(log().Messages(LogLevel::Warning).size(), 1u);
}

TEST_F(AudioSourceTest, AMixerSetsOnlyItsExposedParameters)
{
    auto mixer = MakeObject<AudioMixer>("Master");
    auto music = mixer->AddGroup("Music");
    mixer->AddGroup("Effects");
    source->SetOutputAudioMixerGroup(music);
    EXPECT_EQ(source->outputAudioMixerGroup()->audioMixer(), mixer);
    EXPECT_EQ(mixer->FindMatchingGroups("Mus").size(), 1u);
    EXPECT_EQ(mixer->FindMatchingGroups("").size(), 2u);

    mixer->ExposeParameter("MusicVolume", 0.0f);
    // Starts at 1 so that the 0 written by the failed read can be seen.
    float value = 1.0f;
    EXPECT_FALSE(mixer->SetFloat("SfxVolume", -20.0f));
    EXPECT_FALSE(mixer->GetFloat("SfxVolume", value));
    EXPECT_EQ(value, 0.0f);
    EXPECT_TRUE(mixer->SetFloat("MusicVolume", -80.0f));
    EXPECT_TRUE(mixer->GetFloat("MusicVolume", value));
    EXPECT_EQ(value, -80.0f);
    // Goes back to the authored 0, not to the value before the last SetFloat.
    EXPECT_TRUE(mixer->ClearFloat("MusicVolume"));
    mixer->GetFloat("MusicVolume", value);
    EXPECT_EQ(value, 0.0f);
}

} // namespace AudioSourceTestSupport
