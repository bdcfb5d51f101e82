/*
 * Runs the vibration code against a scripted Android bridge and compares the calls that reach it,
 * as text, with what each device should get. The fixture starts a game with the switch on, and
 * Device() scripts the API level, the vibrator and its answers; a request follows, and Sent()
 * turns the bridge's journal into lines such as "createOneShot(100, 100)". Vibrator keeps its
 * findings in static fields, so a case that changes the device resets it and installs a new bridge
 * first. The last two tests drive the toggle and button components through the same path.
 */
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/testing/GameTestSupport.h"
#include "data/variables/BoolVariable.h"
#include "gameplay/root/Game.h"
#include "gameplay/utils/vibration/VibrateOnButtonClicked.h"
#include "gameplay/utils/vibration/VibrationsController.h"
#include "gameplay/utils/vibration/Vibrator.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/Handheld.h"
#include "platform/scene/GameObject.h"
#include "platform/testing/ScriptedAndroidBridge.h"
#include "platform/ui/Button.h"
#include "platform/ui/Toggle.h"

namespace Cogfront::VibratorTests
{
namespace
{

using Calls = std::vector<std::string>;
using Length = AndroidVibrationLength;
using Intensity = AndroidVibrationIntensity;

// Text for one bridge argument, tried as an int, a long, a list of timings and a list of
// amplitudes in turn; an object gives its name and anything else "?". 32-bit and 64-bit numbers
// read alike.
std::string Describe(const Engine::Any& value)
{
    int32_t small = 0;
    int64_t large = 0;
    std::vector<int64_t> timings;
    std::vector<int32_t> amplitudes;
    const auto join = [](const auto& list) {
        std::string text = "[";
        for (size_t i = 0; i < list.size(); ++i)
            text += (i == 0 ? "" : ", ") + std::to_string(list[i]);
        return text + "]";
    };
    if (value.TryGet(small))
        return std::to_string(small);
    if (value.TryGet(large))
        return std::to_string(large);
    if (value.TryGet(timings))
        return join(timings);
    if (value.TryGet(amplitudes))
        return join(amplitudes);
    return value.IsObject() ? value.GetObject()->Name() : "?";
}

class VibratorTest : public GameTests::GameFixture
{
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        // Clears what an earlier test's device left in the static fields; the first request of the
        // test then sets up anew.
        Vibrator::ResetStaticState();
        Engine::Application::SetPlatform(Engine::RuntimePlatform::Android);
        root = CreateGame<Game>();
        root->m_ToggleVibrationsVariable = Engine::MakeObject<Vesk::DataStructures::Variables::BoolVariable>();
        root->SetVibrationsEnabled(true);
        Step();
        bridge = Engine::ScriptedAndroidBridge::Install();
    }

    void TearDown() override
    {
        // Drops the static vibrator object before the bridge it came from is taken away.
        Vibrator::ResetStaticState();
        Engine::Application::SetPlatform(Engine::RuntimePlatform::LinuxPlayer);
        Engine::AndroidJava::SetBridge(nullptr);
        root.reset();
        GameFixture::TearDown();
    }

    // A device at API level `api` with a vibrator (when `hasVibrator`), with or without amplitude control.
    void Device(int32_t api, bool amplitudeControl, bool hasVibrator = true)
    {
        // Has to be called before the first request, since set-up reads these fields once.
        auto& fields = bridge->staticFields;
        fields["android.os.Build$VERSION.SDK_INT"] = Engine::Any(api);
        fields["android.os.VibrationEffect.DEFAULT_AMPLITUDE"] = Engine::Any(int32_t{-1});
        fields["android.os.VibrationEffect.EFFECT_CLICK"] = Engine::Any(int32_t{0});
        fields["android.os.VibrationEffect.EFFECT_DOUBLE_CLICK"] = Engine::Any(int32_t{1});
        // The Java ids 5 and 2 for heavy click and tick differ from the enum's 2 and 3, so a test
        // can tell which one was sent.
        fields["android.os.VibrationEffect.EFFECT_HEAVY_CLICK"] = Engine::Any(int32_t{5});
        fields["android.os.VibrationEffect.EFFECT_TICK"] = Engine::Any(int32_t{2});
        bridge->answers["activity.getSystemService"] = Engine::Any(bridge->JavaObject("vibrator"));
        bridge->answers["vibrator.hasVibrator"] = Engine::Any(hasVibrator);
        bridge->answers["vibrator.hasAmplitudeControl"] = Engine::Any(amplitudeControl);
        // Whichever factory is called, the object it gives is named "effect", and so the expected
        // lines read "vibrate(effect)".
        for (const char* make : {"createOneShot", "createWaveform", "createPredefined"})
            bridge->answers[std::string("android.os.VibrationEffect.") + make] =
                Engine::Any(bridge->JavaObject("effect"));
    }

