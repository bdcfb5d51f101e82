/*
 * Turns authored paths into a list of weakly held scene objects without duplicates. ReadFields
 * only stores the paths and their origin; Awake looks them up below this object and hands those
 * found to Add.
 */
#include "core/loader/items/PrefabChildLoadableProvider.h"

#include <algorithm>

#include "core/logging/Debug.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/assets/AssetLoadContext.h"
#include "platform/scene/Transform.h"

namespace Vesk::Loader
{

void PrefabChildLoadableProvider::Add(const Engine::Ptr<Engine::GameObject>& loadableObject)
{
    if (!Contains(loadableObject))
        m_LoadableObjects.push_back(loadableObject);
}

bool PrefabChildLoadableProvider::Contains(const Engine::Ptr<Engine::GameObject>& loadableObject) const
{
    // An entry whose object is gone locks to null, so it never matches a live object.
    return std::any_of(
        m_LoadableObjects.begin(), m_LoadableObjects.end(),
        [&loadableObject](const Engine::Weak<Engine::GameObject>& entry) { return entry.lock() == loadableObject; });
}

void PrefabChildLoadableProvider::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    // Read into a local list first, so the stored paths and their origin change together, and only
    // when Read returns true.
    std::vector<std::string> paths;
    if (context.Read(fields, "_LoadableObjects", paths))
    {
        _authoredPaths = std::move(paths);
        _authoredFile = context.FilePath();
        _authoredTemplate = context.Database().FindByPath(context.FilePath());
    }
}

void PrefabChildLoadableProvider::Awake()
{
    for (const std::string& path : _authoredPaths)
    {
        Engine::Ptr<Engine::Transform> found = transform()->Find(path);
        // A path that leads nowhere is reported and skipped; the paths after it are still
        // resolved.
        if (!found)
        {
            VDEBUG_LOG_ERROR("[PrefabChildLoadableProvider] Template '" + _authoredFile + "': no object at '" + path +
                             "' below '" + Name() + "'");
            // The template is held weakly and may be gone by now; the error is logged either way.
            if (Engine::Ptr<Engine::ScriptableObject> authoredTemplate = _authoredTemplate.lock())
                Engine::AssetDatabase::ReportContentError(*authoredTemplate);
            continue;
        }
        Add(found->gameObject());
    }
    // The paths have served their purpose; from here on only the object list counts.
    _authoredPaths.clear();
}

} // namespace Vesk::Loader
