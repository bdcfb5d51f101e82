#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "gameplay/utils/vibration/VibrationKinds.h"
#include "platform/android/AndroidJava.h"

namespace Cogfront
{

/// Haptic feedback: drives the Android vibrator service through the engine's bridge (the iOS entry points exist and
/// do nothing). Every call is gated by the player's vibration switch (`VibrationsEnabled`, kept by the game root)
/// unless forced. The device is asked once, by the first call, for its API level, vibrator, default amplitude and
/// predefined effects; other platforms have no vibrator, so every call ends there. No call reports its outcome; a
/// bridge that fails or answers something unexpected is logged and the call ends. Main thread only.
class Vibrator
{
public:
    /// How much the vibrator would tell (it tells nothing but bridge failures).
    enum class LogLevel : int32_t
    {
        Disabled = 0,
        Info = 1,
        Warning = 2,
    };
    static constexpr LogLevel CurrentLogLevel = LogLevel::Info;

    /// The game root's vibration switch; off without a game root.
    static bool VibrationsEnabled();
    static void SetVibrationsEnabled(bool enabled);

    /// The one-time set-up (on Android only), run at the start of every vibration call.
    static void Initialize();

    /// One pulse of `length` at `intensity` (255 on devices without amplitude control; the legacy call below API 26).
    static void AndroidVibrate(AndroidVibrationLength length, AndroidVibrationIntensity intensity, bool cancel = false,
                               bool force = false);
    /// A waveform of `pattern` milliseconds repeated from index `repeat` (-1: once). `amplitudes` (none for none) are
    /// clamped in place to 1-255 when there are as many as the pattern's steps, and dropped otherwise, below API 26
    /// and on devices without amplitude control.
    static void AndroidVibrate(const std::vector<int64_t>& pattern, std::vector<int32_t>* amplitudes, int32_t repeat,
                               bool cancel = false, bool force = false);
    /// A predefined effect (from API 29 on; nothing before).
    static void AndroidVibratePredefined(AndroidVibrationEffect effect, bool cancel = false, bool force = false);
    /// Stops the vibrator.
    static void AndroidCancel();
    static bool AndroidHasVibrator();
    static bool HasAmplitudeControl();
    /// API level above 25.
    static bool AndroidDoesSupportVibrationEffect();
    /// API level above 28.
    static bool AndroidDoesSupportPredefinedEffect();

    /// On a mobile platform: a 50 ms pulse at the default intensity.
    static void VibratePop();
    /// On a mobile platform: a 100 ms pulse at the default intensity.
    static void VibratePeek();
    /// On a mobile platform: the waveform {0, 50, 50, 50}.
    static void VibrateNope();
    /// On a mobile platform: the engine's plain device vibration.
    static void Vibrate();

    /// The comma-separated milliseconds of `text` (trimmed); a negative or unreadable part is 0, no text none.
    static std::vector<int64_t> ParsePattern(const std::optional<std::string>& text);
    /// Clamps every amplitude in place to 1-255.
    static void ClampAmplitudesArray(std::vector<int32_t>& amplitudes);

    /// The iOS entry points: no behaviour.
    static void IOSVibrate(IosImpactFeedbackStyle style, bool force = false);
    static void IOSVibrate(IosNotificationFeedbackStyle style, bool force = false);
    static void IOSVibratePop(bool force = false);
    static void IOSVibratePeek(bool force = false);
    static void IOSVibrateNope(bool force = false);
    static void IOSVibrateSelection(bool force = false);
    static bool IOSHasVibrator() { return false; }

    /// Back to process start-up (not set up), for tests.
    static void ResetStaticState();

private:
    static bool IsAndroid();
    static void SetUpAndroid();
    // Gating shared by every vibration: set-up, switch, vibrator.
    static bool CanVibrate(bool force);
    static void VibrateWith(const Engine::Any& effect);

    static inline bool _isInitialized = false;
    static inline Engine::Ptr<Engine::AndroidJavaObject> _vibrator;
    static inline std::string _vibrationEffectClass;
    static inline int32_t _defaultAmplitude = 255;
    static inline int32_t _apiLevel = 1;
    static inline std::map<AndroidVibrationEffect, int32_t> VIBRATION_EFFECT_VALUES;
};

} // namespace Cogfront
