#pragma once

#include <string>
#include <vector>

#include "platform/assets/ScriptableObject.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/MonoBehaviour.h"

namespace Vesk::Loader
{

/// Names further scene objects whose loadable components belong to the load item that created this object.
/// At most one per scene object. In a JSON template, "_LoadableObjects" lists paths of objects below this one
/// ("Audio", "Systems/Timers"), resolved when the object wakes, since the tree is complete only then.
class PrefabChildLoadableProvider final : public Engine::MonoBehaviour, public Engine::IAssetFieldReader
{
public:
    /// The objects whose components are loaded with this object (authored as "_LoadableObjects"); held weakly.
    const std::vector<Engine::Weak<Engine::GameObject>>& LoadableObjects() const { return m_LoadableObjects; }

    /// For each alive object of the list, in list order, its own components of type T (not its children's).
    template <class T> std::vector<Engine::Ptr<T>> GetLoadableComponents() const
    {
        std::vector<Engine::Ptr<T>> components;
        for (const Engine::Weak<Engine::GameObject>& entry : m_LoadableObjects)
            if (Engine::Ptr<Engine::GameObject> loadableObject = entry.lock(); Engine::IsAlive(loadableObject))
                loadableObject->GetComponents(components);
        return components;
    }

    /// Appends `loadableObject` unless the list holds it already.
    void Add(const Engine::Ptr<Engine::GameObject>& loadableObject);
    /// Whether the list holds `loadableObject`.
    bool Contains(const Engine::Ptr<Engine::GameObject>& loadableObject) const;

    /// Reads "_LoadableObjects": an array of paths below this object.
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

protected:
    /// Resolves the authored paths; a path naming no object is logged with the template's file and counts against it.
    void Awake() override;

private:
    // Weak: the list may name this object itself or objects outside its subtree.
    std::vector<Engine::Weak<Engine::GameObject>> m_LoadableObjects;
    std::vector<std::string> _authoredPaths;
    std::string _authoredFile;
    // The template asset read from, whose file a path naming no object counts against.
    Engine::Weak<Engine::ScriptableObject> _authoredTemplate;
};

} // namespace Vesk::Loader
