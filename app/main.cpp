// Cogfront: the game's executable. Loads the authored content, boots the root object and the loader in its first
// scene and runs the engine headless on a fixed frame time until start-up is over.
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <system_error>

#include "app/DemoStartup.h"
#include "app/FrameHeartbeat.h"
#include "core/CoreModule.h"
#include "core/globalmanager/AGame.h"
#include "core/globalmanager/DefaultGame.h"
#include "core/loader/LoadSetupDefinition.h"
#include "core/loader/controller/IGameLoader.h"
#include "core/loader/controller/LoaderDisplay.h"
#include "core/loader/controller/LoaderDisplayHider.h"
#include "core/reboot/GameRebootUtility.h"
#include "data/DataModule.h"
#include "platform/PlatformModule.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/diagnostics/Log.h"
#include "platform/reflection/RebootRegistry.h"
#include "platform/reflection/TypeRegistry.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/SceneManager.h"
#include "platform/tasks/FrameWaits.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Slider.h"
#include "platform/ui/TextMeshProUGUI.h"
#include "progression/ProgressionModule.h"
#include "utils/UtilsModule.h"
#include "view/ViewModule.h"

namespace
{

constexpr double kDefaultSafetySeconds = 5.0;
constexpr const char* kDefaultSetup = "loader/DemoLoadSetup";

using Vesk::Core::GlobalManager::AGame;

void PrintUsage()
{
    std::printf("Usage: cogfront [options]\n"
                "  --content DIR  the authored content (default: the repository's content/ folder)\n"
                "  --setup KEY    the load setup to start with, by path or GUID (default %s)\n"
                "  --frames N     run exactly N frames, then quit\n"
                "  --seconds S    without --frames: quit after S seconds of simulated time unless start-up\n"
                "                 finishes first (default 5)\n"
                "  --reboot-after N  soft-reboot N frames after start-up has finished, start again, then quit\n"
                "  --realtime     measure frames on the wall clock and sleep to the target frame rate\n"
                "  --help         show this text\n",
                kDefaultSetup);
}

bool ParseNumber(std::string_view text, double& value)
{
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() && value >= 0.0;
}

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

// Every module's types and reboot marks, lowest module first.
void RegisterTypes(Engine::TypeRegistry& types, Engine::RebootRegistry& reboots)
{
    Engine::RegisterPlatformTypes(types);
    Vesk::Core::RegisterCoreModule(types, reboots);
    Vesk::Utils::RegisterUtilsModule(types, reboots);
    Vesk::Data::RegisterDataModule(types, reboots);
    Vesk::View::RegisterViewModule(types, reboots);
    Vesk::Progression::RegisterProgressionModule(types, reboots);
    Cogfront::RegisterDemoStartupTypes(types);
}

// Scene 0: the root object, the loader with its display, and the display's hider.
void BuildBootScene(const Engine::Ptr<Vesk::Loader::LoadSetupDefinition>& setup,
                    const std::shared_ptr<Cogfront::StartupReport>& report)
{
    Engine::GameObject::Create("Game")->AddComponent<Vesk::Core::GlobalManager::DefaultGame>();

    auto loader = Engine::GameObject::Create("Loader");
    loader->SetActive(false);
    auto controller = loader->AddComponent<Cogfront::StartupController>();
    controller->SetSetup(setup);
    controller->SetReport(report);

    auto panel = Engine::GameObject::Create("LoadingPanel", loader->transform());
    auto panelRect = panel->AddComponent<Engine::RectTransform>();
    auto panelGroup = panel->AddComponent<Engine::CanvasGroup>();
    auto slider = Engine::GameObject::Create("ProgressBar", panel->transform())->AddComponent<Engine::Slider>();
    auto percentage =
        Engine::GameObject::Create("Percentage", panel->transform())->AddComponent<Engine::TextMeshProUGUI>();
    auto display = loader->AddComponent<Vesk::Loader::LoaderDisplay>();
    display->SetLoaderController(controller);
    display->SetProgressSlider(slider);
    display->SetLoadPercentageText(percentage);
    auto hider = loader->AddComponent<Vesk::Loader::LoaderDisplayHider>();
    hider->SetRoot(panelRect);
    hider->SetRootCanvasGroup(panelGroup);
    hider->SetDisabledPosition({0.0f, -2000.0f});

    // Logs what the loading panel shows once loading is complete.
    std::weak_ptr<Engine::TextMeshProUGUI> weakPercentage = percentage;
    controller->LoadCompletedSignal().AddListener(Engine::Signal<>::Callback([weakPercentage] {
        if (auto label = weakPercentage.lock())
            ENGINE_LOGF_INFO("[Cogfront] Loading panel shows {}", label->text());
    }));
    loader->SetActive(true);
}

bool StartupFinished() { return AGame::IsLoaded() && !AGame::IsServiceRegistered<Vesk::Loader::IGameLoader>(); }

// Quits once the game is loaded and the loader has finished its routine; with a reboot asked for, soft-reboots
// `rebootAfterFrames` frames later and quits after the second start-up.
Engine::Task<> QuitWhenStarted(int rebootAfterFrames)
{
    std::function<bool()> started = StartupFinished;
    Engine::Task<> firstStart = Engine::Tasks::WaitUntil(started);
    co_await firstStart;
    ENGINE_LOG_INFO("[Cogfront] Start-up finished");
    if (rebootAfterFrames >= 0)
    {
        Vesk::Core::GlobalManager::Reboot::GameRebootUtility::RequestAfterFrames(rebootAfterFrames);
        std::function<bool()> rebooting = [] {
            return Vesk::Core::GlobalManager::Reboot::GameRebootUtility::IsRebooting();
        };
        Engine::Task<> rebootBegun = Engine::Tasks::WaitUntil(rebooting);
        co_await rebootBegun;
        ENGINE_LOG_INFO("[Cogfront] Soft reboot running");
        std::function<bool()> restarted = [] {
            return !Vesk::Core::GlobalManager::Reboot::GameRebootUtility::IsRebooting() && StartupFinished();
        };
        Engine::Task<> secondStart = Engine::Tasks::WaitUntil(restarted);
        co_await secondStart;
        ENGINE_LOG_INFO("[Cogfront] Start-up after the soft reboot finished");
    }
    Engine::Application::Quit();
}

} // namespace

