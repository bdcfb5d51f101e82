/*
 * Tests the sound and vibration switches and the change-name window by pressing buttons and
 * checking the variables, texts and states that result. One fixture supplies a sound manager over
 * two volume variables; the other signs a player in against a scripted authentication service and
 * builds the window from a prefab made in code. Step runs the game forward where a result needs
 * time, so a check right after a press asserts that the effect is immediate.
 */
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "backend/authentication/AuthenticationManager.h"
#include "core/testing/GameTestSupport.h"
#include "data/variables/BoolVariable.h"
#include "data/variables/FloatVariable.h"
#include "data/variables/StringVariable.h"
#include "meta/api/SoundManager.h"
#include "meta/settings/ChangeNameWindowController.h"
#include "meta/settings/ToggleSoundButton.h"
#include "meta/settings/ToggleVibrationsButton.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/assets/Prefab.h"
#include "platform/backend/AuthenticationService.h"
#include "platform/profanity/ProfanityFilter.h"
#include "platform/scene/GameObject.h"
#include "platform/testing/ScriptedAuthenticationService.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "ui/statecontrols/AMultiStateBehaviour.h"
#include "ui/statecontrols/toggles/ToggleItems.h"
#include "ui/testing/RecordedStates.h"
#include "utils/wordgenerator/SyllableSet.h"
#include "utils/wordgenerator/WordGenerationUnit.h"
#include "utils/wordgenerator/WordGenerator.h"
#include "utils/wordgenerator/WordGeneratorRule.h"
#include "view/windows/WindowDefinition.h"
#include "view/windows/WindowManager.h"

namespace Cogfront::SettingsTests
{
namespace
{

using Engine::Testing::ScriptedAuthenticationService;
using VolumeType = SoundManager::VolumeType;
using Vesk::StateControls::Toggle::ToggleItems;
using namespace Entities::View::Window::Scripts::Settings;
using Vesk::UI::Testing::RecordedStates;

class SoundSwitchTest : public GameTests::GameFixture
{
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        CreateGame();
        auto object = Engine::GameObject::Create("Sounds");
        object->SetActive(false);
        sounds = object->AddComponent<SoundManager>();
        sounds->m_MusicVolumeVariable = music;
        sounds->m_EffectsVolumeVariable = effects;
        object->SetActive(true);
    }

    Engine::Ptr<Vesk::DataStructures::Variables::FloatVariable> music =
        Engine::MakeObject<Vesk::DataStructures::Variables::FloatVariable>();
    Engine::Ptr<Vesk::DataStructures::Variables::FloatVariable> effects =
        Engine::MakeObject<Vesk::DataStructures::Variables::FloatVariable>();
    Engine::Ptr<SoundManager> sounds;
};

TEST_F(SoundSwitchTest, EachMuteOptionFlipsItsVolumesOnTheirOwnStatesInOneClick)
{
    struct Case
    {
        MuteOptions option;
        float music;
        float effects;
        float musicAfter;
        float effectsAfter;
        bool shownBefore;
        bool shownAfter;
    };
    // With MuteAll each volume flips on its own: music 1 and effects 0 become 0 and 1. The switch
    // follows the effects there, hence off before and on after in the first row. The second row
    // starts at 0.4 and 0.6, both audible, so both go to 0. A MuteMusic click lifts music from 0
    // to 1 and leaves the effects at 0.5.
    const Case cases[] = {
        {MuteOptions::MuteAll, 1.0f, 0.0f, 0.0f, 1.0f, false, true},
        {MuteOptions::MuteAll, 0.4f, 0.6f, 0.0f, 0.0f, true, false},
        {MuteOptions::MuteMusic, 0.0f, 0.5f, 1.0f, 0.5f, false, true},
        {MuteOptions::MuteEffects, 0.5f, 0.5f, 0.5f, 0.0f, true, false},
    };
    for (const Case& c : cases)
    {
        sounds->SetVolume(VolumeType::Music, c.music);
        sounds->SetVolume(VolumeType::Effects, c.effects);
        auto object = Engine::GameObject::Create("Switch");
        // The mute option and toggle must be set before activation, because enabling the switch
        // reads both to show the first state.
        object->SetActive(false);
        auto button = object->AddComponent<Engine::Button>();
        auto shown = object->AddComponent<ToggleItems>();
        auto soundSwitch = object->AddComponent<ToggleSoundButton>();
        soundSwitch->SetMuteOption(c.option);
        soundSwitch->SetSoundToggle(shown);
        object->SetActive(true);
        EXPECT_EQ(shown->State(), c.shownBefore) << static_cast<int>(c.option);
        button->Press();
        EXPECT_EQ(music->GetValue(), c.musicAfter) << static_cast<int>(c.option);
        EXPECT_EQ(effects->GetValue(), c.effectsAfter) << static_cast<int>(c.option);
        EXPECT_EQ(shown->State(), c.shownAfter) << static_cast<int>(c.option);
        // Removed before the next case sets its volumes, so one switch at a time listens to the
        // manager.
        Engine::DestroyImmediate(object);
    }
}

TEST_F(SoundSwitchTest, TheVibrationSwitchFlipsItsVariableAtOnce)
{
    auto vibrations = Engine::MakeObject<Vesk::DataStructures::Variables::BoolVariable>();
    vibrations->SetValue(true);
    auto object = Engine::GameObject::Create("Vibrations");
    object->SetActive(false);
    auto button = object->AddComponent<Engine::Button>();
    auto shown = object->AddComponent<ToggleItems>();
    auto vibrationSwitch = object->AddComponent<ToggleVibrationsButton>();
    vibrationSwitch->SetToggleVibrationsVariable(vibrations);
    vibrationSwitch->SetButtonStateToggle(shown);
    object->SetActive(true);
    EXPECT_TRUE(shown->State());
    button->Press();
    EXPECT_FALSE(vibrations->GetValue());
    EXPECT_FALSE(shown->State());
    // The variable changes while the switch is disabled, so the last check can pass only if
    // enabling reads it again.
    object->SetActive(false);
    vibrations->SetValue(true);
    object->SetActive(true);
    EXPECT_TRUE(shown->State()) << "read again when enabled";
}

// A signed-in player "Bobby", the window service, a profane word list and the change-name window's parts.
class ChangeNameTest : public GameTests::GameFixture
{
protected:
    using Call = ScriptedAuthenticationService::Call;
    using Outcome = ScriptedAuthenticationService::Outcome;

