/*
 * Answers queries about a scene by looking its handle up in the current registry on each call, so
 * the result follows the registry's present state. When nothing is found, the methods return
 * false, empty, 0 or -1 instead of failing.
 */
#include "platform/scene/Scene.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/SceneRegistry.h"

namespace Engine
{

namespace
{
// Handle 0 means no scene and is never searched for; a missing registry also gives null.
Detail::SceneData* Lookup(int handle)
{
    Detail::SceneRegistry* scenes = Detail::CurrentScenes();
    return scenes && handle != 0 ? scenes->Find(handle) : nullptr;
}
} // namespace

bool Scene::IsValid() const
{
    Detail::SceneData* data = Lookup(_handle);
    return data != nullptr && data->valid;
}

bool Scene::isLoaded() const
{
    Detail::SceneData* data = Lookup(_handle);
    return data != nullptr && data->valid && data->loaded;
}

std::string Scene::name() const
{
    Detail::SceneData* data = Lookup(_handle);
    // Unlike the root queries, this does not test `valid`, so an entry that is still registered
    // keeps its name.
    return data ? data->name : std::string();
}

std::string Scene::path() const
{
    Detail::SceneData* data = Lookup(_handle);
    return data ? data->path : std::string();
}

int Scene::buildIndex() const
{
    Detail::SceneData* data = Lookup(_handle);
    return data ? data->buildIndex : -1;
}

int Scene::rootCount() const
{
    Detail::SceneData* data = Lookup(_handle);
    return data && data->valid ? static_cast<int>(data->roots.size()) : 0;
}

std::vector<Ptr<GameObject>> Scene::GetRootGameObjects() const
{
    std::vector<Ptr<GameObject>> roots;
    GetRootGameObjects(roots);
    return roots;
}

void Scene::GetRootGameObjects(std::vector<Ptr<GameObject>>& roots) const
{
    Detail::SceneData* data = Lookup(_handle);
    // Appends without clearing, so roots of several scenes can be gathered in one vector.
    if (data != nullptr && data->valid)
        roots.insert(roots.end(), data->roots.begin(), data->roots.end());
}

} // namespace Engine
