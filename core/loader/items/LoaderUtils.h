#pragma once

// The loader's look-up of the loadable components of a created object. It belongs with the loader's other
// helpers (core/loader/LoaderUtils.h); it lives here beside the provider it reads.

#include <algorithm>
#include <vector>

#include "core/loader/items/PrefabChildLoadableProvider.h"
#include "platform/scene/GameObject.h"

namespace Vesk::Loader
{

/// A new list: when `gameObject` is alive, its own components of type T, then, when it carries a
/// PrefabChildLoadableProvider, that provider's components of type T. A component is listed once even when
/// the provider names the object itself, so that nothing is loaded twice.
template <class T> std::vector<Engine::Ptr<T>> GetLoadableComponents(const Engine::Ptr<Engine::GameObject>& gameObject)
{
    std::vector<Engine::Ptr<T>> components;
    if (!Engine::IsAlive(gameObject))
        return components;
    gameObject->GetComponents(components);
    if (Engine::Ptr<PrefabChildLoadableProvider> provider = gameObject->GetComponent<PrefabChildLoadableProvider>())
        for (Engine::Ptr<T>& component : provider->GetLoadableComponents<T>())
            if (std::find(components.begin(), components.end(), component) == components.end())
                components.push_back(std::move(component));
    return components;
}

} // namespace Vesk::Loader
