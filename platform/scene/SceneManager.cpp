/*
 * Keeps a list of scene builders and turns load and unload requests into changes in the running
 * Runtime's scene table. A load runs at once in LoadNow or waits in the registry's pending queue;
 * ProcessPendingOperations drains that queue, and unloads requested by game code go through it
 * too. The build list, first-load callbacks and signals are function-local statics that outlast a
 * Runtime, while the scenes belong to the registry.
 */
#include "platform/scene/SceneManager.h"

#include <fmt/format.h>

#include "platform/diagnostics/CallbackGuard.h"
#include "platform/diagnostics/Exceptions.h"
#include "platform/diagnostics/Log.h"
#include "platform/scene/AsyncOperation.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Lifetime.h"
#include "platform/scene/SceneAccess.h"
#include "platform/scene/SceneHost.h"
#include "platform/scene/SceneRegistry.h"

namespace Engine
{

namespace
{
struct BuildEntry
{
    std::string name;
    std::string path;
    SceneBuilder builder;
};

struct SceneManagerState
{
    std::vector<BuildEntry> buildList;
    std::vector<std::function<void()>> afterFirstLoad;
    bool firstSceneLoaded = false;
};

SceneManagerState& State()
{
    static SceneManagerState state;
    return state;
}

// For calls that make no sense without a scene table. Queries such as sceneCount and
// GetActiveScene use CurrentScenes instead and answer 0 or an invalid scene.
Detail::SceneRegistry& RequireScenes()
{
    Detail::SceneRegistry* scenes = Detail::CurrentScenes();
    if (scenes == nullptr)
        throw InvalidOperationException("Scenes need a running Runtime.");
    return *scenes;
}

// The first entry whose name or path matches exactly wins: with "Menu" at 1 and 4 the answer is 1.
int FindBuildIndex(std::string_view sceneName)
{
    const auto& list = State().buildList;
    for (size_t index = 0; index < list.size(); ++index)
        if (list[index].name == sceneName || list[index].path == sceneName)
            return static_cast<int>(index);
    return -1;
}

bool IsBuildIndex(int buildIndex) { return buildIndex >= 0 && buildIndex < static_cast<int>(State().buildList.size()); }

// Empties a scene, takes it out of the loaded list and tells listeners. The SceneData stays in the
// registry with valid false, so old handles can still be looked up. Whether the scene may go is
// for the caller to decide.
void UnloadNow(Detail::SceneRegistry& scenes, Detail::SceneData& data)
{
    int handle = data.handle;
    // Destruction may create objects (in OnDestroy): repeat a few rounds, then drop what is left.
    for (int round = 0; round < 4 && !data.roots.empty(); ++round)
    {
        // Walks a copy because destruction callbacks may change data.roots; the copied Ptrs also
        // keep the objects in memory for the round.
        std::vector<Ptr<GameObject>> roots = data.roots;
        for (const Ptr<GameObject>& root : roots)
            DestroyImmediate(root);
        std::erase_if(data.roots, [](const Ptr<GameObject>& root) { return !root->IsAlive(); });
    }
    // What four rounds left over is ended without callbacks, since more callbacks could keep
    // creating objects.
    for (const Ptr<GameObject>& root : data.roots)
        SceneAccess::MarkTreeDestroyedSilently(*root);
    data.roots.clear();
    data.loaded = false;
    data.valid = false;
    data.unloading = false;
    std::erase(scenes.Loaded(), &data);
    // The remaining scene that was loaded first takes over: with 2, 3 and 5 loaded and 2 active,
    // unloading 2 activates 3. With none left the handle becomes 0 and no change is dispatched.
    // The erase above has to come first, or front() could be the leaving scene.
    if (scenes.activeHandle == handle)
    {
        scenes.activeHandle = scenes.Loaded().empty() ? 0 : scenes.Loaded().front()->handle;
        if (scenes.activeHandle != 0)
            Detail::Guarded(
                [&] { SceneManager::activeSceneChanged().Dispatch(Scene(handle), Scene(scenes.activeHandle)); });
    }
    Detail::Guarded([&] { SceneManager::sceneUnloaded().Dispatch(Scene(handle)); });
}

void LoadNow(Detail::SceneRegistry& scenes, int buildIndex, LoadSceneMode mode)
{
    // Copied because destruction callbacks or the builder may change the build list, and a
    // reference into the vector would then dangle.
    BuildEntry entry = State().buildList[static_cast<size_t>(buildIndex)];
    // Until the matching decrement MustQueue answers true, so a LoadScene called from the builder
    // or from a destruction callback is queued instead of nesting.
    ++scenes.loadDepth;
    if (mode == LoadSceneMode::Single)
    {
        // A copy, since UnloadNow erases from the list.
        std::vector<Detail::SceneData*> loaded = scenes.Loaded();
        int previousActive = scenes.activeHandle;
        for (Detail::SceneData* data : loaded)
        {
            // The scene being replaced is not "changed to" anything else while it goes.
            scenes.activeHandle = 0;
            // Handles start at 1, so with activeHandle at 0 the test in UnloadNow cannot match and
            // no in-between activeSceneChanged goes out.
            UnloadNow(scenes, *data);
        }
        // Now the handle of an unloaded scene, kept so that the change can be reported with the
        // right previous scene.
        scenes.activeHandle = previousActive;
    }
    Detail::SceneData& data = scenes.NewScene(entry.name, entry.path, buildIndex);
    scenes.Loaded().push_back(&data);
    Scene scene(data.handle);
    Scene previousActive(scenes.activeHandle);
    // An additive load takes over only when the active scene is not loaded, as on a first load
    // with activeHandle 0.
    bool becomesActive = mode == LoadSceneMode::Single || !previousActive.isLoaded();
    if (becomesActive)
        scenes.activeHandle = data.handle;
    if (mode == LoadSceneMode::Single)
        if (Detail::ISceneHost* host = Detail::CurrentSceneHost())
            host->LevelLoaded();
    int previousBuilding = scenes.buildingHandle;
    // CreationTarget prefers this handle to the active one, so the builder's objects land in the
    // new scene even when an additive load leaves another scene active.
    scenes.buildingHandle = data.handle;
    if (entry.builder)
        Detail::Guarded([&] { entry.builder(scene); });
    scenes.buildingHandle = previousBuilding;
    // Set after the builder: until then UnloadSceneAsync and SetActiveScene refuse the scene.
    data.loaded = true;
    --scenes.loadDepth;

    if (becomesActive)
        Detail::Guarded([&] { SceneManager::activeSceneChanged().Dispatch(previousActive, scene); });
    Detail::Guarded([&] { SceneManager::sceneLoaded().Dispatch(scene, mode); });
    if (buildIndex == 0 && !State().firstSceneLoaded)
    {
        // Set before the callbacks run, so a callback that registers another has it run at once
        // instead of adding it to a list that is no longer read.
        State().firstSceneLoaded = true;
        std::vector<std::function<void()>> callbacks = std::move(State().afterFirstLoad);
        State().afterFirstLoad.clear();
        for (auto& callback : callbacks)
            Detail::Guarded(callback);
    }
}

// Without a host only the load depth decides.
bool MustQueue(const Detail::SceneRegistry& scenes)
{
    Detail::ISceneHost* host = Detail::CurrentSceneHost();
    return scenes.loadDepth > 0 || (host != nullptr && host->IsInFrame());
}

void QueueLoad(Detail::SceneRegistry& scenes, int buildIndex, LoadSceneMode mode, Ptr<AsyncOperation> operation)
{
    Detail::PendingSceneOperation pending;
    pending.buildIndex = buildIndex;
    pending.mode = static_cast<int>(mode);
    pending.operation = std::move(operation);
    scenes.pending.push_back(std::move(pending));
}
} // namespace

int SceneManager::AddToBuildList(std::string name, SceneBuilder builder, std::string path)
{
    // Has to happen before name is moved from below; "Menu" gives "Scenes/Menu".
    if (path.empty())
        path = "Scenes/" + name;
    State().buildList.push_back(BuildEntry{std::move(name), std::move(path), std::move(builder)});
    return static_cast<int>(State().buildList.size()) - 1;
}

void SceneManager::ClearBuildList() { State().buildList.clear(); }

int SceneManager::sceneCountInBuildSettings() { return static_cast<int>(State().buildList.size()); }

// The index is checked before the Runtime, so an unknown scene throws ArgumentException even when
// no Runtime is there.
void SceneManager::LoadScene(int buildIndex, LoadSceneMode mode)
{
    if (!IsBuildIndex(buildIndex))
        throw ArgumentException(
            fmt::format("Scene with build index {} couldn't be loaded: it is not in the build list.", buildIndex));
    Detail::SceneRegistry& scenes = RequireScenes();
    if (MustQueue(scenes))
        QueueLoad(scenes, buildIndex, mode, nullptr);
    else
        LoadNow(scenes, buildIndex, mode);
}

void SceneManager::LoadScene(std::string_view sceneName, LoadSceneMode mode)
{
    int buildIndex = FindBuildIndex(sceneName);
    if (buildIndex < 0)
        throw ArgumentException(fmt::format("Scene '{}' couldn't be loaded: it is not in the build list.", sceneName));
    LoadScene(buildIndex, mode);
}

// Queues even outside a frame, so the scene does not exist yet on return. An unknown index is
// logged and answered with null, but a missing Runtime still throws.
Ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex, LoadSceneMode mode)
{
    if (!IsBuildIndex(buildIndex))
    {
        ENGINE_LOGF_ERROR("Scene with build index {} couldn't be loaded: it is not in the build list.", buildIndex);
        return nullptr;
    }
    auto operation = std::make_shared<AsyncOperation>();
    QueueLoad(RequireScenes(), buildIndex, mode, operation);
    return operation;
}

Ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view sceneName, LoadSceneMode mode)
{
    int buildIndex = FindBuildIndex(sceneName);
    if (buildIndex < 0)
    {
        ENGINE_LOGF_ERROR("Scene '{}' couldn't be loaded: it is not in the build list.", sceneName);
        return nullptr;
    }
    return LoadSceneAsync(buildIndex, mode);
}

