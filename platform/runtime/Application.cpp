/*
 * Holds the process-wide application settings and events behind static functions. Plain settings
 * sit in one lazily built struct reached through State(), while network reachability is an atomic
 * beside it because other threads read it. Quitting, focus and frame rate are merely recorded here
 * for other code to act on. The signals are function-local statics, and the log signal also hooks
 * itself to the logger on first use.
 */
#include "platform/runtime/Application.h"

#include <atomic>
#include <utility>

#include "platform/runtime/Runtime.h"
#include "platform/runtime/TimeState.h"

namespace Engine
{

namespace
{
// The initialisers are the start-up values, and ResetForTests assigns a fresh object, so a field
// added here needs an initialiser to be reset to a known value.
struct ApplicationState
{
    bool quitRequested = false;
    bool focused = true;
    bool runInBackground = false;
    std::string dataPath = ".";
    std::string persistentDataPath = "./persistent";
    std::string temporaryCachePath = "./cache";
    std::string version = "1.0.0";
    std::string identifier = "com.vesk.cogfront";
    // The same folder name as the persistent data folder's, so saves and preferences share one per-user folder.
    std::string productName = "cogfront";
    std::string companyName = "Vesk";
    int targetFrameRate = -1;
    RuntimePlatform platform = RuntimePlatform::LinuxPlayer;
    std::vector<std::string> openedURLs;
    std::function<double(const std::string&)> openURLDuration;
};

// Apart from the rest: consent and network stand-ins read it on their worker threads.
std::atomic<NetworkReachability> internetReachabilityState{NetworkReachability::ReachableViaLocalAreaNetwork};

ApplicationState& State()
{
    // Built on the first call, so static initialisers in other files can use Application whatever
    // order they run in. The language guards that construction between threads, but not later
    // access to the fields.
    static ApplicationState state;
    return state;
}
} // namespace

bool Application::isPlaying()
{
    Runtime* runtime = Runtime::Current();
    return runtime != nullptr && !runtime->IsShutDown();
}

// Sets a flag and returns, so the caller's code goes on running; asking twice is the same as once
// until ClearQuitRequest.
void Application::Quit() { State().quitRequested = true; }

bool Application::isQuitRequested() { return State().quitRequested; }

Signal<>& Application::quitting()
{
    static Signal<> signal;
    return signal;
}

Signal<bool>& Application::focusChanged()
{
    static Signal<bool> signal;
    return signal;
}

bool Application::isFocused() { return State().focused; }
bool Application::runInBackground() { return State().runInBackground; }
void Application::SetRunInBackground(bool value) { State().runInBackground = value; }
// The returned reference shows the stored string itself: after SetDataPath it reads the new path,
// so copy it to keep the old one. The other string getters work alike.
const std::string& Application::dataPath() { return State().dataPath; }
void Application::SetDataPath(std::string path) { State().dataPath = std::move(path); }
const std::string& Application::persistentDataPath() { return State().persistentDataPath; }
void Application::SetPersistentDataPath(std::string path) { State().persistentDataPath = std::move(path); }
const std::string& Application::temporaryCachePath() { return State().temporaryCachePath; }
void Application::SetTemporaryCachePath(std::string path) { State().temporaryCachePath = std::move(path); }
bool Application::isMobilePlatform()
{
    return State().platform == RuntimePlatform::Android || State().platform == RuntimePlatform::IPhonePlayer;
}
std::string RuntimePlatformName(RuntimePlatform platform)
{
    switch (platform)
    {
    case RuntimePlatform::LinuxPlayer:
        return "LinuxPlayer";
    case RuntimePlatform::WebGLPlayer:
        return "WebGLPlayer";
    case RuntimePlatform::Android:
        return "Android";
    case RuntimePlatform::IPhonePlayer:
        return "IPhonePlayer";
    case RuntimePlatform::WindowsPlayer:
        return "WindowsPlayer";
    case RuntimePlatform::OSXPlayer:
        return "OSXPlayer";
    case RuntimePlatform::WSAPlayerX86:
        return "WSAPlayerX86";
    case RuntimePlatform::WSAPlayerX64:
        return "WSAPlayerX64";
    case RuntimePlatform::WSAPlayerARM:
        return "WSAPlayerARM";
    case RuntimePlatform::tvOS:
        return "tvOS";
    }
    // Reached by a value cast from a number without an enumerator: 5 gives "5".
    return std::to_string(static_cast<int>(platform));
}
RuntimePlatform Application::platform() { return State().platform; }
std::string Application::platformName() { return RuntimePlatformName(State().platform); }
void Application::SetPlatform(RuntimePlatform platform) { State().platform = platform; }
const std::string& Application::version() { return State().version; }
// Settled when this file is compiled: its own NDEBUG decides, not that of the calling file.
bool Application::isDebugBuild()
{
#ifdef NDEBUG
    return false;
#else
    return true;
#endif
}

void Application::SetVersion(std::string version) { State().version = std::move(version); }
const std::string& Application::identifier() { return State().identifier; }
void Application::SetIdentifier(std::string identifier) { State().identifier = std::move(identifier); }
const std::string& Application::productName() { return State().productName; }
void Application::SetProductName(std::string name) { State().productName = std::move(name); }
const std::string& Application::companyName() { return State().companyName; }
void Application::SetCompanyName(std::string name) { State().companyName = std::move(name); }
int Application::targetFrameRate() { return State().targetFrameRate; }
void Application::SetTargetFrameRate(int framesPerSecond) { State().targetFrameRate = framesPerSecond; }
void Application::OpenURL(const std::string& url)
{
    // Recorded before the hook runs, so a hook that reads openedURLs finds its own URL last.
    State().openedURLs.push_back(url);
    if (State().openURLDuration)
    {
        const double seconds = State().openURLDuration(url);
        // Zero, negative and NaN answers change nothing. Otherwise the load moment moves back:
        // loaded at 10 and now at 15, an answer of 3 makes it 7, so 8 seconds have passed since
        // the load instead of 5.
        if (seconds > 0.0)
            Detail::Times().levelLoadTime -= seconds;
    }
}

void Application::SetOpenURLDuration(std::function<double(const std::string& url)> duration)
{
    State().openURLDuration = std::move(duration);
}
const std::vector<std::string>& Application::openedURLs() { return State().openedURLs; }
NetworkReachability Application::internetReachability() { return internetReachabilityState.load(); }
void Application::SetInternetReachability(NetworkReachability reachability)
{
    internetReachabilityState.store(reachability);
}
// Stores the flag without dispatching focusChanged; telling listeners is left to the caller.
void Application::SetFocused(bool focused) { State().focused = focused; }
void Application::ClearQuitRequest() { State().quitRequested = false; }

Signal<std::string, std::string, LogType>& Application::logMessageReceived()
{
    static Signal<std::string, std::string, LogType> signal;
    // Follows the logger from the first use on; lines of other threads are not told here.
    static const int listener = Logger::AddListener([](const LogEntry& entry) {
        if (Runtime::IsMainThread())
            signal.Dispatch(entry.Message, std::string(), ToLogType(entry.Level));
    });
    static_cast<void>(listener);
    return signal;
}

void Application::ResetForTests()
{
    State() = ApplicationState{};
    internetReachabilityState.store(NetworkReachability::ReachableViaLocalAreaNetwork);
    quitting().RemoveAllListeners();
    // The logger hook stays: its static is initialised once per process, so it would not be added
    // again, and new listeners of the signal still receive lines.
    logMessageReceived().RemoveAllListeners();
    focusChanged().RemoveAllListeners();
}

} // namespace Engine
