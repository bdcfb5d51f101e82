/*
 * Runs volume controls and click sounds against a real sound manager and effect player. The
 * fixture backs the two volumes with float variables, so a test can move a widget and then read
 * the variable, the manager and the other controls. Click sounds are checked by the clip names
 * found on the player's sources.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/testing/GameTestSupport.h"
#include "data/variables/FloatVariable.h"
#include "meta/api/SoundManager.h"
#include "meta/sound/ASoundOnButtonClick.h"
#include "meta/sound/VolumeController.h"
#include "platform/audio/AudioClip.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "presentation/audio/EnhancedAudioSource.h"
#include "presentation/audio/SoundEffectPlayer.h"
#include "ui/statecontrols/toggles/ToggleItems.h"

namespace Cogfront::SoundControlTests
{
namespace
{

using Entities::Audio::VolumeType;
using Vesk::StateControls::Toggle::ToggleItems;

// A sound manager at music 1 and effects 0.5 with an effect player that knows a few sounds.
class SoundControlTest : public GameTests::GameFixture
{
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        CreateGame();
        music->SetValue(1.0f);
        effects->SetValue(0.5f);
        auto object = Engine::GameObject::Create("Sounds");
        // Inactive until the volume variables and the player are assigned, so the sound manager
        // does not start without them.
        object->SetActive(false);
        player = object->AddComponent<Vesk::Audio::SoundEffectPlayer>();
        for (const char* name : {"SFX_UI_Click", "SFX_A", "SFX_B", "SFX_C"})
        {
            Vesk::Audio::SoundEffectItem item;
            item.m_Name = name;
            // Clip and sound effect share one name, which lets `Played` report sounds by the names
            // of their clips.
            Vesk::Audio::AudioClipVariation variation;
            // Long enough that no source is reused within a test: the sources list the sounds in order.
            variation.m_AudioClip = Engine::MakeObject<Engine::AudioClip>(name, 1000.0f);
            item.m_AudioClipVariations.push_back(variation);
            player->SoundEffects().push_back(item);
        }
        sounds = object->AddComponent<SoundManager>();
        sounds->m_MusicVolumeVariable = music;
        sounds->m_EffectsVolumeVariable = effects;
        sounds->m_SoundEffectPlayer = player;
        object->SetActive(true);
    }

    // The three widgets of one volume control; `muted` has state true while its volume is muted.
    struct Control
    {
        Engine::Ptr<Engine::Slider> slider;
        Engine::Ptr<Engine::Toggle> enabled;
        Engine::Ptr<ToggleItems> muted;
    };

    // Builds a complete control on its own object. The object is switched on last, because the
    // controller reads its type and widgets when it wakes.
    Control MakeControl(VolumeType type)
    {
        auto object = Engine::GameObject::Create("Volume");
        object->SetActive(false);
        Control control{object->AddComponent<Engine::Slider>(), object->AddComponent<Engine::Toggle>(),
                        object->AddComponent<ToggleItems>()};
        // The slider's top is the full volume, 1, and it is set before the controller shows the
        // current volume.
        control.slider->SetMaxValue(1.0f);
        auto volume = object->AddComponent<VolumeController>();
        volume->SetVolumeType(type);
        volume->SetVolumeSlider(control.slider);
        volume->SetEnabledToggle(control.enabled);
        volume->SetMutedToggle(control.muted);
        object->SetActive(true);
        return control;
    }

    // Gives one name per playback source, so a sound played twice is listed twice. It would lose
    // entries if a source were used again.
    std::vector<std::string> Played() const
    {
        std::vector<std::string> played;
        for (const auto& source : player->PlaybackSources())
            played.push_back(source->Source()->clip()->Name());
        return played;
    }

    Engine::Ptr<Vesk::DataStructures::Variables::FloatVariable> music =
        Engine::MakeObject<Vesk::DataStructures::Variables::FloatVariable>();
    Engine::Ptr<Vesk::DataStructures::Variables::FloatVariable> effects =
        Engine::MakeObject<Vesk::DataStructures::Variables::FloatVariable>();
    Engine::Ptr<Vesk::Audio::SoundEffectPlayer> player;
    Engine::Ptr<SoundManager> sounds;
};

TEST_F(SoundControlTest, AMusicSliderMovesEveryOtherMusicControlAndLeavesTheEffectsControlsAlone)
{
    Control first = MakeControl(VolumeType::Music);
    Control second = MakeControl(VolumeType::Music);
    Control effectsControl = MakeControl(VolumeType::Effects);
    EXPECT_EQ(first.slider->value(), 1.0f);
    EXPECT_EQ(effectsControl.slider->value(), 0.5f);
    EXPECT_TRUE(first.enabled->isOn());

    // The value goes from the slider to the manager and its music variable, then by the change
    // signal to the second slider. The effects control hears the same signal and ignores it,
    // staying at 0.5.
    first.slider->SetValue(0.25f);
    EXPECT_EQ(music->GetValue(), 0.25f);
    EXPECT_EQ(second.slider->value(), 0.25f);
    EXPECT_EQ(effectsControl.slider->value(), 0.5f);
    EXPECT_EQ(effects->GetValue(), 0.5f);

    // Volume 0 counts as muted, and moving the second slider there turns on the muted display of
    // both music controls.
    second.slider->SetValue(0.0f);
    EXPECT_TRUE(sounds->IsMuted(VolumeType::Music));
    EXPECT_TRUE(first.muted->State());
    EXPECT_TRUE(second.muted->State());
    EXPECT_FALSE(effectsControl.muted->State());
    EXPECT_TRUE(first.enabled->isOn()) << "the enabled toggle follows only its own clicks";
}

TEST_F(SoundControlTest, TheEnabledToggleMutesAndRestoresItsVolume)
{
    Control control = MakeControl(VolumeType::Effects);
    Control other = MakeControl(VolumeType::Effects);
    // Switching off writes volume 0, which the other control learns from the signal: its slider
    // drops from 0.5 to 0.
    control.enabled->SetIsOn(false);
    EXPECT_EQ(effects->GetValue(), 0.0f);
    EXPECT_TRUE(control.muted->State());
    EXPECT_EQ(other.slider->value(), 0.0f);
    control.enabled->SetIsOn(true);
    // The volume comes back as 1, not as the 0.5 it had before muting.
    EXPECT_EQ(effects->GetValue(), 1.0f);
    EXPECT_FALSE(control.muted->State());
    EXPECT_FALSE(other.muted->State());
}

TEST_F(SoundControlTest, ClickSoundsPlayTheirNamesThroughTheSoundManager)
{
    auto object = Engine::GameObject::Create("Button");
    // The button comes first because the object is already active, and the sound components look
    // for a button when they wake.
    auto button = object->AddComponent<Engine::Button>();
    object->AddComponent<UIClickButtonSound>();
    object->AddComponent<SoundOnButtonClick>()->SetSoundName("SFX_B");
    object->AddComponent<MultipleSoundsOnButtonClick>()->SetOverrideClickSoundNames({"SFX_A", "SFX_B", "SFX_C"});
    button->Press();
    auto played = Played();
    // Sorted because the order in which the three components hear the click is not under test.
    // They play 1 + 1 + 3 = 5 sounds, with "SFX_B" coming from two of them.
    std::sort(played.begin(), played.end());
    EXPECT_EQ(played, (std::vector<std::string>{"SFX_A", "SFX_B", "SFX_B", "SFX_C", "SFX_UI_Click"}));

    // Takes each click listener off the button and puts it back, so the components are subscribed
    // again for the last press.
    object->SetActive(false);
    object->SetActive(true);
    // The fixture's own pointer keeps the player readable after its object is destroyed, so the
    // counts before and after can be compared.
    const size_t before = Played().size();
    Engine::DestroyImmediate(sounds->gameObject());
    button->Press();
    EXPECT_EQ(Played().size(), before) << "nothing plays without the sound manager";
}

} // namespace
} // namespace Cogfront::SoundControlTests