Ptr<AsyncOperation> SceneManager::UnloadSceneAsync(const Scene& scene)
{
    Detail::SceneRegistry* scenes = Detail::CurrentScenes();
    if (scenes == nullptr)
        return nullptr;
    Detail::SceneData* data = scenes->Find(scene.handle());
    // The unloading flag makes a second request for the same scene answer null instead of queuing
    // it twice.
    if (data == nullptr || !data->valid || !data->loaded || data->dontDestroyOnLoad || data->unloading)
        return nullptr;
    if (scenes->Loaded().size() <= 1)
    {
        ENGINE_LOGF_WARNING("Unloading the last loaded scene '{}' is not supported", data->name);
        return nullptr;
    }
    data->unloading = true;
    auto operation = std::make_shared<AsyncOperation>();
    Detail::PendingSceneOperation pending;
    pending.unload = true;
    pending.sceneHandle = data->handle;
    pending.operation = operation;
    scenes->pending.push_back(std::move(pending));
    return operation;
}

// An unknown name gives the invalid scene; Find rejects its handle 0 and the result is null.
Ptr<AsyncOperation> SceneManager::UnloadSceneAsync(std::string_view sceneName)
{
    return UnloadSceneAsync(GetSceneByName(sceneName));
}

Ptr<AsyncOperation> SceneManager::UnloadSceneAsync(int buildIndex)
{
    return UnloadSceneAsync(GetSceneByBuildIndex(buildIndex));
}

