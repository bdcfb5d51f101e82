// Cogfront: the game's executable. Loads the authored content, boots the root object and the loader in its first
// scene and runs the engine headless on a fixed frame time until start-up is over, or for exactly --frames frames.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "app/CommandLine.h"
#include "app/DemoSession.h"
#include "app/DemoStartup.h"
#include "app/FrameHeartbeat.h"
#include "app/GameRun.h"
#include "app/MissionPlay.h"
#include "core/globalmanager/AGame.h"
#include "core/globalmanager/DefaultGame.h"
#include "core/loader/LoadSetupDefinition.h"
#include "core/loader/controller/BaseLoaderController.h"
#include "core/loader/controller/IGameLoader.h"
#include "core/loader/controller/LoaderDisplay.h"
#include "core/loader/controller/LoaderDisplayHider.h"
#include "core/logging/Debug.h"
#include "core/logging/LogHeader.h"
#include "core/reboot/GameRebootUtility.h"
#include "gameplay/level/LevelManager.h"
#include "integrations/platform/FrameRateSetter.h"
#include "meta/MetaModule.h"
#include "platform/PlatformModule.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/assets/Prefab.h"
#include "platform/reflection/RebootRegistry.h"
#include "platform/reflection/TypeRegistry.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/Runtime.h"
#include "platform/storage/DataFolder.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/SceneManager.h"
#include "platform/tasks/FrameWaits.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Slider.h"
#include "platform/ui/RichTextLabel.h"
#include "utils/paths/StandardPaths.h"

namespace
{

using Vesk::Core::GlobalManager::AGame;

// The repository's content folder, fixed by the build (a compiler cache may rewrite __FILE__).
std::filesystem::path DefaultContentFolder() { return std::filesystem::path(COGFRONT_CONTENT_DIR); }

int CountContentFiles(const std::filesystem::path& root)
{
    int count = 0;
    std::error_code error;
    for (auto it = std::filesystem::recursive_directory_iterator(root, error);
         !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error))
        if (it->is_regular_file() && it->path().extension() == ".json")
            ++count;
    return count;
}

// Every module's types and reboot marks: the top module's registration registers the ones below it first.
void RegisterTypes(Engine::TypeRegistry& types, Engine::RebootRegistry& reboots)
{
    Cogfront::RegisterMetaModule(types, reboots);
    Cogfront::RegisterDemoStartupTypes(types);
    Cogfront::RegisterGameRunTypes(types);
}

// The game's root object (its saved counters and version), authored in the content; without it the framework's
// default root and the plain loader start the setup.
constexpr const char* kGameRootPrefab = "loader/GameRoot";

// The display draws the progress in its update, so in the frame in which loading completes it still shows what it
// drew before the last items completed (`shownAtCompletion`). The next frame's waits end after the updates, when
// the label has caught up, unless the setup has closed the panel by then.
Engine::Task<> LogLoadingPanelAfterItsUpdate(std::weak_ptr<Engine::RichTextLabel> weakPercentage,
                                             std::string shownAtCompletion)
{
    co_await Engine::Tasks::NextFrame();
    auto label = weakPercentage.lock();
    if (Engine::IsAlive(label))
        VDEBUG_LOG(Vesk::Core::LogHeader::Make("Cogfront") + fmt::format("Loading panel shows {}", label->text()));
    else
        VDEBUG_LOG(
            Vesk::Core::LogHeader::Make("Cogfront") +
            fmt::format("Loading panel closed showing {}, drawn before the last items completed", shownAtCompletion));
}

template <class TController>
Engine::Ptr<Vesk::Loader::BaseLoaderController> AddLoader(const Engine::Ptr<Engine::GameObject>& loader,
                                                          const std::shared_ptr<Cogfront::StartupReport>& report)
{
    auto controller = loader->AddComponent<TController>();
    controller->SetReport(report);
    return controller;
}

