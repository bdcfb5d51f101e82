#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/loader/ALoadableServiceManager.h"
#include "platform/object/Any.h"
#include "platform/scene/Scene.h"
#include "platform/signals/Signal.h"
#include "platform/tasks/Task.h"
#include "view/screens/IScreenDefinition.h"
#include "view/screens/IScreenDetail.h"
#include "view/screens/ScreenChangingData.h"

namespace Vesk::View
{

class BaseScreenController;

/// The screen manager: one scene-based screen at a time. A change tells that it starts, covers the screen with the
/// registered transition (if any), loads the new screen's scene next to the loaded ones, prepares its controller
/// with the change's parameters, closes and unloads the previous screen, shows the new one, uncovers it and tells
/// that it is done. Windows live outside the screens and stay open across a change.
class ScreenManager : public Vesk::Loader::ALoadableServiceManager<ScreenManager>
{
public:
    /// Changes to `screenDefinition`; true once done. False without changing while another change runs,
    /// for a definition without scene and for an unknown kind of definition (each logged).
    Engine::Task<bool> ChangeScreenAsync(Engine::Ptr<IScreenDefinition> screenDefinition,
                                         std::vector<Engine::Any> parameters = {});
    /// Starts a change to `screenDefinition` and answers at once whether it started (refused as ChangeScreenAsync).
    bool ChangeScreen(Engine::Ptr<IScreenDefinition> screenDefinition, std::vector<Engine::Any> parameters = {});

    /// The record of the active screen, or null.
    Engine::Ptr<IScreenDetail> ActiveScreen() const { return _activeDetail; }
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

    /// Dispatched when a change starts.
    Engine::Signal<ScreenChangingData>& OnScreenStartChangingSignal() { return _onScreenStartChangingSignal; }
    /// Dispatched with the new screen's definition when a change has finished.
    Engine::Signal<Engine::Ptr<IScreenDefinition>>& OnScreenChangedSignal() { return _onScreenChangedSignal; }

    /// Tears the manager down: closes and unloads the active screen, then destroys the manager's object.
    Engine::Task<> DestroyManager();

    /// The soft reboot's screen step: waits for the registered manager's DestroyManager, if any.
    static Engine::Task<> OnReboot();

protected:
    /// Nothing to prepare: completes at once with progress 1.
    Engine::Task<> LoadRoutine(Vesk::Loader::LoadProgressCallback progress) override;

private:
    // Whether a change to the definition may start now; each refusal logged.
    bool CanChangeScreen(const Engine::Ptr<IScreenDefinition>& screenDefinition) const;
    Engine::Task<bool> RunScreenChange(Engine::Ptr<IScreenDefinition> screenDefinition,
                                       std::vector<Engine::Any> parameters);
    // Loads the definition's scene; an invalid scene when it cannot be loaded (logged).
    Engine::Task<Engine::Scene> LoadScreenScene(Engine::Ptr<IScreenDefinition> screenDefinition);
    // Closes and hides the active screen's controller, then unloads its scene.
    Engine::Task<> CloseActiveScreen();
    static Engine::Ptr<BaseScreenController> FindScreenController(const Engine::Scene& scene);

    Engine::Ptr<IScreenDefinition> _activeScreen;
    Engine::Ptr<IScreenDefinition> _pendingScreen;
    Engine::Ptr<IScreenDetail> _activeDetail;
    Engine::Scene _activeScene;
    std::vector<Engine::Any> _activeParameters;
    Engine::Signal<ScreenChangingData> _onScreenStartChangingSignal;
    Engine::Signal<Engine::Ptr<IScreenDefinition>> _onScreenChangedSignal;
};

} // namespace Vesk::View
