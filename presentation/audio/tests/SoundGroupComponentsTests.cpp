/*
 * Checks ButtonSound by the listener it leaves on a button's click signal, and
 * AnimatorTriggerSounds by the errors it logs for indices outside its list.
 */
#include <gtest/gtest.h>

#include "platform/scene/GameObject.h"
#include "platform/testing/EngineFixture.h"
#include "presentation/audio/sounds/AnimatorTriggerSounds.h"
#include "presentation/audio/sounds/ButtonSound.h"

namespace SoundGroupComponentsTestSupport
{

using namespace Engine;
using namespace Vesk::Sounds;

using SoundGroupComponentsTest = EngineFixture;

TEST_F(SoundGroupComponentsTest, AButtonSoundListensToItsButtonOnlyWhileEnabled)
{
    auto object = GameObject::Create("Play");
    // The button has to exist first, because ButtonSound looks it up in Awake.
    auto button = object->AddComponent<Button>();
    auto sound = object->AddComponent<ButtonSound>();
    EXPECT_EQ(sound->Button(), button);
    EXPECT_FALSE(button->onClick().Listener.Empty());
    sound->SetEnabled(false);
    EXPECT_TRUE(button->onClick().Listener.Empty());
}

TEST_F(SoundGroupComponentsTest, AnAnimatorTriggerSoundOutsideTheListIsAnError)
{
    auto sounds = GameObject::Create("Hammer")->AddComponent<AnimatorTriggerSounds>();
    sounds->m_Sounds.emplace_back("Impacts", "Heavy");
    // The list has one entry, so 0 is the one valid index, and -1 and 1 give the two expected
    // errors.
    for (const int index : {-1, 0, 1})
        sounds->PlaySound(index);
    EXPECT_EQ(log().Count(LogLevel::Error, "[AnimatorTriggerSounds] Index out of bounds (Hammer)"), 2);
}

} // namespace SoundGroupComponentsTestSupport
