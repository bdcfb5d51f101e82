#pragma once

#include "platform/assets/Addressables.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/scene/MonoBehaviour.h"
#include "platform/scene/SceneManager.h"
#include "platform/tasks/Task.h"

namespace Vesk::Core::Addressables
{

/// Loads a scene from the addressable asset store as soon as the engine starts the component. Authored fields:
/// "_SceneToLoad" (the scene's key), "_LoadSceneMode" (0 replaces all scenes, 1 adds), "_ActivateOnLoad".
class AwakeAsyncSceneLoader : public Engine::MonoBehaviour, public Engine::IAssetFieldReader
{
public:
    /// The scene to load.
    Engine::AssetReference m_SceneToLoad;
    /// How the scene is loaded: replacing all scenes (default) or next to them.
    Engine::LoadSceneMode m_LoadSceneMode = Engine::LoadSceneMode::Single;
    /// Whether the scene is activated as soon as it is loaded.
    bool m_ActivateOnLoad = true;

    /// Reads "_SceneToLoad", "_LoadSceneMode" and "_ActivateOnLoad".
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

protected:
    /// Starts the load routine; nobody awaits it, so a failure goes to the unobserved-task report.
    void Start() override;

private:
    static Engine::Task<void> LoadScene(Engine::AssetReference scene, Engine::LoadSceneMode mode, bool activateOnLoad);
};

} // namespace Vesk::Core::Addressables
