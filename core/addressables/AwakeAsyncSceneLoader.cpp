/*
 * Reads the authored scene settings into the component, and on Start launches a routine that waits
 * one frame and then loads the scene.
 */
#include "core/addressables/AwakeAsyncSceneLoader.h"

#include <string>

#include "platform/assets/AssetLoadContext.h"
#include "platform/tasks/FrameWaits.h"

namespace Vesk::Core::Addressables
{

void AwakeAsyncSceneLoader::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    // Starts from the current key, and the reference is rebuilt only when Read answers true, so a
    // default survives otherwise.
    std::string sceneKey = m_SceneToLoad.AssetGUID();
    if (context.Read(fields, "_SceneToLoad", sceneKey))
        m_SceneToLoad = Engine::AssetReference(sceneKey);
    context.Read(fields, "_LoadSceneMode", m_LoadSceneMode);
    context.Read(fields, "_ActivateOnLoad", m_ActivateOnLoad);
}

void AwakeAsyncSceneLoader::Start() { LoadScene(m_SceneToLoad, m_LoadSceneMode, m_ActivateOnLoad).Forget(); }

// Static with by-value parameters, so the routine holds its own copies and does not need the
// component after its first wait.
Engine::Task<void> AwakeAsyncSceneLoader::LoadScene(Engine::AssetReference scene, Engine::LoadSceneMode mode,
                                                    bool activateOnLoad)
{
    co_await Engine::Tasks::NextFrame();
    co_await Engine::Addressables::LoadSceneAsync(scene.RuntimeKey(), mode, activateOnLoad, 100);
}

} // namespace Vesk::Core::Addressables
