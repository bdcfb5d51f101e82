#pragma once

#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace Vesk::Core::ExtensionMethods::SceneExtensionMethods
{

/// True with the first T that sits on a root object of the scene itself (children are not searched);
/// false with null otherwise.
template <class T> bool TryGetComponentOnRootGO(const Engine::Scene& scene, Engine::Ptr<T>& component)
{
    for (const Engine::Ptr<Engine::GameObject>& root : scene.GetRootGameObjects())
        if (root->TryGetComponent(component))
            return true;
    component = nullptr;
    return false;
}

} // namespace Vesk::Core::ExtensionMethods::SceneExtensionMethods