    // Order matters: the scripted service becomes current before the authentication manager is
    // loaded and signs in, and the player is named "Bobby" before any window opens, since the
    // field starts with that name.
    void SetUp() override
    {
        GameFixture::SetUp();
        CreateGame();
        service = std::make_shared<ScriptedAuthenticationService>();
        Engine::GameServices::AuthenticationService::SetCurrent(service);
        windows = Engine::GameObject::Create("Windows")->AddComponent<Vesk::View::WindowManager>();
        ASSERT_TRUE(windows->Load(nullptr).IsCompletedSuccessfully());
        authentication = Engine::GameObject::Create("Authentication")
                             ->AddComponent<Vesk::GameServices::Authentication::AuthenticationManager>();
        authentication->m_PlayerNameVariable = playerName;
        ASSERT_TRUE(authentication->Load(nullptr).IsCompletedSuccessfully());
        ASSERT_TRUE(Finish(authentication->AnonymousSignIn({})));
        ASSERT_TRUE(Finish(authentication->ChangePlayerName("Bobby")));
        // Forgets the calls made by the sign-in and the naming, so NameRequests starts at zero for
        // each test.
        service->calls.clear();
        profanity->SetWords({"darn"});
        ASSERT_TRUE(Engine::AssetDatabase::Main().Add(profanity, "profanity/test"));
        window = Engine::MakeObject<Vesk::View::WindowDefinition>();
        window->SetUniqueID("ChangeName");
        // Each run of the builder overwrites the fixture's part pointers, so after a window is
        // built anew the helpers act on the newest one.
        window->SetPrefab(Engine::Prefab::FromBuilder("ChangeName", [this] {
            auto root = Engine::GameObject::Create("ChangeName");
            root->SetActive(false);
            const auto part = [&root](const std::string& name) {
                return Engine::GameObject::Create(name, root->transform());
            };
            input = part("Input")->AddComponent<Engine::InputField>();
            confirm = part("Confirm")->AddComponent<Engine::Button>();
            random = part("Random")->AddComponent<Engine::Button>();
            sending = part("Sending")->AddComponent<ToggleItems>();
            states = part("State")->AddComponent<RecordedStates>();
            serverError = part("ServerError")->AddComponent<Engine::Text>();
            controller = root->AddComponent<ChangeNameWindowController>();
            controller->SetInputField(input);
            controller->SetConfirmButton(confirm);
            controller->SetGenerateRandomButton(random);
            controller->SetNameGenerator(generator);
            controller->SetSendingRequestToggle(sending);
            controller->SetResultState(states);
            controller->SetServerErrorText(serverError);
            controller->ChangeCompletedSignal().AddListener(Engine::Signal<>::Callback([this] { ++completed; }));
            controller->ChangeFailedSignal().AddListener(Engine::Signal<>::Callback([this] { ++failed; }));
            root->SetActive(true);
            return root;
        }));
    }
    void TearDown() override
    {
        // The asset database and the current service are reached through static calls and outlast
        // the fixture, so the word list and the scripted service are taken out here.
        Engine::AssetDatabase::Main().Unload(profanity);
        Engine::GameServices::AuthenticationService::SetCurrent(nullptr);
        GameFixture::TearDown();
    }

