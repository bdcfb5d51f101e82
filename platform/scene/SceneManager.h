#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/object/Object.h"
#include "platform/scene/Scene.h"
#include "platform/signals/Signal.h"

namespace Engine
{

class GameObject;
class AsyncOperation;

/// How a load treats the scenes already loaded.
enum class LoadSceneMode
{
    /// Unloads every loaded scene (don't-destroy-on-load objects stay), then loads.
    Single = 0,
    /// Loads next to the loaded scenes.
    Additive = 1,
};

/// Builds a scene's objects; runs with the new scene as the target of created objects.
using SceneBuilder = std::function<void(Scene&)>;

/// Scenes of the current Runtime: the build list, loading and unloading, the active scene.
/// Loads asked for outside a frame happen inside the call; inside a frame (or an async form) they
/// happen at the start of the next frame.
class SceneManager
{
public:
    /// Appends a scene to the build list; answers its build index. The path defaults to "Scenes/<name>".
    static int AddToBuildList(std::string name, SceneBuilder builder, std::string path = {});
    /// Empties the build list.
    static void ClearBuildList();
    /// Number of scenes in the build list.
    static int sceneCountInBuildSettings();

    /// Loads the build list's scene `buildIndex`; ArgumentException when there is none.
    static void LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    /// Loads the build list's scene with this name (or path); ArgumentException when there is none.
    static void LoadScene(std::string_view sceneName, LoadSceneMode mode = LoadSceneMode::Single);
    /// Starts a load that completes at the start of the next frame; null with an error when unknown.
    static Ptr<AsyncOperation> LoadSceneAsync(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    /// LoadSceneAsync by name (or path).
    static Ptr<AsyncOperation> LoadSceneAsync(std::string_view sceneName, LoadSceneMode mode = LoadSceneMode::Single);
    /// Starts unloading a loaded scene; null when the scene is not loaded or is the only one loaded.
    static Ptr<AsyncOperation> UnloadSceneAsync(const Scene& scene);
    /// UnloadSceneAsync of the loaded scene with this name; null when none.
    static Ptr<AsyncOperation> UnloadSceneAsync(std::string_view sceneName);
    /// UnloadSceneAsync of the loaded scene with this build index; null when none.
    static Ptr<AsyncOperation> UnloadSceneAsync(int buildIndex);

    /// Makes an empty loaded scene; ArgumentException when a loaded scene has that name.
    static Scene CreateScene(const std::string& sceneName);
    /// Makes a loaded scene the target of new objects; false when it is not loaded.
    static bool SetActiveScene(const Scene& scene);
    /// The scene new objects land in.
    static Scene GetActiveScene();
    /// Moves a root object (and its subtree) to a loaded scene, as its last root; ArgumentException for
    /// a child object or a scene that is not loaded.
    static void MoveGameObjectToScene(const Ptr<GameObject>& gameObject, const Scene& scene);

    /// Number of loaded scenes (the don't-destroy-on-load scene not counted).
    static int sceneCount();
    /// Loaded scene by index in load order; ArgumentOutOfRangeException outside 0..sceneCount-1.
    static Scene GetSceneAt(int index);
    /// Loaded scene by name; invalid when none.
    static Scene GetSceneByName(std::string_view sceneName);
    /// Loaded scene by path; invalid when none.
    static Scene GetSceneByPath(std::string_view scenePath);
    /// Loaded scene by build index; invalid when none.
    static Scene GetSceneByBuildIndex(int buildIndex);
    /// The scene of don't-destroy-on-load objects (made on first use), named "DontDestroyOnLoad".
    static Scene GetDontDestroyOnLoadScene();

    /// Dispatched after a scene has loaded (its objects awake).
    static Signal<Scene, LoadSceneMode>& sceneLoaded();
    /// Dispatched after a scene has been unloaded.
    static Signal<Scene>& sceneUnloaded();
    /// Dispatched when the active scene changes (previous, new).
    static Signal<Scene, Scene>& activeSceneChanged();

    /// Runs `callback` once, after build index 0 first loads (at once when that has happened already).
    static void RegisterAfterFirstSceneLoad(std::function<void()> callback);

    /// Runs the loads and unloads queued for this frame (called by the Runtime at frame start).
    static void ProcessPendingOperations();
    /// Clears the listeners, the build list and the first-load callbacks (test reset).
    static void ResetForTests();
};

} // namespace Engine
