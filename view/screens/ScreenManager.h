#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/loader/ALoadableServiceManager.h"
#include "platform/object/Any.h"
#include "platform/scene/Scene.h"
#include "platform/tasks/Task.h"
#include "view/screens/IScreenDefinition.h"

namespace Vesk::View
{

/// The screen manager: one scene-based screen at a time. A change loads the new screen's scene next to
/// the loaded ones, makes it the active scene and unloads the previous screen's scene.
class ScreenManager : public Vesk::Loader::ALoadableServiceManager<ScreenManager>
{
public:
    /// Changes to `screenDefinition`; true once done. False without changing while another change runs,
    /// for a definition without scene and for an unknown kind of definition (each logged).
    Engine::Task<bool> ChangeScreenAsync(Engine::Ptr<IScreenDefinition> screenDefinition,
                                         std::vector<Engine::Any> parameters = {});

    /// The definition of the active screen, or null.
    const Engine::Ptr<IScreenDefinition>& ActiveScreenDefinition() const { return _activeScreen; }
    /// The identifier of the active screen, or none.
    std::optional<std::string> CurrentScreenID() const;
    /// The scene of the active screen (invalid when none).
    const Engine::Scene& ActiveScreenScene() const { return _activeScene; }
    /// The parameters the active screen was opened with.
    const std::vector<Engine::Any>& ActiveScreenParameters() const { return _activeParameters; }
    /// True while a change runs.
    bool IsChangingScreen() const { return _pendingScreen != nullptr; }

    /// Tears the manager down: unloads the active screen's scene, then destroys the manager's object.
    Engine::Task<> DestroyManager();

    /// The soft reboot's screen step: waits for the registered manager's DestroyManager, if any.
    static Engine::Task<> OnReboot();

protected:
    /// Nothing to prepare: completes at once with progress 1.
    Engine::Task<> LoadRoutine(Vesk::Loader::LoadProgressCallback progress) override;

private:
    // Loads the definition's scene; an invalid scene when the definition cannot be loaded (logged).
    Engine::Task<Engine::Scene> LoadScreenScene(Engine::Ptr<IScreenDefinition> screenDefinition);
    Engine::Task<> UnloadActiveScreenScene();

    Engine::Ptr<IScreenDefinition> _activeScreen;
    Engine::Ptr<IScreenDefinition> _pendingScreen;
    Engine::Scene _activeScene;
    std::vector<Engine::Any> _activeParameters;
};

} // namespace Vesk::View