int main(int argc, char** argv)
{
    double frames = -1.0;
    double safetySeconds = kDefaultSafetySeconds;
    bool realTime = false;
    std::filesystem::path contentFolder = DefaultContentFolder();
    std::string setupKey = kDefaultSetup;
    int rebootAfterFrames = -1;
    for (int index = 1; index < argc; ++index)
    {
        std::string_view argument = argv[index];
        if (argument == "--help" || argument == "-h")
        {
            PrintUsage();
            return 0;
        }
        if (argument == "--realtime")
        {
            realTime = true;
            continue;
        }
        if ((argument == "--content" || argument == "--setup") && index + 1 < argc)
        {
            if (argument == "--content")
                contentFolder = argv[++index];
            else
                setupKey = argv[++index];
            continue;
        }
        bool takesValue = argument == "--frames" || argument == "--seconds" || argument == "--reboot-after";
        double value = 0.0;
        if (!takesValue || index + 1 >= argc || !ParseNumber(argv[index + 1], value))
        {
            std::fprintf(stderr, "cogfront: bad argument '%s'\n", argv[index]);
            PrintUsage();
            return 2;
        }
        if (argument == "--reboot-after")
            rebootAfterFrames = static_cast<int>(value);
        else
            (argument == "--frames" ? frames : safetySeconds) = value;
        ++index;
    }

    std::error_code folderError;
    if (!std::filesystem::is_directory(contentFolder, folderError))
    {
        std::fprintf(stderr, "cogfront: content folder '%s' does not exist or is not a folder\n",
                     contentFolder.string().c_str());
        return 3;
    }

    RegisterTypes(Engine::TypeRegistry::Global(), Engine::RebootRegistry::Global());
    Engine::Runtime runtime;
    Engine::AttachPlatformServices(runtime);
    ENGINE_LOG_INFO("Cogfront starting");

    Engine::AssetDatabase& database = Engine::AssetDatabase::Main();
    database.SetRoot(contentFolder);
    int files = CountContentFiles(contentFolder);
    int loaded = database.LoadAll();
    // A file that loaded with an error (a reference left empty, a taken ID) counts as failed.
    for (const std::string& failedPath : database.FailedFiles())
        if (database.FindByPath(failedPath))
            --loaded;
    ENGINE_LOGF_INFO("[Cogfront] Loaded {} of {} content files from '{}'", loaded, files, contentFolder.string());
    // Bad content still runs, so that one run shows every problem; the exit code reports it.
    bool contentFailed = loaded != files;
    if (contentFailed)
        ENGINE_LOGF_ERROR("[Cogfront] {} content file(s) in '{}' failed to load (see the errors above)", files - loaded,
                          contentFolder.string());
    auto setup = database.Get<Vesk::Loader::LoadSetupDefinition>(setupKey);
    if (!setup)
    {
        ENGINE_LOGF_ERROR("[Cogfront] No load setup '{}' in '{}'", setupKey, contentFolder.string());
        runtime.Shutdown();
        return 3;
    }

    auto report = std::make_shared<Cogfront::StartupReport>();
    Engine::SceneManager::AddToBuildList("Boot", [setup, report](Engine::Scene&) { BuildBootScene(setup, report); });
    AGame::GameBootingStarted().AddListener(
        Engine::Signal<>::Callback([] { ENGINE_LOG_INFO("[Cogfront] Root object booting"); }));
    Engine::SceneManager::LoadScene(0);
    auto heartbeat = Engine::MakeObject<Cogfront::FrameHeartbeat>();
    AGame::AddUpdateHandler(heartbeat);
    Engine::Task<> quitWatch = QuitWhenStarted(rebootAfterFrames);

    int limit = frames >= 0.0 ? static_cast<int>(frames) : static_cast<int>(safetySeconds / runtime.frameDelta() + 0.5);
    int ran = realTime ? runtime.RunRealTime(limit) : runtime.RunUntilQuit(limit);
    bool started = quitWatch.IsCompletedSuccessfully();
    // Nothing asked to quit within the limit: quit now (quit handlers, then destruction).
    runtime.Shutdown();
    Engine::SceneManager::ClearBuildList();

    ENGINE_LOGF_INFO("Cogfront stopped after {} frames ({:.2f} s of game time, {} root updates)", ran, runtime.Time(),
                     heartbeat->Frames());
    if (!started)
    {
        ENGINE_LOGF_ERROR("[Cogfront] Start-up of '{}' did not finish within {} frames", setupKey, limit);
        ENGINE_LOG_INFO("Cogfront stopped");
        return 1;
    }
    ENGINE_LOGF_INFO("[Cogfront] Load time {} ms, finalizer result {}", report->LoadTime.value_or(0.0f),
                     report->FinalizerResult.has_value() ? (*report->FinalizerResult ? "true" : "false") : "none");
    if (contentFailed)
        ENGINE_LOGF_ERROR("[Cogfront] Start-up finished, but the content in '{}' had errors", contentFolder.string());
    ENGINE_LOG_INFO("Cogfront stopped");
    return contentFailed ? 3 : 0;
}