void SceneManager::ProcessPendingOperations()
{
    Detail::SceneRegistry* scenes = Detail::CurrentScenes();
    if (scenes == nullptr || scenes->pending.empty())
        return;
    // Taken out first, so requests made by callbacks during this pass collect in the emptied queue
    // and wait for the next call.
    std::vector<Detail::PendingSceneOperation> operations = std::move(scenes->pending);
    scenes->pending.clear();
    std::vector<Detail::PendingSceneOperation> held;
    for (Detail::PendingSceneOperation& operation : operations)
    {
        if (operation.unload)
        {
            // The scene may be gone by now, for example through a Single load earlier in the same
            // pass. The operation is completed all the same.
            if (Detail::SceneData* data = scenes->Find(operation.sceneHandle); data && data->valid)
                UnloadNow(*scenes, *data);
        }
        else
        {
            // A load whose activation is withheld is parked at 0.9 and tried again on the next
            // call. The continue skips Complete, and later operations do not wait for it.
            if (operation.operation && !operation.operation->allowSceneActivation())
            {
                operation.operation->SetProgress(0.9f);
                held.push_back(std::move(operation));
                continue;
            }
            LoadNow(*scenes, operation.buildIndex, static_cast<LoadSceneMode>(operation.mode));
        }
        if (operation.operation)
            operation.operation->Complete();
    }
    // Held loads go back in front of newer requests: if A is held and B's builder queues C, the
    // queue becomes A, C.
    scenes->pending.insert(scenes->pending.begin(), std::make_move_iterator(held.begin()),
                           std::make_move_iterator(held.end()));
}

// Runs no builder and dispatches no signal, even when the scene becomes active. Only loaded scenes
// are compared, so the name of an unloaded one can be used again.
Scene SceneManager::CreateScene(const std::string& sceneName)
{
    Detail::SceneRegistry& scenes = RequireScenes();
    if (GetSceneByName(sceneName).IsValid())
        throw ArgumentException(fmt::format("A scene named '{}' is already loaded.", sceneName));
    Detail::SceneData& data = scenes.NewScene(sceneName, "", -1);
    data.loaded = true;
    scenes.Loaded().push_back(&data);
    if (scenes.activeHandle == 0)
        scenes.activeHandle = data.handle;
    return Scene(data.handle);
}

