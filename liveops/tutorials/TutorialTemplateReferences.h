#pragma once

// Parts of a tutorial's JSON template that its components name: objects below the component's own, by path.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/json/JsonFwd.h"
#include "platform/object/Object.h"
#include "platform/object/TypeName.h"
#include "platform/scene/GameObject.h"

namespace Engine
{
class AssetLoadContext;
class Component;
class ScriptableObject;
} // namespace Engine

namespace Vesk::Tutorials
{

/// The objects and components a template component names in its fields, each authored as the path of an object
/// below the component's own ("Overlays/Continue"; "" names its own object). They are resolved once the copied tree is
/// complete (`Resolve`, from the component's Awake), since only then are the objects there.
class TutorialTemplateReferences
{
public:
    /// Reads the path under `key`; `Resolve` then sets `place` to the component T of the object there.
    template <class T>
    void Read(const Engine::Json& fields, std::string_view key, Engine::Ptr<T>& place,
              Engine::AssetLoadContext& context)
    {
        ReadPath(fields, key, Engine::TypeName<T>(), context, [&place](const Engine::Ptr<Engine::GameObject>& object) {
            Engine::Ptr<T> component = object->GetComponent<T>();
            if (component == nullptr)
                return false;
            place = std::move(component);
            return true;
        });
    }
    /// Reads the path under `key`; `Resolve` then sets `place` to the object there.
    void Read(const Engine::Json& fields, std::string_view key, Engine::Ptr<Engine::GameObject>& place,
              Engine::AssetLoadContext& context);
    /// Reads the path under `key`; `Resolve` then hands the object there to `set`, for a place that may move.
    void Read(const Engine::Json& fields, std::string_view key, Engine::AssetLoadContext& context,
              std::function<void(const Engine::Ptr<Engine::GameObject>&)> set);

    /// Sets each place read from the object at its path below `owner`'s object. A path that names no object, or an
    /// object without the component, is logged with the template's file, counts against that file, and leaves its
    /// place as it was. The paths are forgotten then.
    void Resolve(const Engine::Component& owner);

private:
    using Assign = std::function<bool(const Engine::Ptr<Engine::GameObject>&)>;
    struct Entry
    {
        std::string Key;
        std::string Path;
        std::string Kind;
        Assign Set;
    };

    void ReadPath(const Engine::Json& fields, std::string_view key, std::string kind, Engine::AssetLoadContext& context,
                  Assign set);

    std::vector<Entry> _entries;
    std::string _file;
    // The template read from, whose file a path that resolves to nothing counts against.
    Engine::Weak<Engine::ScriptableObject> _template;
};

} // namespace Vesk::Tutorials