    // Steps the game until the task completes, for at most 50 rounds. A task still running then,
    // or one that failed, gives false without its result being read, as the && stops there.
    template <class T> bool Finish(Engine::Task<T> task)
    {
        for (int i = 0; i < 50 && !task.IsCompleted(); ++i)
            Step();
        return task.IsCompletedSuccessfully() && task.Result().Sucessfull();
    }
    void Open(bool fromLeaderboards = false)
    {
        windows->OpenWindowOnRoot(window, Engine::Any(ChangeNameWindowContext{fromLeaderboards}),
                                  [this](const Vesk::View::WindowReturnData&) { closed = true; });
        Step(30);
    }
    int NameRequests() const
    {
        return static_cast<int>(std::count(service->calls.begin(), service->calls.end(), Call::UpdatePlayerName));
    }
    std::string State() const { return states->CurrentState(); }
    // Setting the text already triggers the controller's length check, before the press.
    void Confirm(const std::string& name)
    {
        input->SetText(name);
        confirm->Press();
    }

    std::shared_ptr<ScriptedAuthenticationService> service;
    Engine::Ptr<Vesk::View::WindowManager> windows;
    Engine::Ptr<Vesk::GameServices::Authentication::AuthenticationManager> authentication;
    Engine::Ptr<Vesk::DataStructures::Variables::StringVariable> playerName =
        Engine::MakeObject<Vesk::DataStructures::Variables::StringVariable>();
    Engine::Ptr<Engine::ProfanityWordList> profanity = Engine::MakeObject<Engine::ProfanityWordList>();
    Engine::Ptr<Vesk::Utils::WordGenerating::WordGenerator> generator =
        Engine::MakeObject<Vesk::Utils::WordGenerating::WordGenerator>();
    Engine::Ptr<Vesk::View::WindowDefinition> window;
    Engine::Ptr<Engine::InputField> input;
    Engine::Ptr<Engine::Button> confirm;
    Engine::Ptr<Engine::Button> random;
    Engine::Ptr<ToggleItems> sending;
    Engine::Ptr<RecordedStates> states;
    Engine::Ptr<Engine::Text> serverError;
    Engine::Ptr<ChangeNameWindowController> controller;
    int completed = 0;
    int failed = 0;
    bool closed = false;
};

TEST_F(ChangeNameTest, ConfirmNeedsThreeTextUnits)
{
    Open();
    EXPECT_EQ(input->text(), "Bobby");
    EXPECT_EQ(State(), "None");
    EXPECT_TRUE(confirm->interactable());
    struct Case
    {
        std::string text;
        bool enabled;
    };
    // Length is counted in UTF-16 units, not bytes or characters. "A\xC3\xA9" is three bytes but
    // two units, so it is too short; the four bytes in the next row encode one character that
    // takes two units, and with "a" that makes three. The literal is split because "a" is a hex
    // digit and would otherwise be read as part of the \x9E escape.
    const Case cases[] = {
        {"Al", false},
        {"Ala", true},
        {"A\xC3\xA9", false},
        {"\xF0\x9D\x84\x9E"
         "a",
         true},
        {"", false},
    };
    for (const Case& c : cases)
    {
        input->SetText(c.text);
        EXPECT_EQ(confirm->interactable(), c.enabled) << c.text;
        EXPECT_EQ(State(), c.enabled ? "None" : "InvalidName") << c.text;
    }
    EXPECT_EQ(NameRequests(), 0);
}

TEST_F(ChangeNameTest, TheCurrentNameSucceedsWithoutARequestAndAProfaneOneIsMaskedAndNotSent)
{
    Open(true);
    // The field already holds the current name "Bobby", so this confirm counts as done without
    // asking the service.
    confirm->Press();
    EXPECT_EQ(State(), "Success");
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(NameRequests(), 0);
    Step(30);
    EXPECT_TRUE(closed) << "opened from the leaderboards";

    closed = false;
    Open();
    Confirm("DarnBob");
    // The listed word "darn" is matched regardless of case and inside a longer name, and each of
    // its four letters becomes an asterisk.
    EXPECT_EQ(input->text(), "****Bob");
    EXPECT_EQ(State(), "ProfaneName");
    EXPECT_EQ(NameRequests(), 0);
    // The masked text now in the field passes the check, so the press that was held back before
    // sends a request this time.
    confirm->Press();
    EXPECT_EQ(NameRequests(), 1) << "the masked form is clean";
}

TEST_F(ChangeNameTest, TheAcceptedNameLosesItsSuffixAndFailuresTellInvalidFromServerErrors)
{
    Open();
    // The backend adds this number to the name it accepts; the field must still show plain "Anna".
    service->backend->nextNameSuffix = 5521;
    Confirm("Anna");
    Step(5);
    EXPECT_EQ(input->text(), "Anna");
    EXPECT_EQ(State(), "Success");
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(closed);

    struct Case
    {
        Outcome outcome;
        int code;
        std::string state;
        std::string shownReason;
    };
    // The code alone does not decide: InvalidParameters means a bad name only when it arrives as
    // an authentication failure, and the same code from the other kind of failure is a server
    // error. An authentication failure with a different code, here 500, is a server error too.
    const Case cases[] = {
        {Outcome::FailWithAuthenticationCode, Engine::GameServices::AuthenticationErrorCodes::InvalidParameters,
         "InvalidName", ""},
        {Outcome::FailWithCode, Engine::GameServices::AuthenticationErrorCodes::InvalidParameters, "ServerError",
         "request failed"},
        {Outcome::FailWithAuthenticationCode, 500, "ServerError", "request failed"},
    };
    int expectedFailures = 0;
    for (const Case& c : cases)
    {
        ScriptedAuthenticationService::Script script;
        script.outcome = c.outcome;
        script.errorCode = c.code;
        service->scripts[Call::UpdatePlayerName] = script;
        serverError->SetText("");
        // A failed change leaves the current name as it was, so "Carla" still differs from it in
        // the next case and is sent again instead of taking the no-request path.
        Confirm("Carla");
        Step(5);
        EXPECT_EQ(State(), c.state) << c.code;
        EXPECT_EQ(serverError->text(), c.shownReason) << c.code;
        EXPECT_EQ(failed, ++expectedFailures);
        EXPECT_FALSE(sending->State());
    }
}

TEST_F(ChangeNameTest, AConfirmWhileARequestRunsIsIgnored)
{
    Open();
    ScriptedAuthenticationService::Script slow;
    // Ten frames of delay hold the first request open across the second confirm; the 20 steps
    // after that are enough to see it answered.
    slow.delayFrames = 10;
    service->scripts[Call::UpdatePlayerName] = slow;
    Confirm("Anna");
    EXPECT_TRUE(sending->State());
    Confirm("Zora");
    EXPECT_EQ(NameRequests(), 1);
    Step(20);
    EXPECT_FALSE(sending->State());
    EXPECT_EQ(completed, 1);
    // Shows that "Zora" was dropped, not queued: it was typed last, yet the stored name is the one
    // from the first request.
    EXPECT_EQ(playerName->GetValue(), "Anna");
    Confirm("Zora");
    Step(20);
    EXPECT_EQ(NameRequests(), 2) << "free again once answered";
}

TEST_F(ChangeNameTest, ARandomNameIsCleanAndDrawingStopsWhenTheRulesGiveNoCleanWord)
{
    using namespace Vesk::Utils::WordGenerating;
    // Builds a rule with one unit over the given syllables; with a single syllable every draw
    // gives the same word, which makes the result predictable.
    const auto ruleOf = [](std::vector<std::string> syllables) {
        auto set = Engine::MakeObject<SyllableSet>();
        set->m_Syllables = std::move(syllables);
        auto unit = Engine::MakeObject<WordGenerationUnit>();
        unit->m_GenerationSet = set;
        auto rule = Engine::MakeObject<WordGeneratorRule>();
        rule->m_Units = {unit};
        return rule;
    };
    generator->m_Modifiers = {WordModifierChance(WordModifier::Default, 1.0f)};
    Open();
    // In the first pass each draw gives "darn", which is on the word list, so all 32 draws are
    // turned down and the field keeps "Bobby".
    for (const std::vector<std::string>& syllables : {std::vector<std::string>{"darn"}, std::vector<std::string>{""}})
    {
        generator->m_GeneratorRules = {ruleOf(syllables)};
        log().Clear();
        random->Press();
        Step(30);
        EXPECT_EQ(input->text(), "Bobby") << "the field is kept";
        EXPECT_TRUE(log().Contains("[ChangeNameWindowController] No clean random name in 32 draws: the name is kept"));
    }
    generator->m_GeneratorRules = {ruleOf({"kaz"})};
    // "Al" is too short and puts the window in InvalidName, so the final "None" shows that the
    // drawn name was checked like typed text; "kaz" has just the three units needed.
    input->SetText("Al");
    random->Press();
    Step(30);
    EXPECT_EQ(input->text(), "kaz");
    EXPECT_EQ(State(), "None");
    EXPECT_EQ(NameRequests(), 0) << "not sent until confirmed";
}

} // namespace
} // namespace Cogfront::SettingsTests