bool SceneManager::SetActiveScene(const Scene& scene)
{
    Detail::SceneRegistry* scenes = Detail::CurrentScenes();
    if (scenes == nullptr)
        return false;
    Detail::SceneData* data = scenes->Find(scene.handle());
    if (data == nullptr || !data->valid || !data->loaded || data->dontDestroyOnLoad)
    {
        ENGINE_LOG_ERROR("SetActiveScene: the scene is not loaded");
        return false;
    }
    if (scenes->activeHandle == data->handle)
        return true;
    Scene previous(scenes->activeHandle);
    // Changed before the dispatch, so listeners that call GetActiveScene get the new scene.
    // Choosing the scene that is already active returned above without an event.
    scenes->activeHandle = data->handle;
    Detail::Guarded([&] { activeSceneChanged().Dispatch(previous, scene); });
    return true;
}

Scene SceneManager::GetActiveScene()
{
    Detail::SceneRegistry* scenes = Detail::CurrentScenes();
    return scenes ? Scene(scenes->activeHandle) : Scene();
}

void SceneManager::MoveGameObjectToScene(const Ptr<GameObject>& gameObject, const Scene& scene)
{
    if (!gameObject)
        throw ArgumentNullException("Value cannot be null.", "gameObject");
    // A child sits in its parent's list, not in a scene's roots, so it has to be detached before
    // it can move on its own.
    if (gameObject->transformRaw()->parentRaw() != nullptr)
        throw ArgumentException("Only root objects can be moved to another scene.");
    Detail::SceneRegistry& scenes = RequireScenes();
    Detail::SceneData* data = scenes.Find(scene.handle());
    if (data == nullptr || !data->valid)
        throw ArgumentException("The scene to move to is invalid.");
    SceneAccess::MoveRootToScene(gameObject, data->handle);
}

int SceneManager::sceneCount()
{
    Detail::SceneRegistry* scenes = Detail::CurrentScenes();
    return scenes ? static_cast<int>(scenes->Loaded().size()) : 0;
}

Scene SceneManager::GetSceneAt(int index)
{
    if (index < 0 || index >= sceneCount())
        throw ArgumentOutOfRangeException("Index was out of range.", "index");
    return Scene(RequireScenes().Loaded()[static_cast<size_t>(index)]->handle);
}

namespace
{
// The first match in load order wins. A scene whose builder is still running is found; the
// don't-destroy-on-load scene is not in this list.
template <class Match> Scene FindLoaded(const Match& match)
{
    Detail::SceneRegistry* scenes = Detail::CurrentScenes();
    if (scenes == nullptr)
        return Scene();
    for (Detail::SceneData* data : scenes->Loaded())
        if (match(*data))
            return Scene(data->handle);
    return Scene();
}
} // namespace

Scene SceneManager::GetSceneByName(std::string_view sceneName)
{
    return FindLoaded([&](const Detail::SceneData& data) { return data.name == sceneName; });
}

Scene SceneManager::GetSceneByPath(std::string_view scenePath)
{
    return FindLoaded([&](const Detail::SceneData& data) { return data.path == scenePath; });
}

Scene SceneManager::GetSceneByBuildIndex(int buildIndex)
{
    return FindLoaded([&](const Detail::SceneData& data) { return data.buildIndex == buildIndex; });
}

Scene SceneManager::GetDontDestroyOnLoadScene() { return Scene(RequireScenes().DontDestroyOnLoadScene().handle); }

Signal<Scene, LoadSceneMode>& SceneManager::sceneLoaded()
{
    static Signal<Scene, LoadSceneMode> signal;
    return signal;
}

Signal<Scene>& SceneManager::sceneUnloaded()
{
    static Signal<Scene> signal;
    return signal;
}

Signal<Scene, Scene>& SceneManager::activeSceneChanged()
{
    static Signal<Scene, Scene> signal;
    return signal;
}

void SceneManager::RegisterAfterFirstSceneLoad(std::function<void()> callback)
{
    if (!callback)
        return;
    // The flag stays set until ResetForTests, so a late callback runs inside this call, even under
    // a later Runtime.
    if (State().firstSceneLoaded)
        Detail::Guarded(callback);
    else
        State().afterFirstLoad.push_back(std::move(callback));
}

// Also resets firstSceneLoaded, so the next load of index 0 runs first-load callbacks again.
// Scenes and queued operations in the registry are not touched.
void SceneManager::ResetForTests()
{
    State() = SceneManagerState{};
    sceneLoaded().RemoveAllListeners();
    sceneUnloaded().RemoveAllListeners();
    activeSceneChanged().RemoveAllListeners();
}

} // namespace Engine
