#pragma once

// Scene object references found by component type, and the scene components that assign references.

#include <cstdint>
#include <vector>

#include "liveops/api/ATutorialSceneObjectReference.h"
#include "liveops/tutorials/TutorialTemplateReferences.h"
#include "platform/object/EnumRange.h"
#include "platform/scene/FindObjects.h"
#include "view/views/AViewBehaviour.h"

namespace Vesk::Tutorials
{

/// How an authored step names its object; the references here do not consult it.
enum class TutorialReferenceType : int32_t
{
    ByTag = 0,
    ByReference = 1,
};

/// A reference to the object of any loaded component of type T: looked up on the first read and again whenever
/// the stored object was destroyed. Which of several such objects it takes is not settled.
template <class T> class ATutorialSceneObjectReferenceByType : public ATutorialSceneObjectReference
{
public:
    Engine::Ptr<Engine::GameObject> GetValue() override
    {
        Engine::Ptr<Engine::GameObject> stored = _storedReference.lock();
        if (Engine::IsAlive(stored))
            return stored;
        stored = nullptr;
        if (const Engine::Ptr<T> found = Engine::FindObjectOfType<T>(); found != nullptr)
            stored = found->gameObject();
        _storedReference = stored;
        return Engine::IsAlive(stored) ? stored : nullptr;
    }

private:
    Engine::Weak<Engine::GameObject> _storedReference;
};

/// One pair an assigner sets: the reference and the scene object it is to stand for.
struct TutorialReferencedObject
{
    Engine::Ptr<TutorialGameObjectReference> ReferenceID;
    Engine::Ptr<Engine::GameObject> Value;
};

/// A view component that points references at the scene objects beside it.
class ATutorialReferencesAssigner : public View::AViewBehaviour
{
public:
    /// Sets each pair's reference to its object, in list order: a later pair for the same reference wins.
    void AssignReferences();

    /// Reads "ReferencedObjects": pairs {"ReferenceID": {"$ref": <reference>}, "Value": <the path of an object below
    /// this one in its JSON template, "" this object>}; the paths are resolved at the first assignment, when the
    /// view is complete. An override calls the base.
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

    std::vector<TutorialReferencedObject>& ReferencedObjects() { return _ReferencedObjects; }
    void SetReferencedObjects(std::vector<TutorialReferencedObject> objects)
    {
        _ReferencedObjects = std::move(objects);
    }

protected:
    ATutorialReferencesAssigner() = default;

private:
    std::vector<TutorialReferencedObject> _ReferencedObjects;
    TutorialTemplateReferences _templateReferences;
};

/// Assigns its references as soon as it is created.
class TutorialAwakeReferencesAssigner final : public ATutorialReferencesAssigner
{
protected:
    void Awake() override;
};

} // namespace Vesk::Tutorials

template <> struct Engine::EnumRange<Vesk::Tutorials::TutorialReferenceType>
{
    static constexpr auto First = Vesk::Tutorials::TutorialReferenceType::ByTag;
    static constexpr auto Last = Vesk::Tutorials::TutorialReferenceType::ByReference;
};
