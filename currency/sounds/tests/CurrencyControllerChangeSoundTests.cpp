/*
 * Checks which sound name reaches PlaySound, and when none does, by driving a real controller and
 * recording the names instead of playing them. The fixture wires a skin, a definition, a
 * controller and the recording sound together, and each test pushes changes through the
 * controller's display callback. The tests then alter one link of that chain: the skin's names,
 * the definition, the sound's lifetime or the order in which components are added.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "currency/displays/CurrencyController.h"
#include "currency/model/CurrencyDefinitionInt.h"
#include "currency/model/CurrencySkin.h"
#include "currency/sounds/CurrencyControllerChangeSound.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Lifetime.h"
#include "platform/testing/EngineFixture.h"

namespace CurrencyControllerChangeSoundTests
{

using namespace Vesk::CurrencySystem;
using Engine::Ptr;
using Vesk::CurrencySystem::View::CurrencyController;
using Vesk::Sounds::CurrencyControllerChangeSound;

// Records what would go to the sound backend.
class RecordingChangeSound final : public CurrencyControllerChangeSound
{
public:
    // Points to the test's own list, so the record outlives a destroyed sound; it must be set
    // before the first audible change, as PlaySound dereferences it.
    std::vector<std::string>* played = nullptr;

protected:
    void PlaySound(const std::string& soundName) override { played->push_back(soundName); }
};

// Gold rises with "coin_up" and falls with "coin_down"; its controller and the sound share one object.
class CurrencyControllerChangeSoundTest : public Engine::EngineFixture
{
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        skin->_increasedSound = "coin_up";
        skin->_decreasedSound = "coin_down";
        gold->SetCurrencySkin(skin);
        object = Engine::GameObject::Create("Gold");
        controller = object->AddComponent<CurrencyController>();
        controller->SetCurrencyDefinition(gold);
        // Added after the controller because the sound looks for one only in Awake; in the reverse
        // order it would hear nothing.
        sound = object->AddComponent<RecordingChangeSound>();
        sound->played = &played;
    }

    // With the second argument fixed at 0, the sign of delta alone picks the sound: -3 gives
    // "coin_down", while 5 and 0 give "coin_up".
    void Change(int32_t delta) { controller->OnCurrencyDisplayValueChange(nullptr, CurrencyChange<int32_t>(delta, 0)); }

    Ptr<CurrencySkin> skin = Engine::MakeObject<CurrencySkin>();
    Ptr<CurrencyDefinitionInt> gold = Engine::MakeObject<CurrencyDefinitionInt>();
    Ptr<Engine::GameObject> object;
    Ptr<CurrencyController> controller;
    Ptr<RecordingChangeSound> sound;
    std::vector<std::string> played;
};

TEST_F(CurrencyControllerChangeSoundTest, AFallPlaysTheDecreaseSoundAndAnythingElseTheIncreaseSound)
{
    EXPECT_EQ(sound->CurrencyController(), controller);
    for (const int32_t delta : {5, -3, 0})
        Change(delta);
    EXPECT_EQ(played, (std::vector<std::string>{"coin_up", "coin_down", "coin_up"}));

    // Negative on purpose: had the double change been heard, a fourth name would be in the list.
    controller->OnCurrencyDisplayValueChange(nullptr, CurrencyChange<double>(-1.0, 0.0));
    EXPECT_EQ(played.size(), 3u) << "only whole-number changes are heard";
}

TEST_F(CurrencyControllerChangeSoundTest, BlankSoundsAndChangesWithoutCurrencyPlayNothing)
{
    skin->_increasedSound = " \t";
    skin->_decreasedSound = "";
    Change(5);
    Change(-5);
    // Makes the increase sound playable again, so the silence after the next change can come only
    // from the removed definition.
    skin->_increasedSound = "coin_up";
    controller->SetCurrencyDefinition(nullptr);
    Change(5);
    EXPECT_TRUE(played.empty());
    // The static lookup accepts a null definition and answers with empty text.
    EXPECT_EQ(CurrencyControllerChangeSound::GetChangeSound(nullptr, CurrencyChange<int32_t>(5, 5)), "");
}

TEST_F(CurrencyControllerChangeSoundTest, ADestroyedSoundStopsListeningAndOneWithoutControllerHearsNothing)
{
    // Only the sound goes; the controller stays alive and still reports the next change.
    Engine::DestroyImmediate(sound);
    Change(5);
    EXPECT_TRUE(played.empty());

    // Made before any controller was on its object: it finds none later.
    auto lone = Engine::GameObject::Create("Lone");
    auto early = lone->AddComponent<RecordingChangeSound>();
    early->played = &played;
    auto lateController = lone->AddComponent<CurrencyController>();
    lateController->SetCurrencyDefinition(gold);
    // The controller has a definition with a playable skin, so the silence is due to the missed
    // subscription.
    lateController->OnCurrencyDisplayValueChange(nullptr, CurrencyChange<int32_t>(5, 5));
    EXPECT_EQ(early->CurrencyController(), nullptr);
    EXPECT_TRUE(played.empty());
}

} // namespace CurrencyControllerChangeSoundTests