// Scene 0: the root object, the loader with its display, and the display's hider. With the game's root the loader
// is the game's.
void BuildBootScene(const Engine::Ptr<Vesk::Loader::LoadSetupDefinition>& setup,
                    const Engine::Ptr<Engine::Prefab>& gameRoot, const std::shared_ptr<Cogfront::StartupReport>& report)
{
    if (gameRoot)
        Engine::Instantiate(gameRoot);
    else
        Engine::GameObject::Create("Game")->AddComponent<Vesk::Core::GlobalManager::DefaultGame>();

    auto loader = Engine::GameObject::Create("Loader");
    loader->SetActive(false);
    Engine::Ptr<Vesk::Loader::BaseLoaderController> controller =
        gameRoot ? AddLoader<Cogfront::GameStartupController>(loader, report)
                 : AddLoader<Cogfront::StartupController>(loader, report);
    controller->SetSetup(setup);

    auto panel = Engine::GameObject::Create("LoadingPanel", loader->transform());
    auto panelRect = panel->AddComponent<Engine::RectTransform>();
    auto panelGroup = panel->AddComponent<Engine::CanvasGroup>();
    auto slider = Engine::GameObject::Create("ProgressBar", panel->transform())->AddComponent<Engine::Slider>();
    auto percentage =
        Engine::GameObject::Create("Percentage", panel->transform())->AddComponent<Engine::RichTextLabel>();
    auto display = loader->AddComponent<Vesk::Loader::LoaderDisplay>();
    display->SetLoaderController(controller);
    display->SetProgressSlider(slider);
    display->SetLoadPercentageText(percentage);
    auto hider = loader->AddComponent<Vesk::Loader::LoaderDisplayHider>();
    hider->SetRoot(panelRect);
    hider->SetRootCanvasGroup(panelGroup);
    hider->SetDisabledPosition({0.0f, -2000.0f});

    // Logs what the loading panel shows once it has caught up with the completed load.
    std::weak_ptr<Engine::RichTextLabel> weakPercentage = percentage;
    controller->LoadCompletedSignal().AddListener(Engine::Signal<>::Callback([weakPercentage] {
        auto label = weakPercentage.lock();
        LogLoadingPanelAfterItsUpdate(weakPercentage, label ? label->text() : std::string()).Forget();
    }));
    loader->SetActive(true);
}

// Saves, preferences and the persistent data of this run all go into `folder`.
void UseSaveFolder(const std::filesystem::path& folder)
{
    Vesk::Utils::StandardPaths::SetSaveDataDirectory(folder.string());
    Engine::DataFolder::SetPersistentRoot(folder);
    Engine::Application::SetPersistentDataPath(folder.string());
}

// A clock that starts at `start` (UTC, local time the same) and moves only when the frames are stepped.
std::shared_ptr<Engine::ManualClock> InstallFixedClock(std::chrono::system_clock::time_point start)
{
    auto clock = std::make_shared<Engine::ManualClock>();
    clock->SetNow(start);
    clock->SetLocalUtcOffset(std::chrono::minutes(0));
    Engine::Clock::SetCurrent(clock);
    return clock;
}

// Runs stepped frames as Runtime::RunUntilQuit does; a fixed clock is moved on by the frame delta before each frame.
int RunSteppedFrames(Engine::Runtime& runtime, int maxFrames, Engine::ManualClock* fixedClock)
{
    if (!fixedClock)
        return runtime.RunUntilQuit(maxFrames);
    int frames = 0;
    while (!runtime.IsShutDown() && frames < maxFrames)
    {
        fixedClock->AdvanceSeconds(runtime.frameDelta());
        runtime.RunFrame();
        ++frames;
    }
    return frames;
}

bool StartupFinished() { return AGame::IsLoaded() && !AGame::IsServiceRegistered<Vesk::Loader::IGameLoader>(); }

// The error that ended the loader's start-up routine, or empty: a loader that failed stays registered.
std::string StartupError()
{
    Engine::Ptr<Vesk::Loader::BaseLoaderController> loader;
    if (AGame::TryGetServiceAndCast<Vesk::Loader::IGameLoader, Vesk::Loader::BaseLoaderController>(loader))
        return loader->StartupError();
    return {};
}

bool StartupEnded() { return StartupFinished() || !StartupError().empty(); }

