/*
 * Drives the sound manager with real variables and a real mixer and records each combined volume
 * signal. The fixture starts both volumes at 1, so a test can tell a stored change from a dropped
 * one. Results are read from the recorded list and from the mixer's parameters.
 */
#include <vector>

#include <gtest/gtest.h>

#include "data/variables/FloatVariable.h"
#include "meta/api/SoundManager.h"
#include "platform/audio/AudioMixer.h"
#include "platform/scene/GameObject.h"
#include "platform/testing/EngineFixture.h"

namespace Cogfront::SoundManagerTests
{
namespace
{

using Entities::Audio::VolumeType;

class SoundManagerTest : public Engine::EngineFixture
{
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        music->SetValue(1.0f);
        effects->SetValue(1.0f);
        mixer->ExposeParameter(SoundManager::MUSIC_VOLUME_PARAMETER, 0.0f);
        mixer->ExposeParameter(SoundManager::SFX_VOLUME_PARAMETER, 0.0f);
        manager = Engine::GameObject::Create("Sound")->AddComponent<SoundManager>();
        manager->SetSettings(music, effects, mixer, "");
        // The type goes in the tens, so one float tells both: effects (1) at 0.5 is recorded as
        // 10.5, music (0) at 0 as 0.
        manager->VolumeChangedSignal().AddListener(
            [this](VolumeType type, float value) { changes.push_back(static_cast<float>(type) * 10.0f + value); });
    }

    // Fails the test when the mixer does not know the parameter, so a default 0 cannot pass for a
    // reading.
    float Mixer(const char* parameter) const
    {
        float value = 0.0f;
        EXPECT_TRUE(mixer->GetFloat(parameter, value));
        return value;
    }

    Engine::Ptr<Vesk::DataStructures::Variables::FloatVariable> music =
        Engine::MakeObject<Vesk::DataStructures::Variables::FloatVariable>();
    Engine::Ptr<Vesk::DataStructures::Variables::FloatVariable> effects =
        Engine::MakeObject<Vesk::DataStructures::Variables::FloatVariable>();
    Engine::Ptr<Engine::AudioMixer> mixer = Engine::MakeObject<Engine::AudioMixer>("Mixer");
    Engine::Ptr<SoundManager> manager;
    // Each change as type × 10 + value.
    std::vector<float> changes;
};

TEST_F(SoundManagerTest, VolumesAreClampedStoredOnceAndAppliedInDecibels)
{
    manager->SetVolume(VolumeType::Effects, 0.5f);
    manager->SetVolume(VolumeType::Music, 1.7f);  // clamped to the stored 1: no change
    manager->SetVolume(VolumeType::Music, -0.2f); // stored as 0
    manager->SetVolume(VolumeType::Music, 0.0f);  // the same again: no signal
    // Four calls leave two entries, because the first and third alone changed a stored value.
    EXPECT_EQ(changes, (std::vector<float>{10.5f, 0.0f}));
    EXPECT_TRUE(manager->IsMuted(VolumeType::Music));
    EXPECT_FALSE(manager->IsMuted(VolumeType::Effects));
    // Silence is finite: 20 × log10 of the smallest float is about -897.
    EXPECT_NEAR(Mixer(SoundManager::MUSIC_VOLUME_PARAMETER), -897.0f, 1.0f);
    EXPECT_NEAR(Mixer(SoundManager::SFX_VOLUME_PARAMETER), -6.02f, 0.01f);
    // 2 is the first value past the enum's last.
    EXPECT_THROW(manager->SetVolume(static_cast<VolumeType>(2), 1.0f), Engine::ArgumentOutOfRangeException);
}

} // namespace
} // namespace Cogfront::SoundManagerTests
