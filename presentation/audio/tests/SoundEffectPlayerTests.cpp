/*
 * Plays sounds through SoundEffectPlayer and judges the result by the size of its pool of playback
 * sources, the state of single sources and the logged warnings. Among the fixture's items are the
 * one-shot Click, the looping Hum, and Silent, which has no variations. A one-shot returns no
 * handle, while the looping sound returns one that later calls use to change its volume, pause it
 * and stop it.
 */
#include <gtest/gtest.h>

#include "platform/audio/AudioClip.h"
#include "platform/scene/GameObject.h"
#include "platform/testing/EngineFixture.h"
#include "presentation/audio/SoundEffectPlayer.h"

namespace SoundEffectPlayerTestSupport
{

using namespace Engine;
using namespace Vesk::Audio;

// Frames are 1/64 s. The click lasts 32 frames and 8 ms, so it is within 10 ms of its end after 32 frames while
// the engine source still plays it.
constexpr float kClickLength = 0.5f + 0.008f;

// A null clip gives an item without variations, which is what Silent needs. Otherwise the single
// variation has half volume, so a sound is expected at 0.5 times the volume asked for.
SoundEffectItem Item(std::string name, Ptr<AudioClip> clip, bool loop = false)
{
    SoundEffectItem item;
    item.m_Name = std::move(name);
    if (clip != nullptr)
    {
        AudioClipVariation variation;
        variation.m_AudioClip = std::move(clip);
        variation.m_Loop = loop;
        variation.m_Volume = 0.5f;
        item.m_AudioClipVariations.push_back(variation);
    }
    return item;
}

class SoundEffectPlayerTest : public EngineFixture
{
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        player = GameObject::Create("Sounds")->AddComponent<SoundEffectPlayer>();
        player->SoundEffects().push_back(Item("", MakeObject<AudioClip>("Nameless", 1.0f)));
        player->SoundEffects().push_back(Item("Click", MakeObject<AudioClip>("Click", kClickLength)));
        player->SoundEffects().push_back(Item("Hum", MakeObject<AudioClip>("Hum", 1.0f), true));
        player->SoundEffects().push_back(Item("Silent", nullptr));
    }

    size_t PoolSize() const { return player->PlaybackSources().size(); }

    Ptr<SoundEffectPlayer> player;
};

TEST_F(SoundEffectPlayerTest, NamesCompareIgnoringCaseAndOnlyValidItemsPlay)
{
    struct Case
    {
        const char* name;
        bool plays;
        const char* warning;
    };
    const Case cases[] = {
        {"click", true, nullptr},
        {"CLICK", true, nullptr},
        {"", false, "[SoundEffectPlayer] - Valid sound effect with name '' not found!"},
        {"Clack", false, "[SoundEffectPlayer] - Valid sound effect with name 'Clack' not found!"},
        {"silent", false, "[SoundEffectPlayer] - Sound effect 'Silent' has no valid variations!"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        log().Clear();
        // No frame passes between the cases, so earlier clicks are still playing. The size is
        // therefore compared with the one just before the call: 0 to 1 for the first case, 1 to 2
        // for the second.
        const size_t before = PoolSize();
        EXPECT_FALSE(player->PlaySound(c.name).has_value());
        EXPECT_EQ(PoolSize(), before + (c.plays ? 1 : 0));
        if (c.warning != nullptr)
        {
            EXPECT_EQ(log().Count(LogLevel::Warning, c.warning), 1);
        }
    }
}

TEST_F(SoundEffectPlayerTest, AOneShotSourceIsReusedTenMillisecondsBeforeItsClipEnds)
{
    player->PlaySound("Click", 2.0f);
    const auto first = player->PlaybackSources().at(0);
    EXPECT_EQ(first->Source()->volume(), 1.0f); // 0.5 × 2, clamped by the engine at most
    // After 31 frames (about 0.484 s) some 24 ms of the 0.508 s click remain, so the second click
    // needs a source of its own. One frame later 8 ms remain, which is within the 10 ms limit, and
    // the first source counts as stopped.
    Step(31);
    player->PlaySound("Click");
    ASSERT_EQ(PoolSize(), 2u);

    Step(1);
    EXPECT_TRUE(first->Source()->isPlaying());
    EXPECT_EQ(first->GetPlaybackState(), PlaybackState::Stopped);
    player->PlaySound("Click");
    EXPECT_EQ(PoolSize(), 2u);
    EXPECT_EQ(first->GetPlaybackState(), PlaybackState::Playing);
    // Time zero shows that the clip was started over on the reused source and did not just run on.
    EXPECT_EQ(first->Source()->time(), 0.0f);
}

TEST_F(SoundEffectPlayerTest, ThePoolGrowsOnlyToTheNumberOfSoundsPlayingAtOnce)
{
    for (int round = 0; round < 3; ++round)
    {
        for (int sound = 0; sound < 3; ++sound)
            player->PlaySound("Click");
        // Forty frames are 0.625 s, longer than the click, so the three sources are free again
        // before the next round and nine sounds need no more than three.
        Step(40);
    }
    EXPECT_EQ(PoolSize(), 3u);
    for (const auto& source : player->PlaybackSources())
        EXPECT_EQ(source->transform()->parent(), player->transform());
}

TEST_F(SoundEffectPlayerTest, ALoopingSoundHoldsItsSourceUntilStoppedAndPausingKeepsItBusy)
{
    const auto handle = player->PlaySound("hum");
    ASSERT_TRUE(handle.has_value());
    EXPECT_FLOAT_EQ(player->GetSoundVolume(*handle), 0.5f);
    player->ChangeSoundVolume(*handle, 0.25f);
    EXPECT_FLOAT_EQ(player->GetSoundVolume(*handle), 0.25f);

    // This is 3.125 s, over three lengths of the Hum clip, so it is looping that still holds the
    // source.
    Step(200);
    player->PauseSound(true, *handle);
    Step(10);
    player->PlaySound("Click");
    // The click had to get a second source; had pausing freed Hum's, the pool would still be 1.
    EXPECT_EQ(PoolSize(), 2u);

    player->PauseSound(false, *handle);
    player->StopSound(*handle);
    EXPECT_EQ(player->GetSoundVolume(*handle), 0.0f);
    player->StopSound(*handle); // an unknown handle is ignored
    // No frame has passed since the previous click, which still occupies its source, so this one
    // must take the source that StopSound freed.
    player->PlaySound("Click");
    EXPECT_EQ(PoolSize(), 2u);
}

TEST(SoundEffectItemTest, SearchMatchesWhenEitherTextContainsTheOtherIgnoringCase)
{
    SoundEffectItem item;
    EXPECT_FALSE(item.MatchesSearch(""));
    item.m_Name = "ButtonClick";
    // The first text lies inside the name and the second contains the name; the last does neither.
    EXPECT_TRUE(item.MatchesSearch("click"));
    EXPECT_TRUE(item.MatchesSearch("UI_buttonclick_2"));
    EXPECT_FALSE(item.MatchesSearch("Clack"));
}

} // namespace SoundEffectPlayerTestSupport
