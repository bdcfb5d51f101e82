#pragma once

// Searches over every loaded scene (the don't-destroy-on-load scene included).

#include <vector>

#include "platform/object/Object.h"
#include "platform/scene/GameObject.h"

namespace Engine
{

namespace Detail
{
/// Root objects of every loaded scene in load order, then the don't-destroy-on-load scene's.
std::vector<Ptr<GameObject>> AllLoadedRoots();
} // namespace Detail

/// Every component of type T (class or interface) on active objects in loaded scenes (with
/// includeInactive, on inactive ones too), scene by scene in hierarchy order.
template <class T> std::vector<Ptr<T>> FindObjectsOfType(bool includeInactive = false)
{
    std::vector<Ptr<T>> results;
    for (const Ptr<GameObject>& root : Detail::AllLoadedRoots())
    {
        std::vector<Ptr<T>> found = root->GetComponentsInChildren<T>(includeInactive);
        results.insert(results.end(), found.begin(), found.end());
    }
    return results;
}

/// The first component FindObjectsOfType would answer, or null.
template <class T> Ptr<T> FindObjectOfType(bool includeInactive = false)
{
    for (const Ptr<GameObject>& root : Detail::AllLoadedRoots())
        if (Ptr<T> found = root->GetComponentInChildren<T>(includeInactive))
            return found;
    return nullptr;
}

} // namespace Engine
