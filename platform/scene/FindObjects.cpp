/*
 * Copies the root lists of the loaded scenes into one vector, so a caller's walk does not depend
 * on those lists staying unchanged; without a scene registry it is empty.
 */
#include "platform/scene/FindObjects.h"

#include "platform/scene/SceneRegistry.h"

namespace Engine::Detail
{

std::vector<Ptr<GameObject>> AllLoadedRoots()
{
    std::vector<Ptr<GameObject>> roots;
    SceneRegistry* scenes = CurrentScenes();
    if (scenes == nullptr)
        return roots;
    for (SceneData* scene : scenes->Loaded())
        roots.insert(roots.end(), scene->roots.begin(), scene->roots.end());
    if (SceneData* kept = scenes->DontDestroyOnLoadSceneIfAny())
        roots.insert(roots.end(), kept->roots.begin(), kept->roots.end());
    return roots;
}

} // namespace Engine::Detail