// The game's run (when the setup brought up the level), else the main screen's session; quits after it when
// `quitWhenDone`.
Engine::Task<> PlayRunThenQuit(bool quitWhenDone, std::shared_ptr<Cogfront::SessionReport> session,
                               std::shared_ptr<Cogfront::GameRunReport> game)
{
    if (AGame::IsServiceRegistered<Cogfront::LevelManager>())
    {
        game->Played = true;
        Engine::Task<> run = Cogfront::PlayGameRun(game);
        co_await run;
        game->Ended = true;
    }
    else
    {
        Engine::Task<> demo = Cogfront::PlayDemoSession(std::move(session));
        co_await demo;
    }
    if (quitWhenDone)
        Engine::Application::Quit();
}

// The missions of --play; quits after them when `quitWhenDone`.
Engine::Task<> PlayMissionsThenQuit(int count, bool quitWhenDone, std::shared_ptr<Cogfront::MissionPlayReport> report)
{
    Engine::Task<> missions = Cogfront::PlayMissions(count, std::move(report));
    co_await missions;
    if (quitWhenDone)
        Engine::Application::Quit();
}

// Completes once the game is loaded and the loader has finished its routine, or at once (quitting) when the
// routine failed; with a reboot asked for (a count of zero or more), soft-reboots `rebootAfterFrames` frames
// later and completes after the second start-up. Then plays the session (the missions of --play when `playMissions`
// is given), quitting after it when `quitWhenDone`;
// otherwise the frame limit ends the run. Answers the error that ended a start-up (read before quitting, which closes
// the service registry), or empty.
Engine::Task<std::string> WatchStartup(int rebootAfterFrames, bool quitWhenDone,
                                       std::shared_ptr<Cogfront::SessionReport> session,
                                       std::optional<int> playMissions,
                                       std::shared_ptr<Cogfront::MissionPlayReport> missions,
                                       std::shared_ptr<Cogfront::GameRunReport> game)
{
    std::function<bool()> started = StartupEnded;
    Engine::Task<> firstStart = Engine::Tasks::WaitUntil(started);
    co_await firstStart;
    if (!StartupFinished())
    {
        std::string error = StartupError();
        Engine::Application::Quit();
        co_return error;
    }
    VDEBUG_LOG(Vesk::Core::LogHeader::Make("Cogfront") + "Start-up finished");
    if (rebootAfterFrames >= 0)
    {
        Vesk::Core::GlobalManager::Reboot::GameRebootUtility::RequestAfterFrames(rebootAfterFrames);
        std::function<bool()> rebooting = [] {
            return Vesk::Core::GlobalManager::Reboot::GameRebootUtility::IsRebooting();
        };
        Engine::Task<> rebootBegun = Engine::Tasks::WaitUntil(rebooting);
        co_await rebootBegun;
        VDEBUG_LOG(Vesk::Core::LogHeader::Make("Cogfront") + "Soft reboot running");
        std::function<bool()> restarted = [] {
            return !Vesk::Core::GlobalManager::Reboot::GameRebootUtility::IsRebooting() && StartupEnded();
        };
        Engine::Task<> secondStart = Engine::Tasks::WaitUntil(restarted);
        co_await secondStart;
        if (!StartupFinished())
        {
            std::string error = StartupError();
            Engine::Application::Quit();
            co_return error;
        }
        VDEBUG_LOG(Vesk::Core::LogHeader::Make("Cogfront") + "Start-up after the soft reboot finished");
    }
    // The start-up is over whatever the session does: a run cut short by --frames still started.
    if (playMissions)
        PlayMissionsThenQuit(*playMissions, quitWhenDone, std::move(missions)).Forget();
    else
        PlayRunThenQuit(quitWhenDone, std::move(session), std::move(game)).Forget();
    co_return std::string();
}

} // namespace

