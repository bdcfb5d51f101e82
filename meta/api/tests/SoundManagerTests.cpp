#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "core/testing/GameTestSupport.h"
#include "data/variables/FloatVariable.h"
#include "meta/api/SoundManager.h"
#include "platform/audio/AudioMixer.h"
#include "platform/diagnostics/Exceptions.h"
#include "platform/scene/GameObject.h"

namespace Cogfront::SoundManagerTests
{
namespace
{

using Entities::Audio::VolumeType;

// A sound manager over two volume variables (music 1, effects 0.5) and a mixer exposing both parameters.
class SoundManagerTest : public GameTests::GameFixture
{
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        CreateGame();
        music->SetValue(1.0f);
        effects->SetValue(0.5f);
        mixer->ExposeParameter(SoundManager::MUSIC_VOLUME_PARAMETER, 0.0f);
        mixer->ExposeParameter(SoundManager::SFX_VOLUME_PARAMETER, 0.0f);
        auto object = Engine::GameObject::Create("Sounds");
        object->SetActive(false);
        sounds = object->AddComponent<SoundManager>();
        sounds->m_MusicVolumeVariable = music;
        sounds->m_EffectsVolumeVariable = effects;
        sounds->m_AudioMixer = mixer;
        object->SetActive(true);
        sounds->VolumeChangedSignal().AddListener(Engine::Signal<VolumeType, float>::Callback(
            [this](VolumeType type, float value) { changes.emplace_back(type, value); }));
    }

    float Mixer(const char* parameter) const
    {
        float value = 1.0f;
        EXPECT_TRUE(mixer->GetFloat(parameter, value));
        return value;
    }

    Engine::Ptr<Vesk::DataStructures::Variables::FloatVariable> music =
        Engine::MakeObject<Vesk::DataStructures::Variables::FloatVariable>();
    Engine::Ptr<Vesk::DataStructures::Variables::FloatVariable> effects =
        Engine::MakeObject<Vesk::DataStructures::Variables::FloatVariable>();
    Engine::Ptr<Engine::AudioMixer> mixer = Engine::MakeObject<Engine::AudioMixer>("Mixer");
    Engine::Ptr<SoundManager> sounds;
    std::vector<std::pair<VolumeType, float>> changes;
};

TEST_F(SoundManagerTest, TheVolumesReachTheMixerInDecibelsWhenCreatedAndOnEveryChange)
{
    EXPECT_EQ(Mixer("_MusicVolume"), 0.0f);
    EXPECT_NEAR(Mixer("_SFXVolume"), -6.0206f, 1e-3f);
    EXPECT_EQ(Vesk::Core::GlobalManager::AGame::Service<SoundManager>(), sounds);

    sounds->SetVolume(VolumeType::Music, 0.0f);
    EXPECT_TRUE(sounds->IsMuted(VolumeType::Music));
    EXPECT_NEAR(Mixer("_MusicVolume"), -897.0f, 1.0f);
    EXPECT_FALSE(sounds->IsMuted(VolumeType::Effects));
}

TEST_F(SoundManagerTest, VolumesAreClampedAndAnUnchangedOneIsNotAnnounced)
{
    struct Case
    {
        VolumeType type;
        float set;
        float stored;
        bool announced;
    };
    const Case cases[] = {
        {VolumeType::Music, 1.7f, 1.0f, false},
        {VolumeType::Effects, -0.2f, 0.0f, true},
        {VolumeType::Effects, 0.0f, 0.0f, false},
        {VolumeType::Effects, 0.25f, 0.25f, true},
    };
    for (const Case& c : cases)
    {
        changes.clear();
        sounds->SetVolume(c.type, c.set);
        EXPECT_EQ(sounds->GetVolume(c.type), c.stored) << c.set;
        EXPECT_EQ(changes.size(), c.announced ? 1u : 0u) << c.set;
    }
    EXPECT_EQ(effects->GetValue(), 0.25f) << "kept in its variable";
    EXPECT_THROW(sounds->SetVolume(static_cast<VolumeType>(2), 1.0f), Engine::ArgumentOutOfRangeException);
    EXPECT_THROW(static_cast<void>(sounds->GetVolume(static_cast<VolumeType>(-1))),
                 Engine::ArgumentOutOfRangeException);
}

} // namespace
} // namespace Cogfront::SoundManagerTests
