#pragma once

// The Runtime's table of scenes. Engine-internal: game code goes through Scene and SceneManager.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/object/Object.h"
#include "platform/scene/Scene.h"

namespace Engine
{

class GameObject;
class AsyncOperation;
enum class LoadSceneMode;

namespace Detail
{

/// One scene: what Scene handles look up.
struct SceneData
{
    /// Dense handle, from 1.
    int handle = 0;
    /// Scene name.
    std::string name;
    /// Scene path ("" for created scenes).
    std::string path;
    /// Build list index, or -1.
    int buildIndex = -1;
    /// False once unloaded.
    bool valid = true;
    /// True once its builder has run.
    bool loaded = false;
    /// True for the don't-destroy-on-load scene.
    bool dontDestroyOnLoad = false;
    /// True while an unload is queued.
    bool unloading = false;
    /// Root objects in order; the scene owns them.
    std::vector<Ptr<GameObject>> roots;
};

/// A load or unload waiting for the next frame.
struct PendingSceneOperation
{
    /// Unload (true) or load (false).
    bool unload = false;
    /// Build index to load.
    int buildIndex = -1;
    /// Scene to unload.
    int sceneHandle = 0;
    /// LoadSceneMode of a load.
    int mode = 0;
    /// Operation to complete, null for a plain LoadScene.
    Ptr<AsyncOperation> operation;
};

/// Scenes, the build list and the scene operations of one Runtime.
class SceneRegistry
{
public:
    SceneRegistry();
    ~SceneRegistry();

    /// Scene data by handle (also unloaded ones), or null.
    SceneData* Find(int handle);
    /// Loaded (or loading) scenes in load order, without the don't-destroy-on-load scene.
    std::vector<SceneData*>& Loaded() { return _loaded; }
    /// The don't-destroy-on-load scene, made on first use.
    SceneData& DontDestroyOnLoadScene();
    /// The don't-destroy-on-load scene if made, else null.
    SceneData* DontDestroyOnLoadSceneIfAny() { return _dontDestroyOnLoad; }
    /// Makes a new valid scene (not yet in the loaded list).
    SceneData& NewScene(std::string name, std::string path, int buildIndex);
    /// The roots a new object joins: the scene being built, else the active scene; null when none.
    SceneData* CreationTarget();

    /// Handle of the active scene (0 for none).
    int activeHandle = 0;
    /// Handle of the scene whose builder runs (0 for none).
    int buildingHandle = 0;
    /// Loads and unloads waiting for the next frame.
    std::vector<PendingSceneOperation> pending;
    /// Depth of running loads (loads asked for meanwhile are queued).
    int loadDepth = 0;

    /// Destroys every object of every scene without calling them (teardown).
    void ReleaseAllSilently();

private:
    std::vector<std::unique_ptr<SceneData>> _all;
    std::vector<SceneData*> _loaded;
    SceneData* _dontDestroyOnLoad = nullptr;
    int _nextHandle = 1;
};

/// The scene table of the current Runtime, or null when none runs.
SceneRegistry* CurrentScenes();

} // namespace Detail
} // namespace Engine