int main(int argc, char** argv)
{
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    const Cogfront::ParsedCommandLine commandLine = Cogfront::ParseCommandLine(arguments);
    if (!commandLine.Error.empty())
    {
        std::fprintf(stderr, "cogfront: %s\n", commandLine.Error.c_str());
        std::fputs(Cogfront::UsageText().c_str(), stdout);
        return 2;
    }
    const Cogfront::CommandLineOptions& options = commandLine.Options;
    if (options.ShowHelp)
    {
        std::fputs(Cogfront::UsageText().c_str(), stdout);
        return 0;
    }
    const std::filesystem::path contentFolder = options.ContentFolder.value_or(DefaultContentFolder());
    const std::string& setupKey = options.SetupKey;

    std::error_code folderError;
    if (!std::filesystem::is_directory(contentFolder, folderError))
    {
        std::fprintf(stderr, "cogfront: content folder '%s' does not exist or is not a folder\n",
                     contentFolder.string().c_str());
        return 3;
    }

    if (options.SaveFolder)
        UseSaveFolder(std::filesystem::absolute(*options.SaveFolder));

    // Installed before the runtime, which reads its start on the clock.
    std::shared_ptr<Engine::ManualClock> fixedClock;
    if (options.ClockStart)
        fixedClock = InstallFixedClock(*options.ClockStart);

    RegisterTypes(Engine::TypeRegistry::Global(), Engine::RebootRegistry::Global());
    Engine::Runtime runtime;
    Engine::AttachPlatformServices(runtime);
    Vesk::Utils::FrameRateSetting::FrameRateSetter::ClearListeners();
    Vesk::Utils::FrameRateSetting::FrameRateSetter::ApplySavedTargetFps();
    VDEBUG_LOG("Cogfront starting");

    Engine::AssetDatabase& database = Engine::AssetDatabase::Main();
    // The assets let go of what they hold while the modules' own statics are still alive, not at exit.
    struct ClearedOnReturn
    {
        Engine::AssetDatabase& Database;
        ~ClearedOnReturn() { Database.Clear(); }
    } clearedOnReturn{database};
    database.SetRoot(contentFolder);
    int files = CountContentFiles(contentFolder);
    int loaded = database.LoadAll();
    // A file that loaded with an error (a reference left empty, a taken ID) counts as failed.
    for (const std::string& failedPath : database.FailedFiles())
        if (database.FindByPath(failedPath))
            --loaded;
    VDEBUG_LOG(Vesk::Core::LogHeader::Make("Cogfront") +
               fmt::format("Loaded {} of {} content files from '{}'", loaded, files, contentFolder.string()));
    // Bad content still runs, so that one run shows every problem; the exit code reports it.
    bool contentFailed = loaded != files;
    // Files counted as failed from here on had errors that showed only once the game used them.
    const std::vector<std::string> failedWhileLoading = database.FailedFiles();
    if (contentFailed)
        VDEBUG_LOG_ERROR(Vesk::Core::LogHeader::Make("Cogfront") +
                         fmt::format("{} content file(s) in '{}' failed to load (see the errors above)", files - loaded,
                                     contentFolder.string()));
    auto setup = database.Get<Vesk::Loader::LoadSetupDefinition>(setupKey);
    if (!setup)
    {
        VDEBUG_LOG_ERROR(Vesk::Core::LogHeader::Make("Cogfront") +
                         fmt::format("No load setup '{}' in '{}'", setupKey, contentFolder.string()));
        runtime.Shutdown();
        return 3;
    }

    auto report = std::make_shared<Cogfront::StartupReport>();
    const Engine::Ptr<Engine::Prefab> gameRoot = database.Get<Engine::Prefab>(kGameRootPrefab);
    Engine::SceneManager::AddToBuildList(
        "Boot", [setup, gameRoot, report](Engine::Scene&) { BuildBootScene(setup, gameRoot, report); });
    AGame::GameBootingStarted().AddListener(Engine::Signal<>::Callback(
        [] { VDEBUG_LOG(Vesk::Core::LogHeader::Make("Cogfront") + "Root object booting"); }));
    Engine::SceneManager::LoadScene(0);
    auto heartbeat = Cogfront::FrameHeartbeat::InstallOnEveryRoot();
    // With --frames the run lasts exactly that long; without, it ends once start-up is over.
    auto session = std::make_shared<Cogfront::SessionReport>();
    auto missions = std::make_shared<Cogfront::MissionPlayReport>();
    auto game = std::make_shared<Cogfront::GameRunReport>();
    Engine::Task<std::string> quitWatch =
        WatchStartup(options.RebootAfterFrames.value_or(-1), !options.Frames.has_value(), session, options.PlayMissions,
                     missions, game);

    // The game's run plays a mission after its start-up: its limit covers one.
    int limit = Cogfront::FrameLimit(options, runtime.frameDelta(), gameRoot ? 1 : 0);
    int ran = options.RealTime ? runtime.RunRealTime(limit) : RunSteppedFrames(runtime, limit, fixedClock.get());
    std::string startupError = quitWatch.IsCompletedSuccessfully() ? quitWatch.Result() : std::string();
    bool started = quitWatch.IsCompletedSuccessfully() && startupError.empty();
    // Nothing asked to quit within the limit: quit now (quit handlers, then destruction).
    runtime.Shutdown();
    Engine::SceneManager::ClearBuildList();

    VDEBUG_LOG(fmt::format("Cogfront stopped after {} frames ({:.2f} s of game time, {} root updates)", ran,
                           runtime.Time(), heartbeat->Frames()));
    int failedLater = 0;
    std::string failedLaterNames;
    for (const std::string& failedPath : database.FailedFiles())
        if (std::find(failedWhileLoading.begin(), failedWhileLoading.end(), failedPath) == failedWhileLoading.end())
        {
            ++failedLater;
            failedLaterNames += (failedLaterNames.empty() ? "'" : ", '") + failedPath + "'";
        }
    if (failedLater > 0)
    {
        VDEBUG_LOG_ERROR(Vesk::Core::LogHeader::Make("Cogfront") +
                         fmt::format("{} content file(s) in '{}' had errors found while the game used them: {}",
                                     failedLater, contentFolder.string(), failedLaterNames));
        contentFailed = true;
    }
    if (!started)
    {
        if (!startupError.empty())
            VDEBUG_LOG_ERROR(Vesk::Core::LogHeader::Make("Cogfront") +
                             fmt::format("Start-up of '{}' failed: {}", setupKey, startupError));
        else
            VDEBUG_LOG_ERROR(Vesk::Core::LogHeader::Make("Cogfront") +
                             fmt::format("Start-up of '{}' did not finish within {} frames", setupKey, limit));
        // Content errors decide first: they are what to mend, and often why the start-up failed.
        if (contentFailed)
        {
            VDEBUG_LOG_ERROR(
                Vesk::Core::LogHeader::Make("Cogfront") +
                fmt::format("The content in '{}' had errors (see the errors above)", contentFolder.string()));
            return 3;
        }
        return 1;
    }
    VDEBUG_LOG(
        Vesk::Core::LogHeader::Make("Cogfront") +
        fmt::format("Load time {} ms{}, finalizer result {}", report->LoadTime.value_or(0.0f), report->LoadFrames,
                    report->FinalizerResult.has_value() ? (*report->FinalizerResult ? "true" : "false") : "none"));
    if (contentFailed)
        VDEBUG_LOG_ERROR(Vesk::Core::LogHeader::Make("Cogfront") +
                         fmt::format("Start-up finished, but the content in '{}' had errors", contentFolder.string()));
    if (options.PlayMissions && missions->Ended < *options.PlayMissions && !contentFailed)
    {
        VDEBUG_LOG_ERROR(
            Vesk::Core::LogHeader::Make("Cogfront") +
            fmt::format("Only {} of {} missions ran to their end", missions->Ended, *options.PlayMissions));
        return 1;
    }
    if (game->Played && !game->MenuShown && !options.Frames && !contentFailed)
    {
        if (game->Ended)
            VDEBUG_LOG_ERROR(Vesk::Core::LogHeader::Make("Cogfront") +
                             "The game's run ended before the main menu showed after a mission (see the errors above)");
        else
            VDEBUG_LOG_ERROR(Vesk::Core::LogHeader::Make("Cogfront") +
                             fmt::format("The main menu did not show after the mission within the safety limit of {} "
                                         "frames ({:.0f} s of simulated time)",
                                         limit, limit * static_cast<double>(runtime.frameDelta())));
        return 1;
    }
    if (session->LastSaveFailed && !contentFailed)
    {
        VDEBUG_LOG_ERROR(Vesk::Core::LogHeader::Make("Cogfront") +
                         "The session's last save failed: its balances are not on disk");
        return 4;
    }
    return contentFailed ? 3 : 0;
}
