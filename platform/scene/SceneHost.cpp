/*
 * Holds the process-wide pointer to the current frame loop host, without owning it.
 */
#include "platform/scene/SceneHost.h"

namespace Engine::Detail
{
namespace
{
ISceneHost* g_currentSceneHost = nullptr;
}

ISceneHost* CurrentSceneHost() { return g_currentSceneHost; }

void SetCurrentSceneHost(ISceneHost* host) { g_currentSceneHost = host; }

} // namespace Engine::Detail