    // What reached the vibrator: effects made, vibrations and cancels, with their arguments.
    Calls Sent() const
    {
        Calls sent;
        for (size_t i = 0; i < bridge->journal.size(); ++i)
        {
            std::string call = bridge->journal[i];
            // Questions such as hasVibrator match no prefix and are left out.
            for (const char* prefix : {"android.os.VibrationEffect.create", "vibrator.vibrate", "vibrator.cancel"})
            {
                if (!call.starts_with(prefix))
                    continue;
                // Keeps the part after the last dot: "android.os.VibrationEffect.createOneShot"
                // becomes "createOneShot". That short name starts with none of the prefixes still
                // to be tried, so an entry is listed once.
                call = call.substr(call.rfind('.') + 1);
                std::string arguments;
                for (const Engine::Any& argument : bridge->journalArguments[i])
                    arguments += (arguments.empty() ? "" : ", ") + Describe(argument);
                sent.push_back(call + "(" + arguments + ")");
            }
        }
        return sent;
    }

    Engine::Ptr<Game> root;
    Engine::Ptr<Engine::ScriptedAndroidBridge> bridge;
};

TEST_F(VibratorTest, WithTheSwitchOffOnlyForcedCallsReachTheVibrator)
{
    Device(30, true);
    root->SetVibrationsEnabled(false);
    Vibrator::AndroidVibrate(Length::Short, Intensity::Weak, true);
    std::vector<int32_t> amplitudes{255, 0, 255};
    Vibrator::AndroidVibrate({250, 100, 300}, &amplitudes, -1, true);
    Vibrator::AndroidVibratePredefined(AndroidVibrationEffect::Click, true);
    Vibrator::VibratePop();
    const int64_t plain = Engine::Handheld::VibrationCount();
    Vibrator::Vibrate();
    EXPECT_EQ(Engine::Handheld::VibrationCount(), plain);
    EXPECT_EQ(Sent(), Calls{});
    // Not even hasVibrator is asked, because CanVibrate checks the switch first.
    EXPECT_EQ(bridge->CallsOf("vibrator."), Calls{}) << "only the one-time set-up ran";
    // The 0 has not become 1: the request ended before the clamping.
    EXPECT_EQ(amplitudes, (std::vector<int32_t>{255, 0, 255}));

    // The switch is still off; the last argument forces the pulse through.
    Vibrator::AndroidVibrate(Length::Short, Intensity::Weak, false, true);
    EXPECT_EQ(Sent(), (Calls{"createOneShot(100, 100)", "vibrate(effect)"}));
}

TEST_F(VibratorTest, PulsesFollowTheDevice)
{
    struct Case
    {
        int32_t api;
        bool amplitudeControl;
        Length length;
        Intensity intensity;
        bool cancel;
        Calls expected;
    };
    // Without amplitude control the 100 becomes 255, a requested cancel comes before the new
    // effect, and API 25 gets the length alone through the legacy call.
    const Case cases[] = {
        {30, true, Length::Short, Intensity::Weak, false, {"createOneShot(100, 100)", "vibrate(effect)"}},
        {30, false, Length::Short, Intensity::Weak, false, {"createOneShot(100, 255)", "vibrate(effect)"}},
        {26, true, Length::ExtraShort, Intensity::Default, false, {"createOneShot(50, 1)", "vibrate(effect)"}},
        {30, true, Length::Medium, Intensity::Strong, true, {"cancel()", "createOneShot(250, 200)", "vibrate(effect)"}},
        {25, true, Length::Medium, Intensity::Strong, false, {"vibrate(250)"}},
    };
    for (const Case& c : cases)
    {
        // Without the reset every case would run with the first case's API level.
        Vibrator::ResetStaticState();
        bridge = Engine::ScriptedAndroidBridge::Install();
        Device(c.api, c.amplitudeControl);
        Vibrator::AndroidVibrate(c.length, c.intensity, c.cancel, false);
        EXPECT_EQ(Sent(), c.expected) << "API " << c.api << (c.amplitudeControl ? " with" : " without")
                                      << " amplitude control";
    }
}

TEST_F(VibratorTest, WaveformsFollowTheDeviceAndClampTheirAmplitudes)
{
    struct Case
    {
        int32_t api;
        bool amplitudeControl;
        std::optional<std::vector<int32_t>> amplitudes;
        Calls expected;
    };
    const std::vector<int64_t> pattern{250, 100, 300};
    // Amplitudes are sent only with amplitude control and one for each of the three steps; the 0
    // then goes out as 1. Two amplitudes, none, or API 25 give a waveform without them.
    const Case cases[] = {
        {30,
         true,
         std::vector<int32_t>{255, 0, 255},
         {"cancel()", "createWaveform([250, 100, 300], [255, 1, 255], -1)", "vibrate(effect)"}},
        {30,
         false,
         std::vector<int32_t>{255, 0, 255},
         {"cancel()", "createWaveform([250, 100, 300], -1)", "vibrate(effect)"}},
        {30,
         true,
         std::vector<int32_t>{255, 0},
         {"cancel()", "createWaveform([250, 100, 300], -1)", "vibrate(effect)"}},
        {30, true, std::nullopt, {"cancel()", "createWaveform([250, 100, 300], -1)", "vibrate(effect)"}},
        {25, true, std::vector<int32_t>{255, 0, 255}, {"cancel()", "vibrate([250, 100, 300], -1)"}},
    };
    for (const Case& c : cases)
    {
        Vibrator::ResetStaticState();
        bridge = Engine::ScriptedAndroidBridge::Install();
        Device(c.api, c.amplitudeControl);
        // A copy, because the call writes into the array and the case is const.
        std::optional<std::vector<int32_t>> amplitudes = c.amplitudes;
        Vibrator::AndroidVibrate(pattern, amplitudes ? &*amplitudes : nullptr, -1, true, false);
        EXPECT_EQ(Sent(), c.expected) << "API " << c.api;
        // Holds for API 25 and for the device without amplitude control too, as the clamping comes
        // before both checks.
        if (amplitudes && amplitudes->size() == pattern.size())
        {
            EXPECT_EQ(*amplitudes, (std::vector<int32_t>{255, 1, 255})) << "clamped in place";
        }
    }
}

TEST_F(VibratorTest, PredefinedEffectsNeedApiLevel29)
{
    struct Case
    {
        int32_t api;
        Calls expected;
    };
    // 29 is the first level that passes `_apiLevel > 28`; HeavyClick goes out as the device's 5,
    // not the enum's 2.
    const Case cases[] = {{29, {"createPredefined(5)", "vibrate(effect)"}}, {28, {}}, {26, {}}, {25, {}}};
    for (const Case& c : cases)
    {
        Vibrator::ResetStaticState();
        bridge = Engine::ScriptedAndroidBridge::Install();
        Device(c.api, true);
        Vibrator::AndroidVibratePredefined(AndroidVibrationEffect::HeavyClick, false, false);
        EXPECT_EQ(Sent(), c.expected) << "API " << c.api;
        EXPECT_EQ(Vibrator::AndroidDoesSupportPredefinedEffect(), c.api > 28);
        EXPECT_EQ(Vibrator::AndroidDoesSupportVibrationEffect(), c.api > 25);
    }
}

TEST_F(VibratorTest, NothingVibratesWithoutAVibratorOrOffAndroid)
{
    Device(30, true, false);
    // Forced and with cancel: neither gets past a vibrator that answers false.
    Vibrator::AndroidVibrate(Length::Long, Intensity::Max, true, true);
    EXPECT_EQ(Sent(), Calls{}) << "hasVibrator false";

    Vibrator::ResetStaticState();
    bridge = Engine::ScriptedAndroidBridge::Install();
    // The scripted device could vibrate, so the platform alone keeps the journal empty.
    Device(30, true);
    Engine::Application::SetPlatform(Engine::RuntimePlatform::LinuxPlayer);
    Vibrator::AndroidVibrate(Length::Long, Intensity::Max, true, true);
    Vibrator::VibratePop();
    EXPECT_EQ(bridge->journal, Calls{}) << "no bridge call off Android";
}

TEST_F(VibratorTest, BridgeFailuresAndOddAnswersAreLoggedAndEndTheCall)
{
    Device(30, true);
    // Text where an int is expected: the level stays at 1 and the pulse goes out by the legacy
    // call, which carries the length but no amplitude.
    bridge->staticFields["android.os.Build$VERSION.SDK_INT"] = Engine::Any(std::string("thirty"));
    Vibrator::AndroidVibrate(Length::Short, Intensity::Weak, false, true);
    EXPECT_TRUE(log().ContainsFragment("[Vibrator] android.os.Build$VERSION.SDK_INT is no int - not used"));
    EXPECT_EQ(Sent(), Calls{"vibrate(100)"}) << "an unknown API level is taken as the lowest";

    Vibrator::ResetStaticState();
    bridge = Engine::ScriptedAndroidBridge::Install();
    Device(30, true);
    bridge->failingMethod = "createOneShot";
    Vibrator::AndroidVibrate(Length::Short, Intensity::Weak, false, true);
    EXPECT_TRUE(log().ContainsFragment("[Vibrator] A pulse failed: "));
    // The failed call is in the journal, but vibrate is not reached, as the error ends the guarded
    // step.
    EXPECT_EQ(Sent(), Calls{"createOneShot(100, 100)"});
}

// Needs no fixture: both functions work on their arguments alone, without device or game.
TEST(VibratorTextTest, PatternsAreParsedAndAmplitudesClamped)
{
    struct Case
    {
        std::optional<std::string> text;
        std::vector<int64_t> expected;
    };
    // 99999999999 does not fit the 32-bit parse and counts as 0, like "x" and -5.
    const Case cases[] = {
        {"10, x, -5 ,20", {10, 0, 0, 20}},
        {"  350,150 ", {350, 150}},
        {std::nullopt, {}},
        {"99999999999", {0}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Vibrator::ParsePattern(c.text), c.expected) << c.text.value_or("none");

    std::vector<int32_t> amplitudes{-3, 0, 1, 128, 255, 256};
    Vibrator::ClampAmplitudesArray(amplitudes);
    EXPECT_EQ(amplitudes, (std::vector<int32_t>{1, 1, 1, 128, 255, 255}));
}

TEST_F(VibratorTest, TheSettingsToggleShowsTheSwitchAndConfirmsTurningItOn)
{
    Device(30, true);
    root->SetVibrationsEnabled(false);
    auto object = Engine::GameObject::Create("Settings");
    auto toggle = object->AddComponent<Engine::Toggle>();
    auto controller = object->AddComponent<VibrationsController>();
    // Bound before the first Step(), because Start reads the reference.
    controller->m_VibrationsToggle = toggle;
    int changes = 0;
    // Listens before Start runs, so a change event raised by it would be counted.
    toggle->onValueChanged().AddListener(Engine::Signal<bool>::Callback([&changes](bool) { ++changes; }));
    Step();
    EXPECT_FALSE(toggle->isOn()) << "the toggle shows the switch";
    EXPECT_EQ(changes, 0) << "without raising its change event";

    toggle->SetIsOn(true);
    EXPECT_TRUE(root->VibrationsEnabled());
    EXPECT_EQ(Sent(), (Calls{"createOneShot(500, 150)", "vibrate(effect)"}));
    toggle->SetIsOn(false);
    EXPECT_FALSE(root->VibrationsEnabled());
    // The journal keeps growing, so the two entries are those of the earlier pulse.
    EXPECT_EQ(Sent().size(), 2u) << "turning it off gives no pulse";
}

TEST_F(VibratorTest, AButtonWithTheTapVibrationPopsAtEachClick)
{
    Device(30, true);
    auto object = Engine::GameObject::Create("Button");
    auto button = object->AddComponent<Engine::Button>();
    // Added after the button, because Awake looks for it once.
    object->AddComponent<VibrateOnButtonClicked>();
    Step();
    button->Press();
    EXPECT_EQ(Sent(), (Calls{"createOneShot(50, 1)", "vibrate(effect)"}));
    auto bare = Engine::GameObject::Create("Bare")->AddComponent<VibrateOnButtonClicked>();
    Step();
    EXPECT_TRUE(Engine::IsAlive(bare)) << "nothing to listen to without a button";
}

} // namespace
} // namespace Cogfront::VibratorTests
