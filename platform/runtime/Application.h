#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/diagnostics/LogType.h"
#include "platform/signals/Signal.h"

namespace Engine
{

/// The platform the application runs on.
enum class RuntimePlatform
{
    LinuxPlayer = 13,
    WebGLPlayer = 17,
    Android = 11,
    IPhonePlayer = 8,
    WindowsPlayer = 2,
    OSXPlayer = 1,
    WSAPlayerX86 = 18,
    WSAPlayerX64 = 19,
    WSAPlayerARM = 20,
    tvOS = 31,
};

/// The platform's enumeration name ("LinuxPlayer"); the number for a value the enumeration does not name.
std::string RuntimePlatformName(RuntimePlatform platform);

/// The language the system is set to (the engine's numbering; only the values the headless player reports).
enum class SystemLanguage
{
    English = 10,
    Unknown = 42,
};

/// How the application was installed.
enum class ApplicationInstallMode
{
    Unknown = 0,
    Store = 1,
    DeveloperBuild = 2,
    Adhoc = 3,
    Enterprise = 4,
    Editor = 5,
};

/// The application's sandbox.
enum class ApplicationSandboxType
{
    Unknown = 0,
    NotSandboxed = 1,
    Sandboxed = 2,
    SandboxBroken = 3,
};

/// Whether the device can reach the internet, as the system reports it.
enum class NetworkReachability
{
    NotReachable = 0,
    ReachableViaCarrierDataNetwork = 1,
    ReachableViaLocalAreaNetwork = 2,
};

/// The running application: playing state, quitting, focus, folders, version and settings.
class Application
{
public:
    /// True while a Runtime runs and has not shut down.
    static bool isPlaying();
    /// Asks the application to quit: at the end of the current (or next) frame the quit sequence runs
    /// (OnApplicationQuit, quitting listeners, then destruction of everything).
    static void Quit();
    /// True once Quit was asked for.
    static bool isQuitRequested();
    /// Dispatched during the quit sequence, after OnApplicationQuit of the components.
    static Signal<>& quitting();
    /// The engine's main-thread log-message callback: dispatched with (text, stack trace, log type) for every line
    /// logged on the main thread (no stack traces headless).
    static Signal<std::string, std::string, LogType>& logMessageReceived();
    /// Dispatched with the new focus when it changes.
    static Signal<bool>& focusChanged();
    /// True while the application has focus.
    static bool isFocused();
    /// Whether the application keeps running while in the background.
    static bool runInBackground();
    /// Sets whether the application keeps running while in the background.
    static void SetRunInBackground(bool value);
    /// Folder of the application's read-only data.
    static const std::string& dataPath();
    /// Sets the read-only data folder.
    static void SetDataPath(std::string path);
    /// Folder for data kept across runs (saves, preferences).
    static const std::string& persistentDataPath();
    /// Sets the persistent data folder (tests use a temporary folder).
    static void SetPersistentDataPath(std::string path);
    /// Folder for temporary files.
    static const std::string& temporaryCachePath();
    /// Sets the temporary files folder.
    static void SetTemporaryCachePath(std::string path);
    /// Always false: no editor here.
    static bool isEditor() { return false; }
    /// True on Android and iPhone.
    static bool isMobilePlatform();
    /// The platform: LinuxPlayer, unless a test pretends otherwise.
    static RuntimePlatform platform();
    /// The platform's name ("LinuxPlayer").
    static std::string platformName();
    /// Pretends to run on another platform, so that platform-dependent code can be tested headless.
    static void SetPlatform(RuntimePlatform platform);
    /// The application's version text ("1.0.0" unless set).
    static const std::string& version();
    /// Sets the version text.
    static void SetVersion(std::string version);
    /// The engine's product name ("Engine").
    static const char* engineName() { return "Engine"; }
    /// The engine's version text.
    static const char* engineVersion() { return "1.0.0"; }
    /// True in a build with assertions (not compiled with NDEBUG).
    static bool isDebugBuild();
    /// The system's language: English.
    static SystemLanguage systemLanguage() { return SystemLanguage::English; }
    /// How the application was installed: a developer build.
    static ApplicationInstallMode installMode() { return ApplicationInstallMode::DeveloperBuild; }
    /// The application's sandbox: none.
    static ApplicationSandboxType sandboxType() { return ApplicationSandboxType::NotSandboxed; }
    /// The application's identifier.
    static const std::string& identifier();
    /// Sets the identifier.
    static void SetIdentifier(std::string identifier);
    /// The product's name from the application's settings ("cogfront" unless set); per-user folders are named
    /// after it.
    static const std::string& productName();
    /// Sets the product's name.
    static void SetProductName(std::string name);
    /// The company's name from the application's settings ("Vesk" unless set).
    static const std::string& companyName();
    /// Sets the company's name.
    static void SetCompanyName(std::string name);
    /// Frames per second the real-time loop aims for (-1: platform default, 60).
    static int targetFrameRate();
    /// Sets the frame rate the real-time loop aims for.
    static void SetTargetFrameRate(int framesPerSecond);
    /// Stands for a garbage collection: nothing to do with reference counting.
    static void GarbageCollect() {}
    /// Opens `url` in the system browser. Headless there is none: the URL is only kept in `openedURLs`.
    static void OpenURL(const std::string& url);
    /// The URLs OpenURL was asked to open, oldest first (emptied by ResetForTests).
    static const std::vector<std::string>& openedURLs();
    /// Test hook: each OpenURL takes the seconds `duration` answers for its URL, by which the scene-load clock
    /// (`Time::timeSinceLevelLoad`) moves during the call, as when another app takes over. None: opens take no time.
    static void SetOpenURLDuration(std::function<double(const std::string& url)> duration);

    /// Whether the system reports the internet as reachable (a local network unless set). Any thread.
    static NetworkReachability internetReachability();
    /// Sets what the system reports, so that offline code paths can be tested headless. Any thread.
    static void SetInternetReachability(NetworkReachability reachability);

    /// Records focus (called by the Runtime).
    static void SetFocused(bool focused);
    /// Clears the quit request (the Runtime after quitting; tests).
    static void ClearQuitRequest();
    /// Back to start-up values; listeners removed.
    static void ResetForTests();
};

} // namespace Engine
