#include "view/screens/ScreenManager.h"

#include "core/globalmanager/AGame.h"
#include "core/logging/Debug.h"
#include "core/logging/LogHeader.h"
#include "platform/assets/Addressables.h"
#include "platform/object/TypeName.h"
#include "platform/scene/AsyncOperation.h"
#include "platform/scene/Lifetime.h"
#include "platform/scene/SceneManager.h"
#include "view/screens/AddressableScreenDefinition.h"
#include "view/screens/ScreenDefinition.h"

namespace Vesk::View
{

using Vesk::Core::GlobalManager::AGame;

Engine::Task<bool> ScreenManager::ChangeScreenAsync(Engine::Ptr<IScreenDefinition> screenDefinition,
                                                    std::vector<Engine::Any> parameters)
{
    Engine::Ptr<ScreenManager> self = SharedAs<ScreenManager>();
    if (!screenDefinition)
    {
        VDEBUG_LOG_ERROR("ScreenManager.ChangeScreen: screenDefinition is null!");
        co_return false;
    }
    if (_pendingScreen)
    {
        VDEBUG_LOG_WARNING(Vesk::Core::LogHeader::For<ScreenManager>() + "Trying to change screen to [" +
                           screenDefinition->ID() + "] while the screen is already being changed to [" +
                           _pendingScreen->ID() + "]");
        co_return false;
    }

    _pendingScreen = screenDefinition;
    Engine::Scene scene;
    try
    {
        Engine::Task<Engine::Scene> load = LoadScreenScene(screenDefinition);
        scene = co_await load;
    }
    catch (...)
    {
        _pendingScreen = nullptr;
        throw;
    }
    if (!scene.IsValid())
    {
        _pendingScreen = nullptr;
        co_return false;
    }

    co_await UnloadActiveScreenScene();
    Engine::SceneManager::SetActiveScene(scene);
    _activeScene = scene;
    _activeScreen = screenDefinition;
    _activeParameters = std::move(parameters);
    _pendingScreen = nullptr;
    co_return true;
}

Engine::Task<Engine::Scene> ScreenManager::LoadScreenScene(Engine::Ptr<IScreenDefinition> screenDefinition)
{
    if (auto byPath = std::dynamic_pointer_cast<ScreenDefinition>(screenDefinition))
    {
        const std::string path = byPath->ScenePath();
        if (path.empty())
        {
            VDEBUG_LOG_ERROR("ScreenManager.ChangeScreen: screenDefinition.ScenePath is null or empty!");
            co_return Engine::Scene();
        }
        Engine::Ptr<Engine::AsyncOperation> operation =
            Engine::SceneManager::LoadSceneAsync(path, Engine::LoadSceneMode::Additive);
        if (!operation)
            co_return Engine::Scene(); // the scene manager logged the unknown scene
        co_await operation;
        Engine::Scene scene = Engine::SceneManager::GetSceneByPath(path);
        co_return scene.IsValid() ? scene : Engine::SceneManager::GetSceneByName(path);
    }
    if (auto addressable = std::dynamic_pointer_cast<AddressableScreenDefinition>(screenDefinition))
    {
        if (!addressable->SceneAsset().RuntimeKeyIsValid())
        {
            VDEBUG_LOG_ERROR("ScreenManager.ChangeScreen: screenDefinition.SceneAsset is null or empty!");
            co_return Engine::Scene();
        }
        Engine::Task<Engine::SceneInstance> load = Engine::Addressables::LoadSceneAsync(
            addressable->SceneAsset().RuntimeKey(), Engine::LoadSceneMode::Additive);
        Engine::SceneInstance instance = co_await load;
        co_return instance.Scene;
    }
    const IScreenDefinition& definition = *screenDefinition;
    VDEBUG_LOG_ERROR("Unknown screen definition type: " + Engine::TypeName(typeid(definition)));
    co_return Engine::Scene();
}

Engine::Task<> ScreenManager::UnloadActiveScreenScene()
{
    Engine::Scene previous = _activeScene;
    _activeScene = Engine::Scene();
    if (!previous.IsValid() || !previous.isLoaded())
        co_return;
    Engine::Ptr<Engine::AsyncOperation> operation = Engine::SceneManager::UnloadSceneAsync(previous);
    if (operation)
        co_await operation;
}

std::optional<std::string> ScreenManager::CurrentScreenID() const
{
    if (!_activeScreen)
        return std::nullopt;
    return _activeScreen->ID();
}

Engine::Task<> ScreenManager::DestroyManager()
{
    Engine::Ptr<ScreenManager> self = SharedAs<ScreenManager>();
    co_await UnloadActiveScreenScene();
    _activeScreen = nullptr;
    _activeParameters.clear();
    Engine::Destroy(gameObject());
}

Engine::Task<> ScreenManager::OnReboot()
{
    Engine::Ptr<ScreenManager> manager;
    if (AGame::TryGetService<ScreenManager>(manager))
        co_await manager->DestroyManager();
}

Engine::Task<> ScreenManager::LoadRoutine(Vesk::Loader::LoadProgressCallback progress)
{
    if (progress)
        progress(1.0f);
    co_return;
}

} // namespace Vesk::View
