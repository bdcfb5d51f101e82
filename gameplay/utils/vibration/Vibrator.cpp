/*
 * Turns requests for pulses, waveforms and predefined effects into calls on Android's vibrator
 * service. A request first passes CanVibrate, which runs the one-time set-up, checks the switch
 * and asks for a vibrator; then it cancels what is running if asked, builds an effect object and
 * hands it to VibrateWith. Set-up fills the static fields (API level, service object, effect class
 * and ids) that later calls read, so Initialize has to come before any read of them. Bridge calls
 * run inside a try block, so a failure is logged and does not reach the caller.
 */
#include "gameplay/utils/vibration/Vibrator.h"

#include <algorithm>
#include <exception>
#include <string_view>
#include <utility>

#include "core/logging/Debug.h"
#include "core/logging/LogHeader.h"
#include "gameplay/root/Game.h"
#include "platform/diagnostics/Exceptions.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/Handheld.h"
#include "platform/text/NumberParse.h"

namespace Cogfront
{

namespace
{

constexpr const char* VERSION_CLASS = "android.os.Build$VERSION";
constexpr const char* VIBRATION_EFFECT_CLASS = "android.os.VibrationEffect";
constexpr int32_t MAX_AMPLITUDE = 255;

const std::string& Header() { return Vesk::Core::LogHeader::For<Vibrator>(); }

void LogFailure(std::string_view what, const std::exception& error)
{
    VDEBUG_LOG_ERROR(Header() + std::string(what) + " failed: " + Engine::DescribeException(error));
}

// Runs a step of bridge calls; a Java error ends it, logged.
template <class F> void Guarded(std::string_view what, F&& step)
{
    try
    {
        step();
    }
    catch (const std::exception& error)
    {
        LogFailure(what, error);
    }
}

// A static int of a Java class, or none (logged) when the bridge gives no int.
std::optional<int32_t> StaticInt(const char* className, const char* field)
{
    try
    {
        int32_t value = 0;
        if (Engine::AndroidJava::Bridge().GetStatic(className, field).TryGet(value))
            return value;
        VDEBUG_LOG_ERROR(Header() + className + "." + field + " is no int - not used");
    }
    catch (const std::exception& error)
    {
        LogFailure(std::string("Reading ") + className + "." + field, error);
    }
    return std::nullopt;
}

// A bool answer of the vibrator service; false (logged) when it is none.
bool AskVibrator(const Engine::Ptr<Engine::AndroidJavaObject>& vibrator, const char* method)
{
    // Preset, so a call that throws inside the guarded step also counts as false.
    bool answer = false;
    Guarded(method, [&] {
        if (!vibrator->Call(method, {}).TryGet(answer))
            VDEBUG_LOG_ERROR(Header() + method + " did not answer a bool - taken as false");
    });
    return answer;
}

// Brings an amplitude into 1 to 255: -3 becomes 1, 128 stays, 256 becomes 255.
int32_t ClampAmplitude(int32_t amplitude) { return std::clamp(amplitude, 1, MAX_AMPLITUDE); }

} // namespace

bool Vibrator::VibrationsEnabled()
{
    const Engine::Ptr<Game> game = Game::Instance();
    return game != nullptr && game->VibrationsEnabled();
}

void Vibrator::SetVibrationsEnabled(bool enabled)
{
    const Engine::Ptr<Game> game = Game::Instance();
    if (!game)
    {
        VDEBUG_LOG_WARNING(Header() + "No game root - the vibration switch is not stored");
        return;
    }
    game->SetVibrationsEnabled(enabled);
}

bool Vibrator::IsAndroid()
{
    return Engine::Application::platform() == Engine::RuntimePlatform::Android && Engine::AndroidJava::IsAvailable();
}

void Vibrator::Initialize()
{
    if (!_isInitialized && IsAndroid())
        SetUpAndroid();
    // Set on every platform and also after a failed set-up, so the device is asked once and not
    // again until ResetStaticState.
    _isInitialized = true;
}

void Vibrator::SetUpAndroid()
{
    // The level comes first because the steps below depend on it. If it cannot be read it stays at
    // 1, and pulses and waveforms take the legacy call.
    if (const std::optional<int32_t> level = StaticInt(VERSION_CLASS, "SDK_INT"))
        _apiLevel = *level;
    Guarded("Finding the vibrator service", [] {
        const Engine::Ptr<Engine::AndroidJavaObject> activity =
            Engine::AndroidJava::Bridge().GetPlayerStatic("currentActivity");
        if (!activity)
        {
            VDEBUG_LOG_ERROR(Header() + "No current activity - no vibrator");
            return;
        }
        _vibrator = activity->Call("getSystemService", {Engine::Any(std::string("vibrator"))})
                        .As<Engine::Ptr<Engine::AndroidJavaObject>>();
    });
    // VibrationEffect exists from API 26 on, so its fields are not read below that.
    if (_apiLevel > 25)
    {
        _vibrationEffectClass = VIBRATION_EFFECT_CLASS;
        if (const std::optional<int32_t> amplitude = StaticInt(VIBRATION_EFFECT_CLASS, "DEFAULT_AMPLITUDE"))
            _defaultAmplitude = ClampAmplitude(*amplitude);
    }
    if (_apiLevel > 28)
    {
        const std::pair<AndroidVibrationEffect, const char*> effects[] = {
            {AndroidVibrationEffect::Click, "EFFECT_CLICK"},
            {AndroidVibrationEffect::DoubleClick, "EFFECT_DOUBLE_CLICK"},
            {AndroidVibrationEffect::HeavyClick, "EFFECT_HEAVY_CLICK"},
            {AndroidVibrationEffect::Tick, "EFFECT_TICK"},
        };
        // The ids are read from the device because they need not equal the enum's own values. One
        // that cannot be read is left out of the map, and AndroidVibratePredefined then does
        // nothing for it.
        for (const auto& [effect, field] : effects)
            if (const std::optional<int32_t> id = StaticInt(VIBRATION_EFFECT_CLASS, field))
                VIBRATION_EFFECT_VALUES[effect] = *id;
    }
}

bool Vibrator::CanVibrate(bool force)
{
    // Set-up runs before the switch is checked, so it happens even when the request is then
    // refused. `force` skips the switch alone; a device without a vibrator still refuses.
    Initialize();
    if (!force && !VibrationsEnabled())
        return false;
    return _isInitialized && AndroidHasVibrator();
}

// Needs a non-null `_vibrator` and a surrounding Guarded, since it checks and catches nothing
// itself.
void Vibrator::VibrateWith(const Engine::Any& effect)
{
    // The effect object is released as soon as the call has taken it.
    _vibrator->Call("vibrate", {effect});
}

void Vibrator::AndroidVibrate(AndroidVibrationLength length, AndroidVibrationIntensity intensity, bool cancel,
                              bool force)
{
    if (!CanVibrate(force))
        return;
    // Cancelling comes after the gate, so a refused request leaves a running vibration alone.
    if (cancel)
        AndroidCancel();
    const int64_t milliseconds = static_cast<int64_t>(length);
    Guarded("A pulse", [&] {
        if (_apiLevel > 25)
        {
            int32_t amplitude =
                intensity == AndroidVibrationIntensity::Default ? _defaultAmplitude : static_cast<int32_t>(intensity);
            // Weak asks for 100 and gets it only with amplitude control; otherwise, or if the
            // question fails, the pulse runs at 255.
            if (!HasAmplitudeControl())
                amplitude = MAX_AMPLITUDE;
            const Engine::Any effect = Engine::AndroidJava::Bridge().CallStatic(
                _vibrationEffectClass, "createOneShot", {Engine::Any(milliseconds), Engine::Any(amplitude)});
            VibrateWith(effect);
        }
        else
            _vibrator->Call("vibrate", {Engine::Any(milliseconds)});
    });
}

void Vibrator::AndroidVibrate(const std::vector<int64_t>& pattern, std::vector<int32_t>* amplitudes, int32_t repeat,
                              bool cancel, bool force)
{
    if (!CanVibrate(force))
        return;
    if (amplitudes != nullptr)
    {
        // Clamped before the API level is looked at, so the caller's array changes even where the
        // legacy call ignores it. Three steps with two amplitudes cannot be paired, and the
        // amplitudes are dropped.
        if (amplitudes->size() == pattern.size())
            ClampAmplitudesArray(*amplitudes);
        else
            amplitudes = nullptr;
    }
    if (cancel)
        AndroidCancel();
    Guarded("A waveform", [&] {
        if (_apiLevel <= 25)
        {
            _vibrator->Call("vibrate", {Engine::Any(pattern), Engine::Any(repeat)});
            return;
        }
        if (amplitudes != nullptr && !HasAmplitudeControl())
            amplitudes = nullptr;
        const Engine::Any effect =
            amplitudes != nullptr
                ? Engine::AndroidJava::Bridge().CallStatic(
                      _vibrationEffectClass, "createWaveform",
                      {Engine::Any(pattern), Engine::Any(*amplitudes), Engine::Any(repeat)})
                : Engine::AndroidJava::Bridge().CallStatic(_vibrationEffectClass, "createWaveform",
                                                           {Engine::Any(pattern), Engine::Any(repeat)});
        VibrateWith(effect);
    });
}

void Vibrator::AndroidVibratePredefined(AndroidVibrationEffect effect, bool cancel, bool force)
{
    // CanVibrate has to be tested first: it runs the set-up, and before that `_apiLevel` is still
    // 1.
    if (!CanVibrate(force) || _apiLevel <= 28)
        return;
    const auto id = VIBRATION_EFFECT_VALUES.find(effect);
    // Leaves before the cancel, so an effect without an id does not stop what is running.
    if (id == VIBRATION_EFFECT_VALUES.end())
        return;
    if (cancel)
        AndroidCancel();
    Guarded("A predefined effect", [&] {
        const Engine::Any made = Engine::AndroidJava::Bridge().CallStatic(_vibrationEffectClass, "createPredefined",
                                                                          {Engine::Any(id->second)});
        VibrateWith(made);
    });
}

void Vibrator::AndroidCancel()
{
    // Public and callable on its own, so it sets up by itself. The switch plays no part:
    // cancelling works while it is off.
    Initialize();
    if (_vibrator)
        Guarded("cancel", [] { _vibrator->Call("cancel", {}); });
}

bool Vibrator::AndroidHasVibrator()
{
    Initialize();
    return _vibrator != nullptr && AskVibrator(_vibrator, "hasVibrator");
}

bool Vibrator::HasAmplitudeControl()
{
    Initialize();
    return _vibrator != nullptr && AskVibrator(_vibrator, "hasAmplitudeControl");
}

bool Vibrator::AndroidDoesSupportVibrationEffect()
{
    Initialize();
    return _apiLevel > 25;
}

bool Vibrator::AndroidDoesSupportPredefinedEffect()
{
    Initialize();
    return _apiLevel > 28;
}

void Vibrator::VibratePop()
{
    if (Engine::Application::isMobilePlatform())
        AndroidVibrate(AndroidVibrationLength::ExtraShort, AndroidVibrationIntensity::Default, false, false);
}

void Vibrator::VibratePeek()
{
    if (Engine::Application::isMobilePlatform())
        AndroidVibrate(AndroidVibrationLength::Short, AndroidVibrationIntensity::Default, false, false);
}

void Vibrator::VibrateNope()
{
    // Android reads a pattern as wait, vibrate, wait, vibrate: no wait, 50 ms on, 50 off, 50 on,
    // and -1 for no repeat.
    if (Engine::Application::isMobilePlatform())
        AndroidVibrate({0, 50, 50, 50}, nullptr, -1, false, false);
}

void Vibrator::Vibrate()
{
    // This path skips CanVibrate and the bridge, so it checks the switch itself.
    if (Engine::Application::isMobilePlatform() && VibrationsEnabled())
        Engine::Handheld::Vibrate();
}

std::vector<int64_t> Vibrator::ParsePattern(const std::optional<std::string>& text)
{
    std::vector<int64_t> pattern;
    if (!text)
        return pattern;
    std::string_view rest = *text;
    while (true)
    {
        // Each pass takes the part up to the next comma, or the whole rest when there is none, so
        // the result has one entry more than the commas: "10, x, -5 ,20" gives {10, 0, 0, 20}.
        const size_t comma = rest.find(',');
        int32_t milliseconds = 0;
        // Blanks around a part are allowed; a bad or negative part counts as 0.
        if (!Engine::TryParseInt(rest.substr(0, comma), milliseconds) || milliseconds < 0)
            milliseconds = 0;
        pattern.push_back(milliseconds);
        if (comma == std::string_view::npos)
            break;
        rest.remove_prefix(comma + 1);
    }
    return pattern;
}

void Vibrator::ClampAmplitudesArray(std::vector<int32_t>& amplitudes)
{
    for (int32_t& amplitude : amplitudes)
        amplitude = ClampAmplitude(amplitude);
}

void Vibrator::IOSVibrate(IosImpactFeedbackStyle, bool) {}
void Vibrator::IOSVibrate(IosNotificationFeedbackStyle, bool) {}
void Vibrator::IOSVibratePop(bool) {}
void Vibrator::IOSVibratePeek(bool) {}
void Vibrator::IOSVibrateNope(bool) {}
void Vibrator::IOSVibrateSelection(bool) {}

void Vibrator::ResetStaticState()
{
    // The values must match the initialisers in the header; the next request then runs the set-up
    // again.
    _isInitialized = false;
    _vibrator = nullptr;
    _vibrationEffectClass.clear();
    _defaultAmplitude = MAX_AMPLITUDE;
    _apiLevel = 1;
    VIBRATION_EFFECT_VALUES.clear();
}

} // namespace Cogfront
