/*
 * Runs screen changes one at a time as a chain of awaited steps. Both entry points ask
 * CanChangeScreen first, then RunScreenChange keeps _pendingScreen set while it works, which
 * refuses a second change. The new scene is loaded and prepared before the old one closes, so a
 * failed load leaves the old screen in place. CloseActiveScreen serves both a change and the
 * manager's teardown.
 */
#include "view/screens/ScreenManager.h"

#include "core/globalmanager/AGame.h"
#include "core/logging/Debug.h"
#include "core/logging/LogHeader.h"
#include "platform/assets/Addressables.h"
#include "platform/diagnostics/CallbackGuard.h"
#include "platform/object/TypeName.h"
#include "platform/scene/AsyncOperation.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Lifetime.h"
#include "platform/scene/SceneManager.h"
#include "view/screens/AddressableScreenDefinition.h"
#include "view/screens/BaseScreenController.h"
#include "view/screens/IScreenTransitionManager.h"
#include "view/screens/ScreenDefinition.h"
#include "view/screens/ScreenDetail.h"

namespace Vesk::View
{

using Vesk::Core::GlobalManager::AGame;

Engine::Task<bool> ScreenManager::ChangeScreenAsync(Engine::Ptr<IScreenDefinition> screenDefinition,
                                                    std::vector<Engine::Any> parameters)
{
    if (!CanChangeScreen(screenDefinition))
        return Engine::Task<bool>::FromResult(false);
    return RunScreenChange(std::move(screenDefinition), std::move(parameters));
}

bool ScreenManager::ChangeScreen(Engine::Ptr<IScreenDefinition> screenDefinition, std::vector<Engine::Any> parameters)
{
    if (!CanChangeScreen(screenDefinition))
        return false;
    // True means only that the change started: a load that fails later shows up in the changed
    // signal not being dispatched.
    RunScreenChange(std::move(screenDefinition), std::move(parameters)).Forget();
    return true;
}

bool ScreenManager::CanChangeScreen(const Engine::Ptr<IScreenDefinition>& screenDefinition) const
{
    if (!screenDefinition)
    {
        VDEBUG_LOG_ERROR("ScreenManager.ChangeScreen: screenDefinition is null!");
        return false;
    }
    // Set from the start of a change until its uncovering has ended, so requests in between are
    // refused, not queued.
    if (_pendingScreen)
    {
        VDEBUG_LOG_WARNING(Vesk::Core::LogHeader::For<ScreenManager>() + "Trying to change screen to [" +
                           screenDefinition->ID() + "] while the screen is already being changed to [" +
                           _pendingScreen->ID() + "]");
        return false;
    }
    // The addressable kind derives from the one by path: it is asked first.
    if (auto addressable = std::dynamic_pointer_cast<AddressableScreenDefinition>(screenDefinition))
    {
        if (addressable->SceneAsset().RuntimeKeyIsValid())
            return true;
        VDEBUG_LOG_ERROR("ScreenManager.ChangeScreen: screenDefinition.SceneAsset is null or empty!");
        return false;
    }
    if (auto byPath = std::dynamic_pointer_cast<ScreenDefinition>(screenDefinition))
    {
        if (!byPath->ScenePath().empty())
            return true;
        VDEBUG_LOG_ERROR("ScreenManager.ChangeScreen: screenDefinition.ScenePath is null or empty!");
        return false;
    }
    const IScreenDefinition& definition = *screenDefinition;
    // typeid on a reference to a polymorphic type gives the object's real class, so the log names
    // the unknown kind and not the interface.
    VDEBUG_LOG_ERROR("Unknown screen definition type: " + Engine::TypeName(typeid(definition)));
    return false;
}

Engine::Task<bool> ScreenManager::RunScreenChange(Engine::Ptr<IScreenDefinition> screenDefinition,
                                                  std::vector<Engine::Any> parameters)
{
    // Keeps the manager's memory valid across the awaits, even if its object is destroyed
    // meanwhile.
    Engine::Ptr<ScreenManager> self = SharedAs<ScreenManager>();
    // Set before the signal, so a listener that asks for another change is refused.
    _pendingScreen = screenDefinition;
    // _activeScreen still names the screen being left here; the parameters are copied because
    // later steps use them too.
    ScreenChangingData changing{screenDefinition->ID(), screenDefinition, _activeScreen, parameters};
    Engine::Detail::Guarded([&] { _onScreenStartChangingSignal.Dispatch(changing); });

    Engine::Ptr<IScreenTransitionManager> transition;
    AGame::TryGetService<IScreenTransitionManager>(transition);
    Engine::Scene scene;
    try
    {
        if (transition)
        {
            Engine::Task<> cover = transition->TransitionIn(changing);
            co_await cover;
        }
        Engine::Task<Engine::Scene> load = LoadScreenScene(screenDefinition);
        scene = co_await load;
    }
    catch (...)
    {
        // Without this reset, a failed cover or load would leave the manager refusing every later
        // change.
        _pendingScreen = nullptr;
        throw;
    }
    if (!Engine::IsAlive(self))
        co_return false;
    // The old screen was not touched yet, so uncovering shows it again; the changed signal is not
    // dispatched.
    if (!scene.IsValid())
    {
        if (transition)
        {
            Engine::Task<> uncover = transition->TransitionOut(changing);
            co_await uncover;
        }
        _pendingScreen = nullptr;
        co_return false;
    }

    Engine::Ptr<BaseScreenController> controller = FindScreenController(scene);
    if (controller)
        Engine::Detail::Guarded([&] { controller->PrepareScreen(parameters); });
    // Both scenes are loaded at this point, and the old one goes only now that its replacement is
    // ready.
    co_await CloseActiveScreen();
    if (!Engine::IsAlive(self))
        co_return false;
    Engine::SceneManager::SetActiveScene(scene);
    _activeScene = scene;
    _activeScreen = screenDefinition;
    _activeParameters = parameters;
    // The last use of the parameters, so they are moved; the line above had to copy them first.
    _activeDetail = Engine::MakeObject<ScreenDetail>(screenDefinition, scene, controller, std::move(parameters));
    // Checked again because the controller may have been destroyed while the old scene unloaded.
    if (Engine::IsAlive(controller))
        Engine::Detail::Guarded([&] { controller->SetRootVisibility(true); });

    if (transition)
    {
        Engine::Task<> uncover = transition->TransitionOut(changing);
        co_await uncover;
    }
    // Cleared before the signal, so a listener may start the next change at once.
    _pendingScreen = nullptr;
    Engine::Detail::Guarded([&] { _onScreenChangedSignal.Dispatch(screenDefinition); });
    co_return true;
}

Engine::Task<Engine::Scene> ScreenManager::LoadScreenScene(Engine::Ptr<IScreenDefinition> screenDefinition)
{
    if (auto addressable = std::dynamic_pointer_cast<AddressableScreenDefinition>(screenDefinition))
    {
        Engine::Task<Engine::SceneInstance> load = Engine::Addressables::LoadSceneAsync(
            addressable->SceneAsset().RuntimeKey(), Engine::LoadSceneMode::Additive);
        Engine::SceneInstance instance = co_await load;
        co_return instance.Scene;
    }
    // CanChangeScreen let only the two known kinds through, so this cast succeeds for what is
    // left.
    auto byPath = std::dynamic_pointer_cast<ScreenDefinition>(screenDefinition);
    const std::string path = byPath->ScenePath();
    Engine::Ptr<Engine::AsyncOperation> operation =
        Engine::SceneManager::LoadSceneAsync(path, Engine::LoadSceneMode::Additive);
    if (!operation)
        co_return Engine::Scene(); // the scene manager logged the unknown scene
    co_await operation;
    Engine::Scene scene = Engine::SceneManager::GetSceneByPath(path);
    // The authored text may be a bare name: "Menu" matches no scene path and is then looked up by
    // name.
    co_return scene.IsValid() ? scene : Engine::SceneManager::GetSceneByName(path);
}

Engine::Task<> ScreenManager::CloseActiveScreen()
{
    // Taken out before the hooks run, so ActiveScreen answers null while the screen closes and a
    // second call does not run them again.
    Engine::Ptr<IScreenDetail> previous = std::move(_activeDetail);
    _activeDetail = nullptr;
    if (previous)
        if (Engine::Ptr<BaseScreenController> controller = previous->ScreenController(); Engine::IsAlive(controller))
        {
            Engine::Detail::Guarded([&] { controller->OnScreenClosing(); });
            Engine::Detail::Guarded([&] { controller->SetRootVisibility(false); });
        }
    Engine::Scene scene = _activeScene;
    // Cleared before the unload is awaited, so an overlapping call finds no scene to unload twice.
    _activeScene = Engine::Scene();
    // The first change ends here, as there is no earlier scene.
    if (!scene.IsValid() || !scene.isLoaded())
        co_return;
    Engine::Ptr<Engine::AsyncOperation> operation = Engine::SceneManager::UnloadSceneAsync(scene);
    if (operation)
        co_await operation;
}

Engine::Ptr<BaseScreenController> ScreenManager::FindScreenController(const Engine::Scene& scene)
{
    // The first controller found in root order wins; with none, the change goes on without the
    // prepare and show steps.
    for (const Engine::Ptr<Engine::GameObject>& root : scene.GetRootGameObjects())
        if (Engine::Ptr<BaseScreenController> controller = root->GetComponentInChildren<BaseScreenController>(true))
            return controller;
    return nullptr;
}

std::optional<std::string> ScreenManager::CurrentScreenID() const
{
    // During a change this still answers the old screen until the new one has replaced it.
    if (!_activeScreen)
        return std::nullopt;
    return _activeScreen->ID();
}

Engine::Task<> ScreenManager::DestroyManager()
{
    Engine::Ptr<ScreenManager> self = SharedAs<ScreenManager>();
    co_await CloseActiveScreen();
    // Cleared only after closing, so OnScreenClosing can still read the definition and parameters
    // from the manager.
    _activeScreen = nullptr;
    _activeParameters.clear();
    Engine::Destroy(gameObject());
}

Engine::Task<> ScreenManager::OnReboot()
{
    Engine::Ptr<ScreenManager> manager;
    // Without a registered manager the step completes with nothing to do.
    if (AGame::TryGetService<ScreenManager>(manager))
        co_await manager->DestroyManager();
}

Engine::Task<> ScreenManager::LoadRoutine(Vesk::Loader::LoadProgressCallback progress)
{
    // The callback may be empty, and calling an empty one would fail.
    if (progress)
        progress(1.0f);
    co_return;
}

} // namespace Vesk::View
