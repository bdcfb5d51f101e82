#include "liveops/tutorials/TutorialSceneObjectReferences.h"

#include "platform/assets/AssetLoadContext.h"
#include "platform/json/Json.h"

namespace Vesk::Tutorials
{

void ATutorialReferencesAssigner::AssignReferences()
{
    _templateReferences.Resolve(*this);
    for (const TutorialReferencedObject& pair : _ReferencedObjects)
        if (pair.ReferenceID != nullptr)
            pair.ReferenceID->SetValue(pair.Value);
}

void ATutorialReferencesAssigner::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    View::AViewBehaviour::ReadFields(fields, context);
    // Read in place: the references read are kept by their places, so the pairs must not move while they are read.
    if (const auto pairs = fields.find("ReferencedObjects"); pairs != fields.end() && pairs->is_array())
    {
        _ReferencedObjects.clear();
        _ReferencedObjects.reserve(pairs->size());
    }
    context.ReadArray(fields, "ReferencedObjects", [this, &context](const Engine::Json& pair, int) {
        context.ReadReference(pair, "ReferenceID", _ReferencedObjects.emplace_back().ReferenceID);
        // By index: the list may be replaced before the paths are resolved.
        const size_t index = _ReferencedObjects.size() - 1;
        _templateReferences.Read(pair, "Value", context, [this, index](const Engine::Ptr<Engine::GameObject>& value) {
            if (index < _ReferencedObjects.size())
                _ReferencedObjects[index].Value = value;
        });
    });
}

void TutorialAwakeReferencesAssigner::Awake()
{
    ATutorialReferencesAssigner::Awake();
    AssignReferences();
}

} // namespace Vesk::Tutorials
