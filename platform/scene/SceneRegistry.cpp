/*
 * Stores the scenes of a Runtime and gives out handles that are positions in that table. Unloading
 * does not erase entries, so handles are not reused and Find still reaches scenes that are gone.
 */
#include "platform/scene/SceneRegistry.h"

#include "platform/scene/AsyncOperation.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneAccess.h"
#include "platform/scene/SceneHost.h"

namespace Engine::Detail
{

SceneRegistry::SceneRegistry() = default;

SceneRegistry::~SceneRegistry() = default;

SceneData* SceneRegistry::Find(int handle)
{
    // Handles are dense and start at 1.
    if (handle <= 0 || static_cast<size_t>(handle) > _all.size())
        return nullptr;
    // Handle 3 is _all[2]; NewScene keeps this true by numbering and appending in step.
    return _all[static_cast<size_t>(handle) - 1].get();
}

SceneData& SceneRegistry::DontDestroyOnLoadScene()
{
    if (_dontDestroyOnLoad == nullptr)
    {
        // Not put into _loaded, so Single loads, sceneCount and lookups by name pass it by.
        _dontDestroyOnLoad = &NewScene("DontDestroyOnLoad", "", -1);
        _dontDestroyOnLoad->dontDestroyOnLoad = true;
        _dontDestroyOnLoad->loaded = true;
    }
    return *_dontDestroyOnLoad;
}

SceneData& SceneRegistry::NewScene(std::string name, std::string path, int buildIndex)
{
    auto data = std::make_unique<SceneData>();
    data->handle = _nextHandle++;
    data->name = std::move(name);
    data->path = std::move(path);
    data->buildIndex = buildIndex;
    _all.push_back(std::move(data));
    // The reference survives growth of _all, because each SceneData has its own allocation.
    return *_all.back();
}

SceneData* SceneRegistry::CreationTarget()
{
    if (SceneData* building = Find(buildingHandle); building && building->valid)
        return building;
    if (SceneData* active = Find(activeHandle); active && active->valid)
        return active;
    return nullptr;
}

void SceneRegistry::ReleaseAllSilently()
{
    for (auto& scene : _all)
    {
        for (const Ptr<GameObject>& root : scene->roots)
            SceneAccess::MarkTreeDestroyedSilently(*root);
        // Moved out so that the scene already reads as empty and invalid when the references are
        // released at the end of the pass.
        std::vector<Ptr<GameObject>> roots = std::move(scene->roots);
        scene->roots.clear();
        scene->valid = false;
        scene->loaded = false;
        roots.clear();
    }
    _loaded.clear();
    pending.clear();
}

SceneRegistry* CurrentScenes()
{
    ISceneHost* host = CurrentSceneHost();
    return host ? &host->Scenes() : nullptr;
}

} // namespace Engine::Detail
