/*
 * The constructor brings up the engine, a scene and the root object; the destructor drops them and
 * resets static state for the next benchmark.
 */
#include "bench/BenchGame.h"

#include "core/globalmanager/AGame.h"
#include "platform/diagnostics/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"

namespace Bench
{

BenchGame::BenchGame(int startFrames)
{
    Engine::Logger::SetStderrEnabled(false);
    runtime = std::make_unique<Engine::Runtime>();
    Engine::SceneManager::CreateScene("Bench");
    root = Engine::GameObject::Create("Game")->AddComponent<Vesk::Core::GlobalManager::DefaultGame>();
    if (startFrames > 0)
        runtime->RunFrames(startFrames);
}

BenchGame::~BenchGame()
{
    // The root handle goes before the runtime, and static state is reset only after both.
    root.reset();
    runtime.reset();
    Engine::SceneManager::ResetForTests();
    Vesk::Core::GlobalManager::AGame::ResetStaticState();
    Engine::Logger::SetStderrEnabled(true);
}

} // namespace Bench
