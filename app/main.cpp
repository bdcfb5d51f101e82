// Cogfront: the game's executable. Runs the engine headless on a fixed frame time by default.
#include <charconv>
#include <cstdio>
#include <string>
#include <string_view>

#include "app/FrameHeartbeat.h"
#include "core/globalmanager/AGame.h"
#include "core/globalmanager/DefaultGame.h"
#include "platform/PlatformModule.h"
#include "platform/diagnostics/Log.h"
#include "platform/reflection/TypeRegistry.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"

namespace
{

constexpr double kDefaultSafetySeconds = 5.0;

void PrintUsage()
{
    std::printf("Usage: cogfront [options]\n"
                "  --frames N     run exactly N frames, then quit\n"
                "  --seconds S    without --frames: quit after S seconds of simulated time unless the game\n"
                "                 quits first (default 5)\n"
                "  --realtime     measure frames on the wall clock and sleep to the target frame rate\n"
                "  --help         show this text\n");
}

bool ParseNumber(std::string_view text, double& value)
{
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() && value >= 0.0;
}

} // namespace

int main(int argc, char** argv)
{
    double frames = -1.0;
    double safetySeconds = kDefaultSafetySeconds;
    bool realTime = false;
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
        bool takesValue = argument == "--frames" || argument == "--seconds";
        double value = 0.0;
        if (!takesValue || index + 1 >= argc || !ParseNumber(argv[index + 1], value))
        {
            std::fprintf(stderr, "cogfront: bad argument '%s'\n", argv[index]);
            PrintUsage();
            return 2;
        }
        (argument == "--frames" ? frames : safetySeconds) = value;
        ++index;
    }

    Engine::RegisterPlatformTypes(Engine::TypeRegistry::Global());
    Engine::Runtime runtime;
    Engine::AttachPlatformServices(runtime);
    ENGINE_LOG_INFO("Cogfront starting");
    // The first scene holds the root object; it boots when the scene loads.
    Engine::SceneManager::AddToBuildList("Boot", [](Engine::Scene&) {
        Engine::GameObject::Create("Game")->AddComponent<Vesk::Core::GlobalManager::DefaultGame>();
    });
    Vesk::Core::GlobalManager::AGame::GameBootingStarted().AddListener(
        [] { ENGINE_LOG_INFO("[Cogfront] Root object booting"); });
    Engine::SceneManager::LoadScene(0);
    auto heartbeat = Engine::MakeObject<Cogfront::FrameHeartbeat>();
    Vesk::Core::GlobalManager::AGame::AddUpdateHandler(heartbeat);

    int limit = frames >= 0.0 ? static_cast<int>(frames)
                              : static_cast<int>(safetySeconds / runtime.frameDelta() + 0.5);
    int ran = realTime ? runtime.RunRealTime(limit) : runtime.RunUntilQuit(limit);
    // Nothing asked to quit within the limit: quit now (quit handlers, then destruction).
    runtime.Shutdown();

    ENGINE_LOGF_INFO("Cogfront stopped after {} frames ({:.2f} s of game time, {} root updates)", ran,
                     runtime.Time(), heartbeat->Frames());
    ENGINE_LOG_INFO("Cogfront stopped");
    return 0;
}
